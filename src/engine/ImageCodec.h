#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/RgbaImage.h"

// Turns encoded pictures into pixels and pixels into PNG. The SDL back-end provides the one in use
// (installed by the program and the tests); game code reaches it only through Pictures.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // False, with a reason, when the bytes are no picture it can read.
    virtual bool decode(const std::vector<unsigned char>& bytes, RgbaImage& out, std::string& error) const = 0;
    virtual bool encodePng(const RgbaImage& picture, std::vector<unsigned char>& out, std::string& error) const = 0;

    static void install(std::shared_ptr<const ImageCodec> codec);
    static const ImageCodec* installed();
};
