/* padkit: widget toolkit for full-screen, keypad-driven programs on a
 * 320 x 240 handheld. One header for everything. */
#ifndef PADKIT_H
#define PADKIT_H

#include "padkit/capacity.h"
#include "padkit/platform.h"
#include "padkit/nsdl.h"
#include "padkit/general.h"
#include "padkit/background.h"
#include "padkit/theme.h"
#include "padkit/keys.h"
#include "padkit/scrollbar.h"
#include "padkit/widgets.h"
#include "padkit/Label.h"
#include "padkit/Button.h"
#include "padkit/BasicLayout.h"
#include "padkit/Dialog.h"
#include "padkit/HorizontalLayout.h"
#include "padkit/CardinalLayout.h"
#include "padkit/GridLayout.h"
#include "padkit/Panel.h"
#include "padkit/Window.h"
#include "padkit/TabLayout.h"
#include "padkit/fastmsg.h"
#include "padkit/menus.h"
#include "padkit/List.h"
#include "padkit/BoxList.h"
#include "padkit/textinput.h"
#include "padkit/Request.h"
#include "padkit/Map.h"
#include "padkit/Table.h"
#include "padkit/textbody.h"
#include "padkit/Text.h"
#include "padkit/nSDL_CustomFonts.h"
#include "padkit/EasyFiles.h"
#include "padkit/dialogs.h"

#endif
