// The sorting games with templates of their own: their items, labels and circles.
#include <string>

#include "engine/ui/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "games/sorting/Factors.h"
#include "games/sorting/InDecrease.h"
#include "games/sorting/Vocabulary.h"
#include "quiz/NumbersDragScript.h"
#include "scenes/GameFactories.h"
#include "scenes/Look.h"

namespace {
constexpr float kNumberCircle = 2.7f;  // Factors' number, alone on the left

// A number the child drags onto its target circle.
Prefab dragCircle(const MiniGame& row) {
    const float size = row.scene.answerSize.x;
    const std::string key = row.key;
    return Prefab{"NumberCircle", [size, key](GameObject& o) {
                      o.add<Sprite>("images/number_circle", Vec2{size, size}, Scenes::kItemOrder);
                      Collider::circle(o, size / 2);
                      o.add<NumbersDragScript>()->currentGame = key;
                  }};
}

// Drawn under the numbers, and without a collider, so a number dropped on it can be picked up again.
Prefab targetCircle(float size) {
    return Prefab{"TargetCircle", [size](GameObject& o) {
                      o.add<Sprite>("images/target_circle", Vec2{size + 0.1f, size + 0.1f}, Scenes::kItemOrder - 1);
                  }};
}

Prefab bigNumberCircle() {
    return Prefab{"FactorNumber", [](GameObject& o) {
                      o.add<Sprite>("images/number_circle", Vec2{kNumberCircle, kNumberCircle}, Scenes::kItemOrder);
                  }};
}

Prefab label(float letterHeight, int order = Scenes::kItemOrder + 1) {
    return Scenes::labelTemplate("SortLabel", letterHeight, order);
}
}  // namespace

QuizGame* Scenes::vocabulary(GameObject& gameManager, const MiniGame& row) {
    auto* words = static_cast<Vocabulary*>(sortingButtons<Vocabulary>(gameManager, row));
    // The word buttons are shallow: each takes a press on a finger-high band around it.
    words->btnPrefab = touchButton("SortButton", row.key, row.scene.answerSize, kItemOrder, "images/button", {0, kFinger});
    words->OnGameTitle = GameRegistry::titleOf(row.className);
    words->OnQuestionText = "Tap the three words made from the letters of the big word.";
    return words;
}

QuizGame* Scenes::factors(GameObject& gameManager, const MiniGame& row) {
    auto* game = addQuizGame<Factors>(gameManager, row.scene.adsPoint);
    game->circle = touchCircle("SortCircle", row.key, row.scene.answerSize.x, kItemOrder);
    game->circletext = label(row.scene.labelSize);
    game->questionImage = bigNumberCircle();
    game->questionImagetext = label(0.95f, kItemOrder + 1);
    return game;
}

QuizGame* Scenes::inDecrease(GameObject& gameManager, const MiniGame& row) {
    auto* game = addQuizGame<InDecrease>(gameManager, row.scene.adsPoint);
    game->circle = dragCircle(row);
    game->circleShadow = targetCircle(row.scene.answerSize.x);
    game->textprefab = label(row.scene.labelSize);
    return game;
}
