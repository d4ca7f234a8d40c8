#pragma once
#include <array>
#include <string>

#include "games/sorting/SortingGame.h"

// Vocabulary: a long word on the question line, six short words on buttons; the child taps the
// three made from the long word's letters.
class Vocabulary : public SortingGame {
public:
    COMPONENT_NAME(Vocabulary)
    static constexpr int kItems = 6;
    Vocabulary();
    SortingQuestion drawQuestion() override;

    // Scene values: the title and the instruction of every question.
    std::string OnGameTitle;
    std::string OnQuestionText;

    // This question, by button.
    int questionRow = 0;
    std::array<int, kItems> ranAnswer{};      // table row shown on each button
    std::array<int, kItems> rowNum{};         // its column, 1 to 3
    std::array<int, kItems> pickNumAnswer{};  // 1 where the button is right
    std::array<int, 3> placeRandom{};         // the buttons of the three right words

protected:
    // A row as the record keys its question: the instruction and the big word.
    std::string rowKey(int row) const override;
};
