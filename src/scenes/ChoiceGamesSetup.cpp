// The language multiple-choice games on "GameManager": their button and label templates, colours
// and activity points.
#include <string>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "games/choice/ContextClues.h"
#include "games/choice/DictionaryGame.h"
#include "games/choice/PartOfSpeech1.h"
#include "games/choice/PartOfSpeech2.h"
#include "games/choice/Tenses.h"
#include "quiz/NewTouch.h"
#include "scenes/Look.h"
#include "scenes/Scenes.h"

namespace {
constexpr int kButtonOrder = 2;  // labels draw just above their buttons, the burst (5) above both

// An answer button whose touch area is its picture.
Prefab answerButton(const std::string& currentGame, Vec2 size) {
    return Prefab{"AnswerButton", [currentGame, size](GameObject& o) {
                      o.add<Sprite>("images/button", size, kButtonOrder);
                      Collider::box(o, size);
                      o.add<NewTouch>()->currentGame = currentGame;
                  }};
}

Prefab answerLabel(float letterHeight) {
    return Prefab{"AnswerLabel", [letterHeight](GameObject& o) {
                      auto* t = o.add<Text>();
                      t->size = letterHeight;
                      t->bold = true;
                      t->color = Look::kInk;
                      t->order = kButtonOrder + 1;
                  }};
}

struct Look4 {
    Vec2 button;
    float label;
    float adsPoint;
};

template <class Game>
void addGame(GameObject& gameManager, const std::string& currentGame, const Look4& look) {
    auto* game = gameManager.add<Game>();
    game->btnPrefab = answerButton(currentGame, look.button);
    game->textprefab = answerLabel(look.label);
    game->textcolor = Look::kInk;
    game->answerColor = Look::kRightAnswer;
    game->adsPoint = look.adsPoint;
}
}  // namespace

// Button sizes keep a small margin to the neighbouring slots of each layout; labels are sized so
// the longest entry of each game fits inside its button.
void Scenes::addChoiceGames(GameObject& gameManager) {
    addGame<ContextClues>(gameManager, "contextclues", {{3.4f, 1.19f}, Look::kLabelSize, 1.0f});
    addGame<DictionaryGame>(gameManager, "dictionarygame", {{3.4f, 1.19f}, Look::kLabelSize, 1.0f});
    addGame<PartOfSpeech1>(gameManager, "partsfspeech1", {{3.6f, 1.26f}, Look::kLabelSize, 1.0f});
    addGame<PartOfSpeech2>(gameManager, "partsfspeech2", {{3.2f, 1.12f}, Look::kLabelSize, 1.0f});
    addGame<Tenses>(gameManager, "tenses", {{4.4f, 1.3f}, 0.3f, 1.0f});
}
