#pragma once
#include <array>

#include "games/choice/ChoiceGame.h"

// A sentence with one word in capitals; three buttons, "Conjunction", "Preposition", "Pronoun";
// tap the part of speech of that word. Every question shuffles the three labels over the three
// buttons, so where the right one stands tells nothing.
class PartOfSpeech1 : public ChoiceGame {
public:
    COMPONENT_NAME(PartOfSpeech1)
    PartOfSpeech1() : ChoiceGame(table()) {}

    // Column 0 the word, 1 the text before it, 2 the text after it, 3 its part of speech.
    static const ContentTable& table();
    const ContentTable& sentence = table();

    // The three parts of speech; each one's answer number is its place in this list.
    static const std::array<const char*, 3>& partsOfSpeech();
    // The answer number of a part-of-speech name; -1 for a name it does not know.
    static int answerNumberOf(const std::string& partOfSpeech);

    std::array<std::string, 3> btnName{"Conjunction", "Preposition", "Pronoun"};  // label of each slot
    std::array<int, 3> posX{0, 1, 2};  // answer number of each slot: its label's

protected:
    ChoiceValues values() const override;
    void drawQuestion() override;
    std::string questionText() const override;
    std::string labelText(int slot) const override;
    int answerNumber(int slot) const override;
};
