// The gallery: every kind of widget in each of its looks, each look one
// 320 x 240 picture shot through the scripted keypad. The gallery program
// (padkit-gallery) writes the pictures into docs/gallery/, and the golden
// tests (tests/test_gallery.cpp) compare each one with the committed file.
//
// A kind's looks are one table in its own file, tools/gallery/looks_KIND.cpp:
//
//   const gallery::Look kLooks[] = {
//       {"button-focused", [] { gallery::Run(OneButton()); }, "~50 shot: enter"},
//       {"button-grey",    [] { gallery::Run(OneButton()); }, "~50 shot: enter", gallery::kGrey},
//   };
//   PADKIT_GALLERY_LOOKS(kLooks);
//
// The script must hold exactly one bare `shot:` token: the picture is the
// screen at that point of the script. docs/gallery.md says more.
#ifndef PADKIT_GALLERY_GALLERY_H
#define PADKIT_GALLERY_GALLERY_H

#include <string>
#include <vector>

#include "padkit.h"
#include "padkit/keyscript.h"
#include "tools/gallery/picture.h"

namespace gallery {

// The screens a look is shot on.
enum Screen {
    kColour = 0,  // 16 bits, colour hardware with touchpad (hwtype() 1)
    kGrey = 1,    // 8 bits, grey-scale hardware with arrow keys (hwtype() 0)
};

struct Look {
    // The picture's name: docs/gallery/NAME.png. Lower case, digits and '-',
    // starting with the kind's name.
    const char *name;
    // Shows the screen (gallery::Run of a root, or a ready-made dialog).
    // The key script is already given when it is called.
    void (*show)();
    // The keys, with one bare `shot:` where the picture is taken.
    const char *keys;
    Screen screen = kColour;
};

// Adds a table of looks to the gallery; gives true (for a static's value).
bool Register(const Look *looks, int count);
#define PADKIT_GALLERY_CAT2(a, b) a##b
#define PADKIT_GALLERY_CAT(a, b) PADKIT_GALLERY_CAT2(a, b)
#define PADKIT_GALLERY_LOOKS(table)                               \
    static const bool PADKIT_GALLERY_CAT(registered_, __LINE__) = \
        gallery::Register(table, static_cast<int>(sizeof(table) / sizeof((table)[0])))

// Every registered look, sorted by name.
std::vector<Look> Looks();
// The look of that name, or null.
const Look *FindLook(const std::string &name);

// Shoots one look: a fresh keypad on the look's hardware, a fresh screen,
// its script with the picture's file put after `shot:`, its show function.
// Needs SDL's video stopped before (it starts and stops it). Empty on
// success, else what went wrong (no show function, a script refused, no
// `shot:` or several, a shot never reached).
std::string Shoot(const Look &look, Picture *picture);

// The README's contact sheet of `pictures` (name, picture), four to a row;
// it starts and stops a dummy screen for the captions' face. Empty on
// success, else what went wrong.
std::string MakeContactSheet(const std::vector<std::pair<std::string, Picture>> &pictures,
                             Picture *sheet);

// ---- Helpers for the looks ----

// Runs the root's construct with the default theme to its end; nothing for a
// null root.
void Run(Widget *root);
// Draws the root's screen with the default theme without activating it (no
// focus anywhere), reads the keypad once so that a `shot:` at the start of
// the script is taken, and closes the construct.
void Draw(Widget *root);
// Adds `child` to `container`, freeing it when the container refuses it;
// returns the container (for chaining).
Widget *Add(Widget *container, Widget *child);
// The widget with its width and height set (a value of 0 or less keeps that
// side), returned for nesting in the calls below.
Widget *Sized(Widget *widget, int width, int height);
// A dialog "title" ("OK", "Cancel") holding a basic layout of `children`;
// null when the dialog cannot be made (the children are freed then, and so
// is any child a container refuses), which Run and Draw ignore.
Widget *DialogOf(const char *title, std::initializer_list<Widget *> children);
// A basic layout of `children` (displayBounds 0), as DialogOf.
Widget *LayoutOf(std::initializer_list<Widget *> children);

// A folder tree made for one look in a fresh temporary folder, which becomes
// the current folder until the tree goes away (so that the file boxes show
// short relative paths whatever the build folder). Each path is relative;
// one ending in "/" is a folder, any other an empty file. Listings in the
// gallery's programs come in name order (sorted_listing.cpp), so the
// pictures do not depend on the file system's order.
class Tree {
public:
    explicit Tree(std::initializer_list<const char *> paths);
    ~Tree();
    Tree(const Tree &) = delete;
    Tree &operator=(const Tree &) = delete;

private:
    std::string root_;
    std::string previous_;
};

// The documents of the file looks, as a Tree: "docs" holding the folder
// "letters" (a.txt.tns), logo.bmp.tns, notes.txt.tns, photo.bmp.tns and the
// folder "pics" (moon.bmp.tns, sunset.bmp.tns).
Tree Documents();

}  // namespace gallery

#endif
