#include "quiz/CalculatorScript.h"

#include <nlohmann/json.hpp>

#include "quiz/QuizGame.h"

void CalculatorScript::onPointerDown(Vec2) {
    QuizGame* g = nullptr;
    if (currenctgame == "nextnumbergame") g = findQuizGame("NextNumberGame");
    else if (currenctgame == "multiplication") g = findQuizGame("Multiplication");
    if (!g) return;
    if (calBtn == "num") g->addTapNum(btnNumber);
    else if (calBtn == "clear") g->clearNumber();
    else if (calBtn == "enter") g->checkNumber();
}

void CalculatorScript::dump(nlohmann::json& out) const {
    out = {{"btnNumber", btnNumber}, {"calBtn", calBtn}, {"currenctgame", currenctgame}};
}
