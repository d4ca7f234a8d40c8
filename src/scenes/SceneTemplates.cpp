/*
 * Makes the templates that the game families share. A call creates no object: it returns a Prefab
 * whose function furnishes the object it is given, so one template can serve many buttons or
 * labels.
 */
#include "scenes/SceneTemplates.h"

#include "engine/Collider.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "quiz/NewTouch.h"

Prefab Scenes::touchButton(const std::string& name, const std::string& currentGame, Vec2 size, int order,
                           const std::string& image) {
    // Captures copies, because the function runs after the caller's arguments may be gone.
    return Prefab{name, [currentGame, size, order, image](GameObject& o) {
                      o.add<Sprite>(image, size, order);
                      Collider::box(o, size);
                      o.add<NewTouch>()->currentGame = currentGame;
                  }};
}

Prefab Scenes::touchCircle(const std::string& name, const std::string& currentGame, float diameter, int order,
                           const std::string& image) {
    return Prefab{name, [currentGame, diameter, order, image](GameObject& o) {
                      o.add<Sprite>(image, Vec2{diameter, diameter}, order);
                      // Half the diameter, so the touch area matches the round picture and leaves
                      // out its corners.
                      Collider::circle(o, diameter / 2);
                      o.add<NewTouch>()->currentGame = currentGame;
                  }};
}

Prefab Scenes::labelTemplate(const std::string& name, float letterHeight, int order, Color color) {
    // Sets no text; whoever uses the label fills it in.
    return Prefab{name, [letterHeight, order, color](GameObject& o) {
                      auto* t = o.add<Text>();
                      t->size = letterHeight;
                      t->bold = true;
                      t->color = color;
                      t->order = order;
                  }};
}
