#pragma once
// How the game registry's rows make their games: each factory puts its game on "GameManager" with
// the colours every game shares, the templates of its kind, and the key and scene values of its
// row. Most games are made by one of the templates here; a game with templates of its own has a
// factory in its family's scene file.
#include "quiz/GameRegistry.h"
#include "scenes/SceneTemplates.h"

namespace Scenes {
// Answer objects draw at 2, their labels just above, the burst (5) above both. Sorting items draw
// one lower, and so do the small odd-or-even buttons, so that a picked one (raised to 3 and 4)
// passes in front of the others.
inline constexpr int kAnswerOrder = 2;
inline constexpr int kItemOrder = 1;

// Multiple choice on box buttons.
template <class Game>
QuizGame* answerButtons(GameObject& gameManager, const MiniGame& row) {
    auto* game = addQuizGame<Game>(gameManager, row.scene.adsPoint);
    // Their rows stand 1.29 units apart or more: room for a finger-high touch area.
    game->btnPrefab = touchButton("AnswerButton", row.key, row.scene.answerSize, kAnswerOrder, "images/button",
                                  {0, kFinger});
    game->textprefab = labelTemplate("AnswerLabel", row.scene.labelSize, kAnswerOrder + 1);
    return game;
}

// Multiple choice on round buttons.
template <class Game, int order = kAnswerOrder>
QuizGame* answerCircles(GameObject& gameManager, const MiniGame& row) {
    auto* game = addQuizGame<Game>(gameManager, row.scene.adsPoint);
    game->circle = touchCircle("AnswerCircle", row.key, row.scene.answerSize.x, order);
    game->textprefab = labelTemplate("AnswerLabel", row.scene.labelSize, order + 1);
    return game;
}

// Sorting items to tap: box buttons or circles. Games that set drawing orders replace the
// templates' at setup.
template <class Game>
QuizGame* sortingButtons(GameObject& gameManager, const MiniGame& row) {
    auto* game = addQuizGame<Game>(gameManager, row.scene.adsPoint);
    game->btnPrefab = touchButton("SortButton", row.key, row.scene.answerSize, kItemOrder);
    game->textprefab = labelTemplate("SortLabel", row.scene.labelSize, kItemOrder + 1);
    return game;
}

template <class Game>
QuizGame* sortingCircles(GameObject& gameManager, const MiniGame& row) {
    auto* game = addQuizGame<Game>(gameManager, row.scene.adsPoint);
    game->circle = touchCircle("SortCircle", row.key, row.scene.answerSize.x, kItemOrder);
    game->textprefab = labelTemplate("SortLabel", row.scene.labelSize, kItemOrder + 1);
    return game;
}

// Games with templates of their own (their families' scene files).
QuizGame* vocabulary(GameObject& gameManager, const MiniGame& row);
QuizGame* factors(GameObject& gameManager, const MiniGame& row);
QuizGame* inDecrease(GameObject& gameManager, const MiniGame& row);
QuizGame* addSubtract(GameObject& gameManager, const MiniGame& row);
QuizGame* multiDivision(GameObject& gameManager, const MiniGame& row);
QuizGame* multiplication(GameObject& gameManager, const MiniGame& row);
QuizGame* nextNumbers(GameObject& gameManager, const MiniGame& row);
}  // namespace Scenes
