// Pictures of the gallery: whole screens as 8-bit RGB, read from and written
// to PNG files with libpng, compared pixel for pixel, marked where they
// differ, and gathered into one contact sheet.
#ifndef PADKIT_GALLERY_PICTURE_H
#define PADKIT_GALLERY_PICTURE_H

#include <SDL.h>

#include <string>
#include <vector>

namespace gallery {

// w x h pixels, three bytes (red, green, blue) each, row after row.
struct Picture {
    int w = 0;
    int h = 0;
    std::vector<Uint8> rgb;

    Picture() = default;
    Picture(int width, int height) : w(width), h(height), rgb(3 * width * height, 0) {}
    Uint8 *At(int x, int y) { return &rgb[3 * (y * w + x)]; }
    const Uint8 *At(int x, int y) const { return &rgb[3 * (y * w + x)]; }
};

// The surface's pixels as components of its own format (any depth SDL reads,
// palettes included); an empty picture for a null surface.
Picture PictureOf(SDL_Surface *surface);

// Writes `picture` as a PNG file: indexed when it has at most 256 colours,
// else 8-bit RGB; both keep every pixel exactly. Empty on success, else what
// went wrong (the file may then be partly written).
std::string WritePng(const std::string &path, const Picture &picture);
// Reads a PNG file of any colour type into 8-bit RGB (alpha is dropped).
// Empty on success, else what went wrong (`picture` is then left empty).
std::string ReadPng(const std::string &path, Picture *picture);

// Pixels that differ between two pictures; every pixel when their sizes
// differ.
long CountDifferences(const Picture &expected, const Picture &actual);
// The expected picture faded to pale grey, with each pixel that differs in
// `actual` marked in pure red (the larger size of the two when they differ).
Picture DifferencePicture(const Picture &expected, const Picture &actual);

// One picture made of `pictures` at half size (each 2 x 2 block averaged),
// `columns` to a row, each captioned with its name underneath in the
// toolkit's small face. Needs SDL's video (for the face); an empty picture
// without it or when `pictures` is empty.
Picture ContactSheet(const std::vector<std::pair<std::string, Picture>> &pictures, int columns);

}  // namespace gallery

#endif
