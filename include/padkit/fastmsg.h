/* The transient message. It draws no widget, so it stands below the kinds:
 * the menus and the lists report listing errors with it. */
#ifndef PADKIT_FASTMSG_H
#define PADKIT_FASTMSG_H

#ifdef __cplusplus
extern "C" {
#endif

/* Transient message: formats the text, shows it in a small framed box in the
 * middle of the video surface, waits until no key is down, then for a key
 * press and its release, and puts back what the box covered.
 *
 * **ONLY %u, %i, %s AND %c TAKE AN ARGUMENT. %d, %x, %f, %ld and every other
 * conversion are shown as typed and take none, so the arguments after them
 * do not shift: write %i for a signed number.**
 *
 * Formatting is the toolkit's own: %u and %i print an int argument, %c one
 * character, %s a text (a null one shows "(null)"). A "%" followed by any
 * other character shows as typed together with that character, so "%d" shows
 * "%d" and "%%" shows "%%". The text buffer grows as needed, whatever the
 * length; if memory runs out while it grows, the text formatted so far is
 * shown.
 *
 * Lines: breaks at spaces and newlines, at most 220 pixels wide in the small
 * face, each centred on the screen; a word wider than that stands on its own
 * line, cut at the box's frames (the box is 226 pixels wide, 10 pixels per
 * line plus 6 high, centred on the screen).
 *
 * Nothing happens for a null format or without a video mode. When the font
 * cannot be loaded the box is shown without text; when the copy of the
 * covered area cannot be made nothing is drawn (it could not be taken away
 * again); in both cases the key waits still happen. Nothing is kept after the
 * call. */
void wFastMsg(const char *format, ...);

#ifdef __cplusplus
}
#endif
#endif
