/*
 * Shoots a look by giving its key script to the keypad first and then calling its show function,
 * so the screen runs unattended and the picture arrives as a BMP in a temporary folder. Tables
 * register at start-up into one shared list, which Looks and FindLook read. Shoot and
 * MakeContactSheet each start and quit SDL and reset the keypad, both global to the process, so
 * they must not overlap. The helpers below build widget trees and pass ownership upwards: whatever
 * Add cannot place, it frees.
 */
#include "tools/gallery/gallery.h"

#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

namespace gallery {

namespace {

// Function-local, so that tables registering at start-up find it made.
std::vector<Look> &Registry() {
    static std::vector<Look> looks;
    return looks;
}

// Gives 0 even when remove fails, since any other value would end the walk and leave the rest
// behind.
int RemoveOne(const char *path, const struct stat *, int, struct FTW *) {
    remove(path);
    return 0;
}

void RemoveTree(const std::string &root) {
    // FTW_DEPTH visits a folder after its contents, so it is empty when removed; FTW_PHYS keeps
    // the walk from following symbolic links out of the tree.
    if (!root.empty()) nftw(root.c_str(), RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
}

std::string NewTemporaryFolder(const char *prefix) {
    std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated buffer.
    name.push_back('\0');
    return mkdtemp(name.data()) ? name.data() : "";
}

// The look's script with `file` after its one bare `shot:`; empty when the
// script has no bare `shot:` or more than one.
std::string WithShotFile(const char *keys, const std::string &file, std::string *error) {
    std::istringstream tokens(keys ? keys : "");
    std::string token, script;
    int shots = 0;
    while (tokens >> token) {
        // With the file /tmp/d/a.bmp, "~50 shot: esc" becomes "~50 shot:/tmp/d/a.bmp esc ". The
        // path joins the token, so it must hold no white space.
        if (token == "shot:") {
            token += file;
            ++shots;
        } else if (token.compare(0, 5, "shot:") == 0) {
            *error = "the script names its own shot file (" + token + "); write a bare shot:";
            return "";
        }
        script += token + " ";
    }
    if (shots != 1) {
        *error = "the script must hold one bare shot:, not " + std::to_string(shots);
        return "";
    }
    return script;
}

}  // namespace

bool Register(const Look *looks, int count) {
    Registry().insert(Registry().end(), looks, looks + count);
    return true;
}

std::vector<Look> Looks() {
    std::vector<Look> looks = Registry();
    std::sort(looks.begin(), looks.end(),
              [](const Look &a, const Look &b) { return std::string(a.name) < b.name; });
    return looks;
}

// The pointer leads into the registry itself, so a later Register may leave it dangling; Looks
// gives copies instead.
const Look *FindLook(const std::string &name) {
    for (const Look &look : Registry())
        if (name == look.name) return &look;
    return nullptr;
}

std::string Shoot(const Look &look, Picture *picture) {
    *picture = Picture();
    if (!look.show) return "the look has no show function";
    const std::string folder = NewTemporaryFolder("padkit-gallery-shot");
    if (folder.empty()) return "no temporary folder for the shot";
    const std::string file = folder + "/" + look.name + ".bmp";
    std::string error;
    const std::string script = WithShotFile(look.keys, file, &error);
    // An accepted script holds at least its shot token, so empty can only mean an error.
    if (script.empty()) {
        RemoveTree(folder);
        return error;
    }

    // 1. Fixed hardware and a fresh keypad, then the screen it implies.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The reset comes before the hardware is chosen, and both before wInitSDL, which makes the
    // screen to suit that hardware.
    wKeys_Reset();
    if (look.screen == kGrey)
        wKeys_SetHardware(0, 0);
    else
        wKeys_SetHardware(1, 1);
    if (!wInitSDL()) {
        RemoveTree(folder);
        return "SDL cannot start the dummy screen";
    }

    // 2. The keys, then the screen itself.
    if (wKeys_Script(script.c_str()) != 1) {
        error = "the key script is refused: " + std::string(look.keys);
    } else {
        look.show();
        // The file exists only if the keypad reached the shot while show ran, so a failed load is
        // how a missed shot is noticed.
        SDL_Surface *shot = SDL_LoadBMP(file.c_str());
        if (!shot) {
            error = "the script never reached its shot: (the screen ended before)";
        } else {
            *picture = PictureOf(shot);
            SDL_FreeSurface(shot);
        }
    }
    SDL_Quit();
    wKeys_Reset();
    RemoveTree(folder);
    return error;
}

std::string MakeContactSheet(const std::vector<std::pair<std::string, Picture>> &pictures,
                             Picture *sheet) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    wKeys_Reset();
    wKeys_SetHardware(1, 1);
    if (!wInitSDL()) return "SDL cannot start the dummy screen";
    *sheet = ContactSheet(pictures, 4);
    SDL_Quit();
    wKeys_Reset();
    return sheet->w > 0 ? "" : "no contact sheet could be made";
}

void Run(Widget *root) {
    if (root) wExecConstruct(root, nullptr);
}

void Draw(Widget *root) {
    if (!root) return;
    wDrawConstruct(root, nullptr);
    // With no construct holding the root, nothing would free it; Add with a null container does.
    if (!wGetConstruct(root)) {
        Add(nullptr, root);
        return;
    }
    any_key_pressed();
    wCloseConstruct(root);
}

Widget *Add(Widget *container, Widget *child) {
    if (!child) return container;
    // A null container counts as a refusal, so a whole tree can be built under a parent that
    // failed and still be freed.
    if (container && wAddWidget(container, child)) return container;
    // A child nobody took is freed through a construct of its own.
    Construct *alone = wNewConstruct(child);
    if (alone) {
        wConstruct_DontSaveImage(alone);
        wCloseConstruct(child);
    }
    return container;
}

Widget *Sized(Widget *widget, int width, int height) {
    if (width > 0) wSetWidth(widget, width);
    if (height > 0) wSetHeight(widget, height);
    return widget;
}

Widget *LayoutOf(std::initializer_list<Widget *> children) {
    Widget *layout = wBasicLayout(0);
    for (Widget *child : children) Add(layout, child);
    return layout;
}

Widget *DialogOf(const char *title, std::initializer_list<Widget *> children) {
    Widget *dialog = wDialog2(title, "OK", "Cancel");
    Widget *layout = wBasicLayout(0);
    for (Widget *child : children) Add(layout, child);
    // If the dialog is null, this frees the layout with its children; if the layout is null, the
    // loop has already freed each child.
    Add(dialog, layout);
    return dialog;
}

// mkdir makes one level only, so a folder must be listed before what it holds: "docs/" before
// "docs/letters/".
Tree::Tree(std::initializer_list<const char *> paths) {
    root_ = NewTemporaryFolder("padkit-gallery-tree");
    if (root_.empty()) return;
    for (const char *path : paths) {
        const std::string full = root_ + "/" + path;
        if (!full.empty() && full.back() == '/') {
            mkdir(full.c_str(), 0755);
        } else if (FILE *file = fopen(full.c_str(), "wb")) {
            fclose(file);
        }
    }
    char here[4096];
    if (getcwd(here, sizeof here)) previous_ = here;
    // An empty previous_ tells the destructor that there is no folder to go back to.
    if (chdir(root_.c_str()) != 0) previous_.clear();
}

Tree::~Tree() {
    if (!previous_.empty() && chdir(previous_.c_str()) != 0) {
        // The previous folder is gone: stay in a folder that exists.
        if (chdir("/tmp") != 0) {
        }
    }
    // Removed last, once the process has left the tree.
    RemoveTree(root_);
}

Tree Documents() {
    // Tree cannot be copied or moved; the caller's object is built directly from this return
    // value.
    return Tree({"docs/", "docs/letters/", "docs/letters/a.txt.tns", "docs/logo.bmp.tns",
                 "docs/notes.txt.tns", "docs/photo.bmp.tns", "docs/pics/", "docs/pics/moon.bmp.tns",
                 "docs/pics/sunset.bmp.tns"});
}

}  // namespace gallery
