#include "quiz/MathEqualTouch.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "quiz/QuizGame.h"

void MathEqualTouch::start() { gameManager = find("GameManager"); }

QuizGame* MathEqualTouch::game() {
    if (currentGame == "addsubtract") return findQuizGame("AddSubtract");
    if (currentGame == "multidivision") return findQuizGame("MultiDivision");
    return nullptr;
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
