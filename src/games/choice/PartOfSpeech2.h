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

    struct Kind {
        const char* name;
        std::vector<const char*> words;
    };
    // Each part of speech with its words of the table.
    static const std::vector<Kind>& kinds();
    // The part of speech of a word of the table; "" for a word it does not know.
    static std::string kindOf(const std::string& word);

    bool alsoAnswers(int question, int row) const override;

protected:
    ChoiceValues values() const override;
    bool acceptShownRows(const int* rows, int count) const override;
    std::string questionText() const override;
    std::string labelText(int slot) const override;
    void onRightPick(int btnNum) override;
};
