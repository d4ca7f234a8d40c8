#pragma once
#include "engine/pictures/ImageCodec.h"

// Pictures through SDL2_image: PNG and JPEG in, PNG out. Needs no window. The page's decoder: it
// keeps no budget of its own beyond the checks Pictures makes before it (see DesktopImageCodec).
class SdlImageCodec : public ImageCodec {
public:
    bool decode(const std::vector<unsigned char>& bytes, RgbaImage& out, std::string& error,
                const DecodeBudget& budget) const override;
    bool encodePng(const RgbaImage& picture, std::vector<unsigned char>& out, std::string& error) const override;
    // Makes it the one in use.
    static void install();
};
