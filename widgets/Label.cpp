// Label: one text in one font, aligned inside its rectangle. Passive unless
// the client makes it activable; it has no key loop of its own.
#include "padkit/Label.h"

#include <stdlib.h>
#include <string.h>

#include "core/draw_support.h"
#include "core/internal.h"
#include "padkit/capacity.h"
#include "padkit/general.h"

namespace {

// Width of a character cell when no font is given.
constexpr int kCellWidth = 8;
// Room between the rectangle's edges and the text.
constexpr int kMargin = 3;

// Passive, one line high, as wide as the screen until its text is known.
constexpr KindDescriptor kLabelKind = {
    WIDGET_LABEL, sizeof(LabelArgs), 0, {0, 113, 0, 14}, 1, 0, 0, 0,
    DrawLabel, nullptr, CloseLabel, nullptr, KIND_DRAWS_INSIDE,
};

LabelArgs *ArgsOf(Widget *label) { return padkit_ArgsOf<LabelArgs>(label, kLabelKind); }

}  // namespace

extern "C" {

Widget *wExLabel(const char *text, int alignment, nSDL_Font *font) {
    if (!text) text = "";
    Widget *label = padkit_NewWidgetOf(&kLabelKind);
    if (!label) return nullptr;
    LabelArgs *args = static_cast<LabelArgs *>(label->args);
    args->text = padkit_strdup(text);
    if (!args->text) return padkit_DiscardWidget(label);
    args->font = font;
    args->alignment = alignment;

    // One line, centred on the screen.
    int width = (font ? nSDL_GetStringWidth(font, text)
                      : kCellWidth * static_cast<int>(strlen(text))) +
                2 * kMargin;
    label->rect.w = static_cast<Uint16>(width);
    label->rect.x = static_cast<Sint16>((PADKIT_SCREEN_W - width) / 2);
    return label;
}

Widget *wLabel(const char *text, int alignment) { return wExLabel(text, alignment, nullptr); }

void wLabel_SetText(Widget *label, const char *text) {
    LabelArgs *args = ArgsOf(label);
    if (!args || !text) return;
    // A fresh copy first: `text` may be the label's own text or a part of it.
    char *copy = padkit_strdup(text);
    if (!copy) return;
    free(args->text);
    args->text = copy;
}

void wLabel_SetFont(Widget *label, nSDL_Font *font) {
    LabelArgs *args = ArgsOf(label);
    if (args && font) args->font = font;
}

void wLabel_SetAlignment(Widget *label, int alignment) {
    LabelArgs *args = ArgsOf(label);
    if (args) args->alignment = alignment;
}

char *wLabel_GetText(Widget *label) {
    LabelArgs *args = ArgsOf(label);
    return args ? args->text : nullptr;
}

void DrawLabel(Widget *label) {
    LabelArgs *args = ArgsOf(label);
    if (!args || !args->text) return;
    Theme *theme = padkit_Theme(label);
    nSDL_Font *font = args->font ? args->font : (theme ? theme->font : nullptr);
    if (!font) return;

    const int X = label->rect.x, Y = label->rect.y, W = label->rect.w, H = label->rect.h;
    const int tw = nSDL_GetStringWidth(font, args->text);
    const int th = nSDL_GetStringHeight(font, args->text);
    // The remainder of a truncating division: negative alignments fall to the
    // left like 0 and 3.
    const int horizontal = args->alignment % 4;
    const int a = args->alignment;
    int x = X + kMargin;
    if (horizontal == 1) x = X + (W - tw) / 2;
    else if (horizontal == 2) x = X + W - kMargin - tw;
    int y = Y + kMargin;
    if (a >= 4 && a <= 7) y = Y + (H - th) / 2;
    else if (a >= 8 && a <= 11) y = Y + H - kMargin - th;
    padkit::DrawTextIn(padkit_Screen(label), label->rect, font, x, y, args->text);
}

void CloseLabel(Widget *label) {
    LabelArgs *args = ArgsOf(label);
    if (!args) return;
    free(args->text);
    args->text = nullptr;
    // The registry refuses a null font and one already registered, so a font
    // shared by several labels is freed once.
    if (wIsFreedArg(label, FREED_FONTS)) wAddFontToConstruct(label->construct, args->font);
}

}  // extern "C"
