// The language multiple-choice games on "GameManager": their button and label templates, colours
// and activity points.
#include <string>

#include "engine/GameObject.h"
#include "games/choice/ContextClues.h"
#include "games/choice/DictionaryGame.h"
#include "games/choice/PartOfSpeech1.h"
#include "games/choice/PartOfSpeech2.h"
#include "games/choice/Tenses.h"
#include "scenes/Look.h"
#include "scenes/SceneTemplates.h"
#include "scenes/Scenes.h"

namespace {
constexpr int kButtonOrder = 2;  // labels draw just above their buttons, the burst (5) above both

struct Look4 {
    Vec2 button;
    float label;
    float adsPoint;
};

template <class Game>
void addGame(GameObject& gameManager, const std::string& currentGame, const Look4& look) {
    auto* game = Scenes::addQuizGame<Game>(gameManager, look.adsPoint);
    game->btnPrefab = Scenes::touchButton("AnswerButton", currentGame, look.button, kButtonOrder);
    game->textprefab = Scenes::labelTemplate("AnswerLabel", look.label, kButtonOrder + 1);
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
