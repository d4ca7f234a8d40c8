#pragma once
// The parent area's building blocks: buttons and pop-ups drawn in the game's look.
#include <functional>
#include <string>

#include "engine/core/Vec2.h"

class GameObject;
class World;

namespace PopUps {
// A picture button with a box touch area and, when given, a label (wrapped at labelWrap above 0).
GameObject* button(World& w, const std::string& name, GameObject* parent, Vec2 at, const std::string& image, Vec2 size,
                   int order, std::function<void()> onClick, const std::string& label = "", float labelSize = 0.4f,
                   float labelWrap = 0);
GameObject* roundButton(World& w, const std::string& name, GameObject* parent, Vec2 at, const std::string& image,
                        float diameter, int order, std::function<void()> onClick);
// A pop-up's close button: shown only while its pop-up is the topmost one.
GameObject* closeButton(World& w, const std::string& name, GameObject* parent, Vec2 at, int order,
                        std::function<void()> onClick);
// A pop-up's root: it blocks every touch beneath it and dims the screen behind its board.
GameObject* popUp(World& w, const std::string& name, GameObject* parent, int layer, int order, Vec2 boardSize);
}  // namespace PopUps
