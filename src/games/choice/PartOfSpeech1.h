#pragma once
#include <array>

#include "games/choice/ChoiceGame.h"

// A sentence with one word in capitals; three buttons, "Conjunction", "Preposition", "Pronoun";
// tap the part of speech of that word. The right one is always on the first button.
class PartOfSpeech1 : public ChoiceGame {
public:
    COMPONENT_NAME(PartOfSpeech1)
    PartOfSpeech1() : ChoiceGame(table()) {}

    // Column 0 the word, 1 the text before it, 2 the text after it, 3 its part of speech.
    static const ContentTable& table();
    const ContentTable& sentence = table();

    // Each part of speech has a fixed answer number; the slots of a question list the row's own
    // first, the others after it in a fixed order.
    struct Choices {
        const char* partOfSpeech;
        std::array<const char*, 3> btnName;  // labels of slots 0, 1, 2
        std::array<int, 3> posX;             // answer numbers of slots 0, 1, 2
    };
    static const std::array<Choices, 3>& choices();
    // The choices for a part-of-speech name; those of "Conjunction" for a name it does not know.
    static const Choices& choicesFor(const std::string& partOfSpeech);

    std::array<std::string, 3> btnName{"Conjunction", "Preposition", "Pronoun"};
    std::array<int, 3> posX{0, 1, 2};

protected:
    ChoiceValues values() const override;
    void drawQuestion() override;
    std::string questionText() const override;
    std::string labelText(int slot) const override;
    int answerNumber(int slot) const override;
};
