// padkit-gallery: shoots every look of the gallery into a folder of PNG
// pictures, and gathers them into a contact sheet.
//
//   padkit-gallery FOLDER [--sheet FILE]   every look into FOLDER/NAME.png;
//                                          pictures of FOLDER that no look
//                                          makes any more are removed
//   padkit-gallery --list                  the names of the looks
//
// scripts/gallery.sh runs it on docs/gallery/ with the README's sheet
// docs/gallery.png. Exit status 0 when every picture was written, else 1.
#include <dirent.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tools/gallery/gallery.h"

namespace {

bool EndsWith(const std::string &text, const std::string &end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Removes the pictures of `folder` that no look makes.
void RemoveStalePictures(const std::string &folder) {
    DIR *listing = opendir(folder.c_str());
    if (!listing) return;
    std::vector<std::string> stale;
    while (const dirent *entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (EndsWith(name, ".png") && !gallery::FindLook(name.substr(0, name.size() - 4)))
            stale.push_back(folder + "/" + name);
    }
    closedir(listing);
    for (const std::string &path : stale) {
        remove(path.c_str());
        printf("removed %s\n", path.c_str());
    }
}

}  // namespace

int main(int argc, char **argv) {
    std::string folder, sheet;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--list") == 0) {
            for (const gallery::Look &look : gallery::Looks()) printf("%s\n", look.name);
            return 0;
        }
        if (strcmp(argv[i], "--sheet") == 0 && i + 1 < argc) {
            sheet = argv[++i];
        } else if (argv[i][0] != '-' && folder.empty()) {
            folder = argv[i];
        } else {
            fprintf(stderr, "usage: %s FOLDER [--sheet FILE] | --list\n", argv[0]);
            return 1;
        }
    }
    if (folder.empty()) {
        fprintf(stderr, "usage: %s FOLDER [--sheet FILE] | --list\n", argv[0]);
        return 1;
    }
    mkdir(folder.c_str(), 0755);

    // 1. Every look, in name order.
    int failures = 0;
    std::vector<std::pair<std::string, gallery::Picture>> pictures;
    for (const gallery::Look &look : gallery::Looks()) {
        gallery::Picture picture;
        std::string error = gallery::Shoot(look, &picture);
        const std::string path = folder + "/" + look.name + ".png";
        if (error.empty()) error = gallery::WritePng(path, picture);
        if (!error.empty()) {
            fprintf(stderr, "%s: %s\n", look.name, error.c_str());
            ++failures;
            continue;
        }
        pictures.emplace_back(look.name, picture);
    }
    RemoveStalePictures(folder);
    printf("%zu pictures written to %s\n", pictures.size(), folder.c_str());

    // 2. The contact sheet, from the pictures just written.
    if (!sheet.empty()) {
        gallery::Picture made;
        std::string error = gallery::MakeContactSheet(pictures, &made);
        if (error.empty()) error = gallery::WritePng(sheet, made);
        if (!error.empty()) {
            fprintf(stderr, "contact sheet: %s\n", error.c_str());
            ++failures;
        } else {
            printf("contact sheet written to %s\n", sheet.c_str());
        }
    }
    return failures ? 1 : 0;
}
