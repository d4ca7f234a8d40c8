#include "quiz/CalculatorScript.h"

#include <nlohmann/json.hpp>

#include "quiz/GameRegistry.h"
#include "quiz/QuizGame.h"

void CalculatorScript::onPointerDown(Vec2) {
    const MiniGame* row = GameRegistry::byKey(currenctgame);
    QuizGame* g = row ? findQuizGame(row->className) : nullptr;
    if (!g) return;
    if (calBtn == "num") g->addTapNum(btnNumber);
    else if (calBtn == "clear") g->clearNumber();
    else if (calBtn == "enter") g->checkNumber();
}

void CalculatorScript::dump(nlohmann::json& out) const {
    out = {{"btnNumber", btnNumber}, {"calBtn", calBtn}, {"currenctgame", currenctgame}};
}
