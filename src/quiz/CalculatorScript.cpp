/*
 * Passes a press of one keypad key to its game: currenctgame finds the registry row, the row's
 * class name finds the game in the world, and calBtn picks the call. A keyboard press ends in the
 * same onPointerDown().
 */
#include "quiz/CalculatorScript.h"

#include <nlohmann/json.hpp>

#include "engine/core/Key.h"
#include "engine/core/World.h"
#include "quiz/GameRegistry.h"
#include "quiz/QuizGame.h"

void CalculatorScript::onPointerDown(Vec2) {
    const MiniGame* row = GameRegistry::byKey(currenctgame);
    QuizGame* g = row ? findQuizGame(world(), row->className) : nullptr;
    if (!g) return;
    if (calBtn == "num") g->addTapNum(btnNumber);
    else if (calBtn == "clear") g->clearNumber();
    else if (calBtn == "enter") g->checkNumber();
}

bool CalculatorScript::onKeyDown(Key key) {
    const bool mine = (calBtn == "num" && keyDigit(key) == btnNumber) || (calBtn == "clear" && key == Key::Backspace) ||
                      (calBtn == "enter" && key == Key::Enter);
    // Tests the key's own position, so a key covered there by another object leaves the press
    // unhandled.
    const Vec2 at = gameObject()->worldPosition();
    if (!mine || world().hitTest(at) != gameObject()) return false;
    onPointerDown(at);
    return true;
}

void CalculatorScript::dump(nlohmann::json& out) const {
    out = {{"btnNumber", btnNumber}, {"calBtn", calBtn}, {"currenctgame", currenctgame}};
}
