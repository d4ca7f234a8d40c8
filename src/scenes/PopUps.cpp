/*
 * Assembles buttons and pop-ups from sprites, colliders and click handlers. The close button
 * builds on the round one, and a pop-up's root is returned for callers to hang their contents on.
 * Images are named without their "images/" folder, which is added here. Draw orders are relative:
 * each piece stacks upwards from the order it is given.
 */
#include "scenes/PopUps.h"

#include "engine/ui/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/OnTopmostLayer.h"
#include "engine/ui/Place.h"
#include "engine/ui/UiButton.h"
#include "engine/core/World.h"
#include "scenes/Look.h"

namespace PopUps {
GameObject* button(World& w, const std::string& name, GameObject* parent, Vec2 at, const std::string& image,
                   Vec2 size, int order, std::function<void()> onClick, const std::string& label,
                   float labelSize, float labelWrap) {
    GameObject* b = Place::sprite(w, name, parent, at, "images/" + image, size, order);
    Collider::box(*b, size);
    b->add<UiButton>(std::move(onClick));
    // Two lines stand in the middle of the light face, above the button's thicker bottom rim.
    Vec2 labelAt = labelWrap > 0 ? at + Vec2{0, size.y * 0.03f} : at;
    // An empty label creates no text object at all. Otherwise the text is drawn one order above
    // the picture, so it is not hidden behind it.
    if (!label.empty()) Place::text(w, name + "Label", b, labelAt, label, labelSize, Look::kInk, order + 1, true, labelWrap);
    return b;
}

GameObject* roundButton(World& w, const std::string& name, GameObject* parent, Vec2 at, const std::string& image,
                        float diameter, int order, std::function<void()> onClick) {
    GameObject* b = Place::sprite(w, name, parent, at, "images/" + image, {diameter, diameter}, order);
    Collider::circle(*b, diameter / 2);
    b->add<UiButton>(std::move(onClick));
    return b;
}

GameObject* closeButton(World& w, const std::string& name, GameObject* parent, Vec2 at, int order,
                        std::function<void()> onClick) {
    GameObject* b = roundButton(w, name, parent, at, "close_button", 0.95f, order, std::move(onClick));
    // Ties the button's showing to its pop-up's layer, so a covered pop-up offers no close button.
    b->add<OnTopmostLayer>();
    return b;
}

GameObject* popUp(World& w, const std::string& name, GameObject* parent, int layer, int order, Vec2 boardSize) {
    GameObject* root = w.create(name, parent);
    root->add<ModalLayer>(layer);
    // Larger than the screen, so a shaking pop-up never shows the edge of its shade.
    Place::sprite(w, name + "Shade", root, {0, 0}, "images/shade", {20.5f, 12.5f}, order);
    // The board takes order + 1, so contents must start at order + 2 to show in front of it.
    Place::sprite(w, name + "Board", root, {0, 0}, "images/popup_panel", boardSize, order + 1);
    return root;
}
}  // namespace PopUps
