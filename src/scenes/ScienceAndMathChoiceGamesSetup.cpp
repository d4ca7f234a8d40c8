// The science and number multiple-choice games on "GameManager": their button and label
// templates, colours and activity points.
#include <string>

#include "engine/GameObject.h"
#include "games/choice/Percentage1.h"
#include "games/choice/Percentage2.h"
#include "games/choice/PeriodicTable.h"
#include "games/choice/ScienceDictionary.h"
#include "games/choice/SmallOddEven.h"
#include "scenes/Look.h"
#include "scenes/SceneTemplates.h"
#include "scenes/Scenes.h"

namespace {
// Draw orders: labels just above their buttons, the burst (5) above both. The small odd-or-even
// buttons sit one lower, so the picked one (raised to 3 and 4) passes in front of the others.
constexpr int kButtonOrder = 2;
constexpr int kLowButtonOrder = 1;

}  // namespace

// Sizes keep a margin to the neighbouring slots of each layout; label heights are chosen so the
// longest entry of each game fits inside its button.
void Scenes::addScienceAndMathChoiceGames(GameObject& gameManager) {
    auto* science = addQuizGame<ScienceDictionary>(gameManager, 1.0f);
    science->btnPrefab = touchButton("AnswerButton", "sciencedictionary", {4.2f, 1.47f}, kButtonOrder);
    science->textPrefab = labelTemplate("AnswerLabel", 0.36f, kButtonOrder + 1);

    auto* periodic = addQuizGame<PeriodicTable>(gameManager, 1.0f);
    periodic->btnPrefab = touchButton("AnswerButton", "periodictable", {3.6f, 1.26f}, kButtonOrder);
    periodic->textprefab = labelTemplate("AnswerLabel", 0.56f, kButtonOrder + 1);

    auto* percent1 = addQuizGame<Percentage1>(gameManager, 1.0f);
    percent1->circle = touchCircle("AnswerCircle", "percentage1", 1.95f, kButtonOrder);
    percent1->textprefab = labelTemplate("AnswerLabel", Look::kLabelSize + 0.08f, kButtonOrder + 1);

    auto* percent2 = addQuizGame<Percentage2>(gameManager, 1.0f);
    percent2->circle = touchCircle("AnswerCircle", "percentage2", 1.95f, kButtonOrder);
    percent2->textprefab = labelTemplate("AnswerLabel", Look::kLabelSize + 0.08f, kButtonOrder + 1);

    auto* oddEven = addQuizGame<SmallOddEven>(gameManager, 1.0f);
    oddEven->circle = touchCircle("AnswerCircle", "smalloddeven", 1.5f, kLowButtonOrder);
    oddEven->textprefab = labelTemplate("AnswerLabel", Look::kLabelSize + 0.08f, kLowButtonOrder + 1);
}
