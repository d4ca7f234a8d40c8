/*
 * Creates an object under a given parent, puts it at a world position and gives it one configured
 * Sprite or Text.
 */
#include "engine/ui/Place.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"

GameObject* Place::sprite(World& w, const std::string& name, GameObject* parent, Vec2 at, const std::string& image,
                          Vec2 size, int order) {
    GameObject* o = w.create(name, parent);
    // Set once the parent is known, so `at` is a world point, not an offset from the parent.
    o->setWorldPosition(at);
    o->add<Sprite>(image, size, order);
    return o;
}

GameObject* Place::text(World& w, const std::string& name, GameObject* parent, Vec2 at, const std::string& s,
                        float size, Color color, int order, bool bold, float wrapWidth) {
    GameObject* o = w.create(name, parent);
    o->setWorldPosition(at);
    auto* t = o->add<Text>();
    t->text = s;
    t->size = size;
    t->color = color;
    t->order = order;
    t->bold = bold;
    // At 0 or below, Text keeps its own default, which is no wrapping.
    if (wrapWidth > 0) {
        t->wrap = true;
        t->wrapWidth = wrapWidth;
    }
    return o;
}
