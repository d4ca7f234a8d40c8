/*
 * Turns a press on an equation button into a leftSide or rightSide call on the game its key names,
 * passing the button's row.
 */
#include "quiz/MathEqualTouch.h"

#include <nlohmann/json.hpp>

#include "app/Names.h"
#include "engine/core/World.h"
#include "quiz/GameRegistry.h"
#include "quiz/QuizGame.h"

void MathEqualTouch::start() { gameManager = Names::need(world(), Obj::GameManager); }

QuizGame* MathEqualTouch::game() {
    const MiniGame* g = GameRegistry::byKey(currentGame);
    // Looked up afresh on each press; a key with no row gives null, and the press does nothing.
    return g ? findQuizGame(world(), g->className) : nullptr;
}

void MathEqualTouch::onPointerDown(Vec2) {
    QuizGame* g = game();
    if (!g) return;
    if (useTouch == "leftside")
        g->leftSide(numTouch);
    else if (useTouch == "rightside")
        g->rightSide(numTouch);
}

void MathEqualTouch::dump(nlohmann::json& out) const {
    out = {{"currentGame", currentGame}, {"useTouch", useTouch}, {"numTouch", numTouch}};
}
