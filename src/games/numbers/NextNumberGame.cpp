/*
 * Shows three numbers of an evenly stepped sequence and waits for the fourth to be typed on the
 * inherited keypad. SetupQuestion() builds the keypad and boxes, draws the start, direction and
 * step, and hands them to showSequence(), which fills numList and the labels. The fourth number is
 * in its label from the start, only transparent, and checkNumber() compares the typed number with
 * numList[3]. A wrong answer clears the screen for another try; a right one sets answered_,
 * reveals the number and starts the end of the question.
 */
#include "games/numbers/NextNumberGame.h"

#include <nlohmann/json.hpp>

#include "app/AudioFx.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "quiz/GameDecider.h"
#include "quiz/ParticleManager.h"
#include "quiz/QuestionAnswerAudio.h"
#include "quiz/QuestionManager.h"
#include "quiz/ScoreManager.h"

namespace {
Text* textOf(const Ref<GameObject>& o) { return o.get() ? o.get()->get<Text>() : nullptr; }
Sprite* spriteOf(const Ref<GameObject>& o) { return o.get() ? o.get()->get<Sprite>() : nullptr; }
}  // namespace

NextNumberGame::NextNumberGame() : KeypadGame({3.64f, 1.45f}) {}

// Only the parity of direction matters. From 30 with step 9, direction 4 gives 30, 21, 12, 3 and
// direction 3 gives 30, 39, 48, 57.
std::array<int, NextNumberGame::kNumbers> NextNumberGame::sequence(int first, int direction, int step) {
    const int delta = direction % 2 == 0 ? -step : step;
    std::array<int, kNumbers> numbers{};
    for (int i = 0; i < kNumbers; ++i) numbers[size_t(i)] = first + i * delta;
    return numbers;
}

void NextNumberGame::SetupQuestion() {
    beginQuestion();
    numLimit = 0;
    answered_ = false;
    QuestionManager::setInstructionText(world(), "What number should come next?");
    QuestionManager::setTitleText(world(), familyTitle());
    buildKeypad();

    World::BuildScope scope(world());
    displayObj = displayObjtext = {};
    for (int i = 0; i < kNumbers; ++i) {
        const Vec2 at{kBoxX[i], kBoxY};
        GameObject* box = world().instantiate(btnPrefab, at);
        // A box that cannot be made leaves its references empty; the later steps check for that,
        // and the sequence itself is still complete in numList.
        if (!box) continue;
        box->setParent(groupObject.get());
        displayObj[size_t(i)] = box;
        if (GameObject* label = world().instantiate(textprefab, at)) {
            label->setParent(box);
            displayObjtext[size_t(i)] = label;
        }
    }
    const Range& r = kLadder[ladderStep()];
    const int first = world().random().range(r.firstLo, r.firstHi);
    const int direction = world().random().range(0, 5);
    const int step = world().random().range(r.stepLo, r.stepHi);
    // Needs the boxes above, since it writes into their labels, and has to come before the prompt,
    // which reads numList.
    showSequence(first, direction, step);
    // The sequence in its own order, the hidden number as a gap.
    promptAsShown(std::to_string(numList[0]) + ", " + std::to_string(numList[1]) + ", " +
                              std::to_string(numList[2]) + ", ___");
}

void NextNumberGame::showSequence(int first, int direction, int step) {
    topNum = first;
    numList = sequence(first, direction, step);
    for (int i = 0; i < kNumbers; ++i) {
        if (Text* t = textOf(displayObjtext[size_t(i)])) {
            t->text = std::to_string(numList[size_t(i)]);
            t->color = textcolor;
        }
    }
    // The fourth number is there but unseen until it is answered.
    tempColor = textcolor;
    // Only the alpha changes, so tempColor, saved just before, is enough to bring the number back.
    // The label's order of 3 stays above its box's, which is 1 here and 2 once answered.
    if (Text* t = textOf(displayObjtext[3])) {
        t->color.a = 0;
        t->order = 3;
    }
    if (Sprite* s = spriteOf(displayObj[3])) s->order = 1;
}

void NextNumberGame::checkNumber() {
    if (answered_) return;
    // Reported before the wrong branch clears the screen, so the report carries what was really
    // typed.
    reportAnswer(std::to_string(numList[0]) + ", " + std::to_string(numList[1]) + ", " + std::to_string(numList[2]) + ", ?",
                 screenText(), typedNumber() == numList[3]);
    if (typedNumber() != numList[3]) {
        clearNumber();
        if (gameDecider) gameDecider->characterNo();
        QuestionAnswerAudio::playNegativeAudio(world());
        AudioFx::playWrongAudio(world());
        return;
    }
    // Set before the celebration starts, so another Enter returns at the top and the question is
    // not counted twice.
    answered_ = true;
    if (GameObject* box = alive(displayObj[3])) {
        // The resting scale is kept because the second tween has to return to it. A box at scale
        // 0.5 grows to 1.0 during the first second; the delay then holds the shrink back until
        // that is done, and it is at 0.5 again after two seconds.
        const Vec2 own = box->scale;
        if (Text* t = textOf(displayObjtext[3])) {
            t->color = tempColor;
            t->order = 3;
        }
        if (Sprite* s = box->get<Sprite>()) s->order = 2;
        ParticleManager::playParticle(world(), "blast", box->worldPosition());
        world().tweens().scale(box, {own.x * 2, own.y * 2}, 1.0f);
        world().tweens().scale(box, own, 1.0f, {.delay = 1.0f, .onComplete = {}});
    }
    lockKeypad();
    if (gameDecider) gameDecider->characterYes();
    QuestionAnswerAudio::playPositiveAudio(world());
    if (auto* score = ScoreManager::Instance(world())) score->increaseQuestionNumber();
    startRoutine(delayedDestroyObjects());
    AudioFx::playCorrectAudio(world());
    // The typed number stays on the screen.
}

void NextNumberGame::dump(nlohmann::json& out) const {
    out = {{"topNum", topNum}, {"numList", numList}, {"numLimit", numLimit}, {"screen", screenText()},
           {"adsPoint", adsPoint}};
}
