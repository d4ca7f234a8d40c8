#pragma once
#include "games/choice/ChoiceGame.h"

// A sentence; four tense names; tap the tense of the sentence. One row of each tense is drawn and
// the question is the sentence that lands on the answer slot.
class Tenses : public ChoiceGame {
public:
    COMPONENT_NAME(Tenses)
    Tenses() : ChoiceGame(table()) {}

    // Column 0 a sentence, 1 its tense in capitals; six tenses, ten sentences each.
    static const ContentTable& table();
    const ContentTable& stringAnimals = table();

protected:
    ChoiceValues values() const override;
    void drawQuestion() override;
    bool acceptShownRows(const int* rows, int count) const override;
    void placeAnswer() override;
    std::string questionText() const override;
    // A sentence, as the record keys its question.
    std::string rowKey(int row) const override;

private:
    int scheduled_ = -1;  // the sentence the practice schedule chose, while the rows are drawn
};
