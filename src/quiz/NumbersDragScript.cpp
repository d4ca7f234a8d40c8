#include "quiz/NumbersDragScript.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "quiz/QuizGame.h"

void NumbersDragScript::onPointerDown(Vec2 point) { offset = gameObject()->worldPosition() - point; }

void NumbersDragScript::onPointerDrag(Vec2 point) { gameObject()->setWorldPosition(point + offset); }

void NumbersDragScript::onPointerUp(Vec2 point) {
    gameObject()->setWorldPosition(point + offset);
    if (currentGame == "indecrease")
        if (QuizGame* g = findQuizGame("InDecrease")) g->checkDistanceBtn(btnNum);
}

void NumbersDragScript::dump(nlohmann::json& out) const {
    out = {{"currentGame", currentGame}, {"btnNum", btnNum}};
}
