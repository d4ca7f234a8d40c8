/*
 * Gives number games their shared question start, a draw of different random values and two
 * helpers for objects that may already be gone. beginQuestion clears the old question before it
 * creates the new groupObject. promptAsShown takes the instruction from the text line on screen,
 * so that line must be set before the call.
 */
#include "games/numbers/NumberGame.h"

#include "app/Names.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "quiz/GameDecider.h"
#include "quiz/QuestionAnswerAudio.h"
#include "quiz/QuestionManager.h"

GameObject* NumberGame::alive(const Ref<GameObject>& ref) {
    GameObject* o = ref.get();
    return o && !o->destroyed() ? o : nullptr;
}

void NumberGame::setColliders(GameObject* object, bool on) {
    if (!object) return;
    for (auto& c : object->components())
        if (auto* collider = dynamic_cast<Collider*>(c.get())) collider->enabled = on;
}

bool NumberGame::drawDifferent(Random& random, int* out, int count, int lo, int hi) {
    if (count <= 0) return true;
    // More values than the range holds can't all differ, and the fallback below would search for a
    // free value without end.
    if (hi - lo + 1 < count) return false;
    constexpr int kTries = 1000;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        for (int i = 0; i < count; ++i) out[i] = random.range(lo, hi);
        bool different = true;
        for (int i = 0; i < count && different; ++i)
            for (int j = 0; j < i && different; ++j) different = out[i] != out[j];
        if (different) return true;
    }
    // With lo 1, hi 5 and 2 and 4 already taken, k is drawn from 0 to 2; k = 1 passes 1, skips 2
    // and stops at 3.
    for (int i = 0; i < count; ++i) {
        // The k-th value not taken yet, k drawn over what is left.
        int k = random.range(0, hi - lo - i);
        int v = lo;
        for (;; ++v) {
            bool taken = false;
            for (int j = 0; j < i; ++j) taken = taken || out[j] == v;
            if (!taken && k-- == 0) break;
        }
        out[i] = v;
    }
    return true;
}

void NumberGame::beginQuestion() {
    if (!gameDecider) gameDecider = get<GameDecider>();
    replaceQuestion();
    world().random().seedFromClock();
    setPanelShown(false);
    groupObject = world().create(Obj::GroupObject);
}

void NumberGame::promptAsShown(const std::string& readAlso) {
    Text* instruction = QuestionManager::instructionLine(world());
    playPrompt(instruction ? instruction->text : "", readAlso);
}
