/*
 * Tells a tap from a long press and acts on one of them. Pointer down starts a timer that update
 * advances; if it reaches kLongPress the label is spoken, otherwise pointer up compares the
 * button's number with the one in AnswerVars and reports to the game. The flags held_ and said_
 * carry the state of the press between these calls.
 */
#include "quiz/NewTouch.h"

#include <nlohmann/json.hpp>

#include "app/AudioFx.h"
#include "app/Names.h"
#include "engine/ui/Collider.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "quiz/AnswerVars.h"
#include "quiz/GameRegistry.h"
#include "quiz/QuestionAnswerAudio.h"
#include "quiz/QuizGame.h"
#include "speech/ReadingNormalizer.h"

const char* NewTouch::routeFor(const std::string& key) {
    const MiniGame* g = GameRegistry::byKey(key);
    return g ? g->className : nullptr;
}

void NewTouch::start() { resolve(); }

void NewTouch::resolve() {
    if (resolved_) return;
    // Set before the lookups, so they run once even when one finds nothing.
    resolved_ = true;
    gameManager = Names::need(world(), Obj::GameManager);
    if (auto* gm = gameManager.get()) answerVars2 = gm->get<AnswerVars>();
    if (const char* game = routeFor(currentGame)) game_ = findQuizGame(world(), game);
}

void NewTouch::onPointerDown(Vec2) {
    held_ = true;
    said_ = false;
    heldFor_ = 0;
}

void NewTouch::update(float dt) {
    if (!held_ || said_) return;
    heldFor_ += dt;
    if (heldFor_ >= kLongPress) {
        // Stops a second reading and makes the release answer nothing. With frames of 0.25 s,
        // heldFor_ goes 0.25, 0.5, 0.75 and the word comes on the third.
        said_ = true;
        sayLabel();
    }
}

void NewTouch::onPointerUp(Vec2) {
    if (!held_) return;
    held_ = false;
    if (!said_) answer();
}

void NewTouch::sayLabel() {
    for (GameObject* child : gameObject()->children())
        if (auto* label = child->get<Text>()) {
            QuestionAnswerAudio::say(world(), ReadingNormalizer::spoken(label->text));
            return;
        }
}

void NewTouch::answer() {
    // Lock first, so one press is never taken twice.
    for (auto& c : gameObject()->components())
        if (auto* col = dynamic_cast<Collider*>(c.get())) col->enabled = false;
    // Does nothing after start; needed if a press is answered before it.
    resolve();
    // answerVars2 is a plain pointer into the manager, so it is dropped once the Ref is empty.
    if (!gameManager.get()) answerVars2 = nullptr;
    correctAnswer = answerVars2 ? answerVars2->correctAnswer : 0;
    Log::line(std::to_string(answerNumber) + " " + std::to_string(correctAnswer));
    if (answerNumber == correctAnswer) {
        if (game_) game_->correctPick(numberBtn);
        AudioFx::playCorrectAudio(world());
    } else {
        AudioFx::playWrongAudio(world());
        if (game_) game_->wrongPick(numberBtn);
    }
}

void NewTouch::dump(nlohmann::json& out) const {
    out = {{"answerNumber", answerNumber}, {"numberBtn", numberBtn}, {"currentGame", currentGame},
           {"correctAnswer", correctAnswer}};
}
