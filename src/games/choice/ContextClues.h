#pragma once
#include "games/choice/ChoiceGame.h"

// A sentence with one word left out as underscores; four words; tap the one that completes it.
// The completed sentence and the burst come 3 s after the right pick.
class ContextClues : public ChoiceGame {
public:
    COMPONENT_NAME(ContextClues)
    ContextClues() : ChoiceGame(table()) {}

    // Column 0 the word, 1 the text before the gap, 2 the text after it.
    static const ContentTable& table();
    const ContentTable& sentence = table();

    Routine showAnswer(int num);
    bool alsoAnswers(int question, int row) const override;

protected:
    ChoiceValues values() const override;
    std::string questionText() const override;
    void onRightPick(int btnNum) override;
};
