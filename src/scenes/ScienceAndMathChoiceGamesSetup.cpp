// The science and number multiple-choice games on "GameManager": their button and label
// templates, colours and activity points.
#include <string>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "games/choice/Percentage1.h"
#include "games/choice/Percentage2.h"
#include "games/choice/PeriodicTable.h"
#include "games/choice/ScienceDictionary.h"
#include "games/choice/SmallOddEven.h"
#include "quiz/NewTouch.h"
#include "scenes/Look.h"
#include "scenes/Scenes.h"

namespace {
// Draw orders: labels just above their buttons, the burst (5) above both. The small odd-or-even
// buttons sit one lower, so the picked one (raised to 3 and 4) passes in front of the others.
constexpr int kButtonOrder = 2;
constexpr int kLowButtonOrder = 1;

Prefab answerButton(const std::string& currentGame, Vec2 size) {
    return Prefab{"AnswerButton", [currentGame, size](GameObject& o) {
                      o.add<Sprite>("images/button", size, kButtonOrder);
                      Collider::box(o, size);
                      o.add<NewTouch>()->currentGame = currentGame;
                  }};
}

Prefab answerCircle(const std::string& currentGame, float diameter, int order) {
    return Prefab{"AnswerCircle", [currentGame, diameter, order](GameObject& o) {
                      o.add<Sprite>("images/circle_button", Vec2{diameter, diameter}, order);
                      Collider::circle(o, diameter / 2);
                      o.add<NewTouch>()->currentGame = currentGame;
                  }};
}

Prefab answerLabel(float letterHeight, int order) {
    return Prefab{"AnswerLabel", [letterHeight, order](GameObject& o) {
                      auto* t = o.add<Text>();
                      t->size = letterHeight;
                      t->bold = true;
                      t->color = Look::kInk;
                      t->order = order;
                  }};
}

template <class Game>
Game* addGame(GameObject& gameManager, float adsPoint) {
    auto* game = gameManager.add<Game>();
    game->textcolor = Look::kInk;
    game->answerColor = Look::kRightAnswer;
    game->adsPoint = adsPoint;
    return game;
}
}  // namespace

// Sizes keep a margin to the neighbouring slots of each layout; label heights are chosen so the
// longest entry of each game fits inside its button.
void Scenes::addScienceAndMathChoiceGames(GameObject& gameManager) {
    auto* science = addGame<ScienceDictionary>(gameManager, 1.0f);
    science->btnPrefab = answerButton("sciencedictionary", {4.2f, 1.47f});
    science->textPrefab = answerLabel(0.38f, kButtonOrder + 1);

    auto* periodic = addGame<PeriodicTable>(gameManager, 1.0f);
    periodic->btnPrefab = answerButton("periodictable", {3.6f, 1.26f});
    periodic->textprefab = answerLabel(0.56f, kButtonOrder + 1);

    auto* percent1 = addGame<Percentage1>(gameManager, 1.0f);
    percent1->circle = answerCircle("percentage1", 1.95f, kButtonOrder);
    percent1->textprefab = answerLabel(Look::kLabelSize + 0.08f, kButtonOrder + 1);

    auto* percent2 = addGame<Percentage2>(gameManager, 1.0f);
    percent2->circle = answerCircle("percentage2", 1.95f, kButtonOrder);
    percent2->textprefab = answerLabel(Look::kLabelSize + 0.08f, kButtonOrder + 1);

    auto* oddEven = addGame<SmallOddEven>(gameManager, 1.0f);
    oddEven->circle = answerCircle("smalloddeven", 1.5f, kLowButtonOrder);
    oddEven->textprefab = answerLabel(Look::kLabelSize + 0.08f, kLowButtonOrder + 1);
}
