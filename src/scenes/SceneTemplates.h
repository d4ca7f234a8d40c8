#pragma once
// Templates that several game families' scene files share: touchable buttons and circles, labels,
// and the values every mini-game gets from its scene.
#include <string>

#include "engine/ui/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "scenes/Look.h"

namespace Scenes {
// The least a touch area is across: 44 CSS pixels (about 7 mm) on a 640 x 360 page, whose picture
// is 36 pixels to the unit. A small picture gets a touch area of this size around it where its
// neighbours leave room.
inline constexpr float kFinger = 1.25f;
// A picture whose touch area is itself, carrying NewTouch routed to `currentGame`.
Prefab touchButton(const std::string& name, const std::string& currentGame, Vec2 size, int order,
                   const std::string& image = "images/button", Vec2 touchSize = {});
Prefab touchCircle(const std::string& name, const std::string& currentGame, float diameter, int order,
                   const std::string& image = "images/circle_button");
// One bold line of text.
Prefab labelTemplate(const std::string& name, float letterHeight, int order, Color color = Look::kInk);

// Adds a mini-game to "GameManager" with the colours all games share and its activity points.
template <class Game>
Game* addQuizGame(GameObject& gameManager, float adsPoint) {
    auto* game = gameManager.add<Game>();
    game->textcolor = Look::kInk;
    game->answerColor = Look::kRightAnswer;
    game->adsPoint = adsPoint;
    return game;
}
}  // namespace Scenes
