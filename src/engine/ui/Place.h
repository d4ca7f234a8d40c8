#pragma once
// Making a plain object at a world position: with a picture, or with a line of text.
#include <string>

#include "engine/ui/Color.h"
#include "engine/core/Vec2.h"

class GameObject;
class World;

namespace Place {
// An object at `at` drawing `image` (a resource path, "images/button") at `size`.
GameObject* sprite(World& w, const std::string& name, GameObject* parent, Vec2 at, const std::string& image, Vec2 size,
                   int order);
// An object at `at` showing `s`; with `wrapWidth` above 0 the lines break at that width.
GameObject* text(World& w, const std::string& name, GameObject* parent, Vec2 at, const std::string& s, float size,
                 Color color, int order, bool bold = true, float wrapWidth = 0);
}  // namespace Place
