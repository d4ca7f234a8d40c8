#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/pictures/RgbaImage.h"

// What decoding one picture may cost, and the size it is wanted at. Work past the budget is a
// failed picture, never a slow frame or a full memory.
struct DecodeBudget {
    double seconds = 2;
    int maxScans = 40;              // a progressive JPEG's scans; an ordinary one has about ten
    size_t maxInflatedBytes = 0;    // a PNG's image data once unpacked; 0 leaves it to the codec
    int fitWidth = 0;               // the codec may decode smaller, but never below this size
    int fitHeight = 0;              // (0: full size)
};

// Turns encoded pictures into pixels and pixels into PNG. The program and the tests install the one
// in use; game code reaches it only through Pictures. decode() may be called from a worker thread.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // False, with a reason, when the bytes are no picture it can read within the budget. A decoder
    // warning (a picture cut short, damaged data) is a failure too.
    virtual bool decode(const std::vector<unsigned char>& bytes, RgbaImage& out, std::string& error,
                        const DecodeBudget& budget) const = 0;
    virtual bool encodePng(const RgbaImage& picture, std::vector<unsigned char>& out, std::string& error) const = 0;

    static void install(std::shared_ptr<const ImageCodec> codec);
    static const ImageCodec* installed();
};
