#pragma once
#include "games/choice/ChoiceGame.h"

// A definition; four words; tap the word it defines.
class DictionaryGame : public ChoiceGame {
public:
    COMPONENT_NAME(DictionaryGame)
    DictionaryGame() : ChoiceGame(table()) {}

    // Column 0 the word, 1 its definition.
    static const ContentTable& table();
    const ContentTable& sentence = table();

    bool alsoAnswers(int question, int row) const override;

protected:
    ChoiceValues values() const override;
    std::string questionText() const override;
};
