#pragma once
// What the four number games share: the start of a question (reseed, the question panel hidden,
// a fresh "groupObject", the spoken prompt) and its end (`delayedDestroyObjects`: wait,
// "QUESTIONOVER" with adsPoint, panel back, finishQuestion, destroy, next question).
//
// EquationMatchGame and KeypadGame derive from it; each game gives its end wait (endWait) and any
// extra clean-up (onQuestionEnd).
#include <string>

#include "engine/core/Ref.h"
#include "quiz/QuizGame.h"

class GameDecider;
class Random;

class NumberGame : public QuizGame {
public:
    // Draws `count` values from lo to hi (both included), all different. The whole draw is
    // repeated until no two are equal; after many failed tries (never seen, but a draw loop must
    // end) it finishes by drawing from the values still free. False when the range is too small.
    static bool drawDifferent(Random& random, int* out, int count, int lo, int hi);

protected:
    // Reseeds, hides the panel, replaces any question still up with a fresh "groupObject".
    void beginQuestion();
    // Reads out the prompt, then the instruction as shown and `readAlso`, a part of the question
    // shown outside the text lines.
    void promptAsShown(const std::string& readAlso = "");
    // The panel, hidden while the question runs, comes back just after "QUESTIONOVER".
    PanelAtEnd panelAtEnd() const override { return PanelAtEnd::ShowAfterMessage; }

    // The object behind a ref, unless it is gone or on its way out.
    static GameObject* alive(const Ref<GameObject>& ref);
    // Every collider on the object on or off.
    static void setColliders(GameObject* object, bool on);
};
