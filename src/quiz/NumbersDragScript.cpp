/*
 * Moves a number with the pointer and, on release, hands its btnNum to the game found through its
 * key.
 */
#include "quiz/NumbersDragScript.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "quiz/GameRegistry.h"
#include "quiz/QuizGame.h"

void NumbersDragScript::onPointerDown(Vec2 point) {
    // Caught while it floats home, it stays in the hand.
    world().tweens().kill(gameObject());
    // Keeps the grip point, so the number doesn't jump to the finger: at (5, 2) pressed at (4, 2),
    // the offset is (1, 0).
    offset = gameObject()->worldPosition() - point;
}

void NumbersDragScript::onPointerDrag(Vec2 point) { gameObject()->setWorldPosition(point + offset); }

void NumbersDragScript::onPointerUp(Vec2 point) {
    gameObject()->setWorldPosition(point + offset);
    if (const MiniGame* row = GameRegistry::byKey(currentGame))
        if (QuizGame* g = findQuizGame(world(), row->className)) g->checkDistanceBtn(btnNum);
}

void NumbersDragScript::dump(nlohmann::json& out) const {
    out = {{"currentGame", currentGame}, {"btnNum", btnNum}};
}
