#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/pictures/RgbaImage.h"

// Pictures from bytes that came from outside (a download, a cache file). Only PNG and JPEG are
// read, and only when small enough: the size in the header is checked before anything is
// decoded, so a tiny file that claims to be 30000 x 30000 pixels is refused, not unpacked. The
// work is bounded too (time, JPEG scans, unpacked PNG data), and what is kept is scaled down to
// the size it is drawn at.
namespace Pictures {
struct Limits {
    size_t maxBytes = 4u << 20;
    int maxSide = 4096;             // pixels, either way
    long long maxPixels = 4194304;  // width times height (2048 x 2048)
    double maxSeconds = 2;          // of decoding
    int maxScans = 40;              // of a progressive JPEG
    // A bigger picture is scaled down to fit inside this box, keeping its shape (0: as decoded).
    int fitWidth = 0;
    int fitHeight = 0;
};
struct Size {
    int width = 0;
    int height = 0;
};
// What a PNG or JPEG header says; nothing for other bytes or a header cut short.
std::optional<Size> headerSize(const std::vector<unsigned char>& bytes);
// False with a reason for bytes that are not a PNG or JPEG within the limits, or do not decode.
bool decode(const std::vector<unsigned char>& bytes, RgbaImage& out, std::string& error, const Limits& limits = {});
bool encodePng(const RgbaImage& picture, std::vector<unsigned char>& out, std::string& error);
// Scales a picture down, by averaging, to fit inside width x height keeping its shape; a picture
// that already fits is left as it is.
void fit(RgbaImage& picture, int width, int height);
}  // namespace Pictures
