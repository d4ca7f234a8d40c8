#pragma once
#include <algorithm>

#include "engine/ui/Camera.h"
#include "engine/core/Vec2.h"

// Where the 16:9 design picture sits inside an output of any size: as large as fits, centred,
// bars on the spare sides. Maps world units to output pixels and back.
class SdlLetterbox {
public:
    SdlLetterbox(int outputWidth, int outputHeight) : outW_(std::max(outputWidth, 1)), outH_(std::max(outputHeight, 1)) {
        float k = std::min(float(outW_) / Camera::kDesignWidth, float(outH_) / Camera::kDesignHeight);
        w_ = std::max(1, int(Camera::kDesignWidth * k + 0.5f));
        h_ = std::max(1, int(Camera::kDesignHeight * k + 0.5f));
        w_ = std::min(w_, outW_);
        h_ = std::min(h_, outH_);
        x_ = (outW_ - w_) / 2;
        y_ = (outH_ - h_) / 2;
    }

    int x() const { return x_; }
    int y() const { return y_; }
    int width() const { return w_; }
    int height() const { return h_; }
    int outputWidth() const { return outW_; }
    int outputHeight() const { return outH_; }
    float pixelsPerUnit() const { return float(h_) / (2 * Camera::kHalfHeight); }

    Vec2 toPixels(Vec2 world) const {
        Vec2 p = Camera::worldToScreen(world, float(w_), float(h_));
        return {p.x + float(x_), p.y + float(y_)};
    }
    Vec2 toWorld(Vec2 pixel) const {
        return Camera::screenToWorld({pixel.x - float(x_), pixel.y - float(y_)}, float(w_), float(h_));
    }

private:
    int outW_, outH_;
    int x_ = 0, y_ = 0, w_ = 1, h_ = 1;
};
