#pragma once
#include "engine/pictures/ImageCodec.h"

// The desktop's decoder for pictures from outside, safe on a worker thread and within a budget:
// JPEG through libjpeg-turbo (any warning, too many scans or too long a decode fails, and it
// decodes at a reduced scale when the picture is wanted smaller); PNG through libpng's simple
// reader, after zlib has checked that the image data unpacks to no more than its rows, and with
// only the chunks that make the pixels (no text or profiles to unpack). PNG writing is SDL2_image's.
class DesktopImageCodec : public ImageCodec {
public:
    bool decode(const std::vector<unsigned char>& bytes, RgbaImage& out, std::string& error,
                const DecodeBudget& budget) const override;
    bool encodePng(const RgbaImage& picture, std::vector<unsigned char>& out, std::string& error) const override;
    // Makes it the one in use, with a PictureDecodeThread to run downloaded pictures on.
    static void install();
};
