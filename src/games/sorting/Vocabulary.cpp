#include "games/sorting/Vocabulary.h"

#include <cctype>
#include <cstring>

#include "engine/core/World.h"
#include "games/sorting/VocabularyContent.h"

namespace {
// Rows 1.25 apart: room for a finger-high touch area around each word's button.
const Vec2 kButtonAt[Vocabulary::kItems] = {
    {-1.06f, -1.17f}, {1.59f, -1.17f}, {4.24f, -1.17f}, {-1.06f, -2.42f}, {1.59f, -2.42f}, {4.24f, -2.42f},
};

bool isWordOf(int row, const char* word) {
    for (int column = 1; column <= 3; ++column)
        if (std::strcmp(kVocabularyRows[row][size_t(column)], word) == 0) return true;
    return false;
}

// Whether `word` can be spelt with the letters of `big`, each letter used at most as often as it
// stands there ("Late" hides in "beautiful").
bool hidesIn(const char* word, const char* big) {
    int letters[26] = {};
    for (const char* c = big; *c; ++c)
        if (std::isalpha(static_cast<unsigned char>(*c))) ++letters[std::tolower(static_cast<unsigned char>(*c)) - 'a'];
    for (const char* c = word; *c; ++c) {
        if (!std::isalpha(static_cast<unsigned char>(*c))) continue;
        if (--letters[std::tolower(static_cast<unsigned char>(*c)) - 'a'] < 0) return false;
    }
    return true;
}
}  // namespace

Vocabulary::Vocabulary() : SortingGame("Vocabulary") {}

std::string Vocabulary::rowKey(int row) const {
    return row >= 0 && row < kVocabularyRowCount ? OnQuestionText + " " + kVocabularyRows[row][0] : "";
}

SortingQuestion Vocabulary::drawQuestion() {
    SortingQuestion q;
    q.title = OnGameTitle;
    q.instruction = OnQuestionText;
    q.readsLabels = true;
    questionRow = drawRowNotLast(kVocabularyRowCount);
    q.questionLine = kVocabularyRows[questionRow][0];
    ranAnswer = {};
    pickNumAnswer = {};
    rowNum.fill(1);

    // Wrong buttons show the first short word of other rows, none of them a word of the asked row
    // and none that could be spelt from the big word: a child who finds one has not been wrong.
    const char* big = kVocabularyRows[questionRow][0];
    std::vector<int> others;
    for (int row = 0; row < kVocabularyRowCount; ++row) {
        const char* word = kVocabularyRows[row][1];
        if (row != questionRow && !isWordOf(questionRow, word) && !hidesIn(word, big)) others.push_back(row);
    }
    std::vector<int> wrong = pickDistinct(world().random(), others, kItems);
    std::vector<int> places = pickDistinct(world().random(), numbersFrom(0, kItems - 1), 3);
    if (wrong.size() < size_t(kItems)) return q;

    for (int i = 0; i < kItems; ++i) ranAnswer[size_t(i)] = wrong[size_t(i)];
    for (size_t k = 0; k < places.size(); ++k) {
        placeRandom[k] = places[k];
        ranAnswer[size_t(places[k])] = questionRow;
        rowNum[size_t(places[k])] = int(k) + 1;
        pickNumAnswer[size_t(places[k])] = 1;
    }
    q.itemCount = kItems;
    q.totalAnswer = 3;
    for (int i = 0; i < kItems; ++i) {
        q.position[size_t(i)] = kButtonAt[i];
        q.label[size_t(i)] = kVocabularyRows[ranAnswer[size_t(i)]][size_t(rowNum[size_t(i)])];
        q.answer[size_t(i)] = pickNumAnswer[size_t(i)];
    }
    return q;
}
