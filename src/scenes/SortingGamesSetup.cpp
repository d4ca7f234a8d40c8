// The sorting games on "GameManager": their item, label and circle templates, colours and
// activity points.
#include <string>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "games/sorting/AnimalGroup.h"
#include "games/sorting/Factors.h"
#include "games/sorting/FoodGroup.h"
#include "games/sorting/InDecrease.h"
#include "games/sorting/OddEven.h"
#include "games/sorting/Vocabulary.h"
#include "quiz/GameRegistry.h"
#include "quiz/NewTouch.h"
#include "quiz/NumbersDragScript.h"
#include "scenes/Look.h"
#include "scenes/SceneTemplates.h"
#include "scenes/Scenes.h"

namespace {
// The templates' own orders; the games that set orders replace them at setup.
constexpr int kItemOrder = 1;
constexpr int kLabelOrder = 2;

// Sizes keep a small margin to the neighbouring slots of each game's layout.
constexpr Vec2 kGroupButton{3.7f, 1.26f};  // two columns 3.95 apart, rows about 1.4 apart
constexpr Vec2 kWordButton{2.5f, 0.96f};   // three columns 2.65 apart, rows 1.23 apart
constexpr float kCircle = 1.45f;           // zigzag neighbours about 1.8 apart
// Small enough for the longest names ("tiger salamander", "cottage cheese") to fit their button.
constexpr float kGroupLabel = 0.35f;
constexpr float kNumberCircle = 2.7f;  // Factors' number, alone on the left

Prefab tapButton(const std::string& currentGame, Vec2 size) {
    return Scenes::touchButton("SortButton", currentGame, size, kItemOrder);
}

Prefab tapCircle(const std::string& currentGame) {
    return Scenes::touchCircle("SortCircle", currentGame, kCircle, kItemOrder);
}

// A number the child drags onto its target circle.
Prefab dragCircle() {
    return Prefab{"NumberCircle", [](GameObject& o) {
                      o.add<Sprite>("images/number_circle", Vec2{kCircle, kCircle}, kItemOrder);
                      Collider::circle(o, kCircle / 2);
                      o.add<NumbersDragScript>()->currentGame = "indecrease";
                  }};
}

// Drawn under the numbers, and without a collider, so a number dropped on it can be picked up again.
Prefab targetCircle() {
    return Prefab{"TargetCircle", [](GameObject& o) {
                      o.add<Sprite>("images/target_circle", Vec2{kCircle + 0.1f, kCircle + 0.1f}, kItemOrder - 1);
                  }};
}

Prefab bigNumberCircle() {
    return Prefab{"FactorNumber", [](GameObject& o) {
                      o.add<Sprite>("images/number_circle", Vec2{kNumberCircle, kNumberCircle}, kItemOrder);
                  }};
}

Prefab label(float letterHeight, int order = kLabelOrder) {
    return Scenes::labelTemplate("SortLabel", letterHeight, order);
}

}  // namespace

void Scenes::addSortingGames(GameObject& gameManager) {
    auto* animals = addQuizGame<AnimalGroup>(gameManager, 1.0f);
    animals->btnPrefab = tapButton("animalgroup", kGroupButton);
    animals->textprefab = label(kGroupLabel);

    auto* foods = addQuizGame<FoodGroup>(gameManager, 1.0f);
    foods->btnPrefab = tapButton("foodgroup", kGroupButton);
    foods->textprefab = label(kGroupLabel);

    auto* words = addQuizGame<Vocabulary>(gameManager, 1.0f);
    words->btnPrefab = tapButton("vocabulary", kWordButton);
    words->textprefab = label(Look::kLabelSize);
    words->OnGameTitle = GameRegistry::titleOf("Vocabulary");
    words->OnQuestionText = "Tap the three words made from the letters of the big word.";

    auto* oddEven = addQuizGame<OddEven>(gameManager, 1.0f);
    oddEven->circle = tapCircle("oddeven");
    oddEven->textprefab = label(0.5f);

    auto* factors = addQuizGame<Factors>(gameManager, 1.0f);
    factors->circle = tapCircle("factors");
    factors->circletext = label(0.5f);
    factors->questionImage = bigNumberCircle();
    factors->questionImagetext = label(0.95f, kItemOrder + 1);

    auto* order = addQuizGame<InDecrease>(gameManager, 1.0f);
    order->circle = dragCircle();
    order->circleShadow = targetCircle();
    order->textprefab = label(0.5f);
}
