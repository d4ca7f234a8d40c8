/*
 * Passes a pressed box's number to the Multiplication game; without that game the press does
 * nothing.
 */
#include "quiz/tableScript.h"

#include <nlohmann/json.hpp>

#include "quiz/QuizGame.h"

void tableScript::onPointerDown(Vec2) {
    if (QuizGame* g = findQuizGame(world(), "Multiplication")) g->selectbox(boxnumber);
}

void tableScript::dump(nlohmann::json& out) const {
    out = {{"boxnumber", boxnumber}, {"boxAnswer", boxAnswer}, {"boxStatus", boxStatus}};
}
