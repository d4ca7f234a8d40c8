#pragma once
#include "games/choice/ChoiceGame.h"

// A sentence with a gap; four words; tap the word that fills it. The completed sentence shows at
// the right pick.
class PartOfSpeech2 : public ChoiceGame {
public:
    COMPONENT_NAME(PartOfSpeech2)
    PartOfSpeech2() : ChoiceGame(table()) {}

    // Column 0 the word, 1 the text before the gap, 2 the text after it.
    static const ContentTable& table();
    const ContentTable& sentence = table();

protected:
    ChoiceValues values() const override;
    bool acceptShownRows(const int* rows, int count) const override;
    std::string questionText() const override;
    void onRightPick(int btnNum) override;
};
