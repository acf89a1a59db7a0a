/* Fixed capacities of the toolkit, named once so that each limit is found and
 * changed in one place. */
#ifndef PADKIT_CAPACITY_H
#define PADKIT_CAPACITY_H

/* Screen of the handheld. */
#define PADKIT_SCREEN_W 320
#define PADKIT_SCREEN_H 240

/* Longest full path (folder + "/" + name) that folder_GetElements classifies. */
#define PADKIT_ELEMENTS_PATH_MAX 255
/* Longest full path that folder_GetSize joins. */
#define PADKIT_SIZE_PATH_MAX 511
/* Longest full path that folder_Remove joins. */
#define PADKIT_REMOVE_PATH_MAX 127
/* Names a folder listing stores at the most (the menu constructors' arrays). */
#define PADKIT_LISTING_MAX 512
/* Size of the full-path buffer of the menu folder listings
 * (wMenu_FileList, wMenu_FolderList, explorerMenu). */
#define PADKIT_MENU_PATH_SIZE 512
/* Longest label of an item-list segment that a "|" ends (wMenu_AddItemList;
 * the last segment is taken whole). */
#define PADKIT_MENU_SEGMENT_MAX 127
/* Longest key of a configuration lookup. */
#define PADKIT_CFG_KEY_MAX 30

/* Size of every path buffer a list query writes: a caller provides at least
 * this many bytes to wList_GetPath, wList_GetPaths and wList_GetCurrentPath. */
#define PADKIT_LIST_PATH_SIZE 512

/* Longest folder path a box explorer enters: the full path of an entry inside
 * it ("/" and at least one character more) must still fit the 255 characters
 * the file utilities list. A folder whose path would be longer is not
 * entered; the explorer stays where it is. */
#define PADKIT_EXPLORER_PATH_MAX (PADKIT_ELEMENTS_PATH_MAX - 2)

/* Longest entry name the file boxes put after a folder path. */
#define PADKIT_NAME_MAX 255
/* Size of the result buffer of wOpenBox and wSaveBox: the longest folder path
 * the explorer enters, "/", a name, the 4 characters of the shortened label
 * text, and the terminating NUL. */
#define PADKIT_BOX_RESULT_SIZE (PADKIT_ELEMENTS_PATH_MAX + 1 + PADKIT_NAME_MAX + 4 + 1)

/* Rows and width of the popup chooser (wPopup). */
#define PADKIT_POPUP_ROWS 8
#define PADKIT_POPUP_W 180

/* Most fonts, surfaces, elements and menus one widget's close function hands
 * to its construct (its own background and its image included). The closing
 * pass keeps this many per widget without allocating when the registries
 * cannot grow, so a kind that stays within it never loses one. */
#define PADKIT_HANDOVER_MAX 8
/* The toolkit's own callbacks known to draw nothing of the widget they
 * serve (core, padkit_DeclareOutsideDrawing). */
#define PADKIT_OUTSIDE_DRAWERS_MAX 4

/* Widest and tallest scratch surface DrawClippedStr makes for a text that
 * starts left of or above the clip (only the part up to the clip's far edges
 * is drawn on it). */
#define PADKIT_TEXT_SCRATCH_MAX 2048

/* Tallest popup of a list, in pixels. */
#define PADKIT_POPUP_MAX_H 234
/* Read lengths of the configuration lookups: cfgFile_GetInt and
 * cfgFile_GetStr read one chunk of a line each. */
#define PADKIT_CFG_INT_CHUNK 127
#define PADKIT_CFG_STR_CHUNK 511

/* Most lines the transient message shows: more cannot be seen anyway, and
 * the box stays within the 16-bit coordinates of a rectangle. */
#define PADKIT_FASTMSG_MAX_LINES 3000
/* Initial size of wFastMsg's text buffer (it grows as needed). */
#define PADKIT_FASTMSG_BUFFER 512
/* Widest and tallest BMP file a pixmap loads, in pixels: far beyond any
 * picture the 320 x 240 screen can use, and small enough that a row's bytes
 * and a whole image's size stay well inside 32 bits. */
#define PADKIT_IMAGE_SIDE_MAX 16383

#endif
