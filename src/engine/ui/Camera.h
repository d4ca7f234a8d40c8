#pragma once
#include "engine/core/Vec2.h"

// The one orthographic camera: the 16:9 design picture spans 17.78 x 10 world units around (0, 0).
namespace Camera {
constexpr float kHalfHeight = 5.0f;
constexpr float kHalfWidth = kHalfHeight * 16.0f / 9.0f;
constexpr int kDesignWidth = 1280;
constexpr int kDesignHeight = 720;
// Pixels of the design picture <-> world units.
inline Vec2 screenToWorld(Vec2 px, float w = kDesignWidth, float h = kDesignHeight) {
    return {(px.x / w - 0.5f) * 2 * kHalfWidth, (0.5f - px.y / h) * 2 * kHalfHeight};
}
inline Vec2 worldToScreen(Vec2 p, float w = kDesignWidth, float h = kDesignHeight) {
    return {(p.x / (2 * kHalfWidth) + 0.5f) * w, (0.5f - p.y / (2 * kHalfHeight)) * h};
}
}  // namespace Camera
