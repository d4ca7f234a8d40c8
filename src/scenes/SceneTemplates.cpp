/*
 * Describes game objects as prefabs: a name plus a function that dresses each new object with its
 * parts. Nothing is created here; the functions run later, so they capture their settings by
 * value. The touchable ones carry a NewTouch holding the game's key, which ties a press to its
 * game.
 */
#include "scenes/SceneTemplates.h"

#include <algorithm>

#include "engine/ui/Collider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "quiz/NewTouch.h"

Prefab Scenes::touchButton(const std::string& name, const std::string& currentGame, Vec2 size, int order,
                           const std::string& image, Vec2 touchSize) {
    // Takes the larger value per axis, so the touch area never shrinks below the picture: a 3.0 by
    // 0.9 button with a touch size of {0, 1.25} gets 3.0 by 1.25.
    const Vec2 touch{std::max(size.x, touchSize.x), std::max(size.y, touchSize.y)};
    return Prefab{name, [currentGame, size, touch, order, image](GameObject& o) {
                      o.add<Sprite>(image, size, order);
                      Collider::box(o, touch);
                      o.add<NewTouch>()->currentGame = currentGame;
                  }};
}

Prefab Scenes::touchCircle(const std::string& name, const std::string& currentGame, float diameter, int order,
                           const std::string& image) {
    return Prefab{name, [currentGame, diameter, order, image](GameObject& o) {
                      o.add<Sprite>(image, Vec2{diameter, diameter}, order);
                      Collider::circle(o, diameter / 2);
                      o.add<NewTouch>()->currentGame = currentGame;
                  }};
}

Prefab Scenes::labelTemplate(const std::string& name, float letterHeight, int order, Color color) {
    return Prefab{name, [letterHeight, order, color](GameObject& o) {
                      auto* t = o.add<Text>();
                      t->size = letterHeight;
                      t->bold = true;
                      t->color = color;
                      t->order = order;
                  }};
}
