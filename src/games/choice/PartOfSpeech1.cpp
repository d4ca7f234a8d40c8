/*
 * Asks for the part of speech of a capitalized word in a sentence, with the same three labels on
 * the buttons each time. drawQuestion picks a row, shuffles the labels and records which slot
 * holds the right one; labelText and answerNumber then read that stored order. A part of speech is
 * handled as its index in partsOfSpeech(), which ties the table's column 3 to the buttons.
 */
#include "games/choice/PartOfSpeech1.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"

const ContentTable& PartOfSpeech1::table() {
    static const ContentTable rows = {
        {"and", "The children ran ", " played in the park.", "Conjunction"},
        {"or", "We are planning to give Mom a bag ", " a dress for Mother's Day.", "Conjunction"},
        {"because", "My father stayed at home ", " he was too sick to work.", "Conjunction"},
        {"but", "I like the red flowers, ", " I like the white ones more.", "Conjunction"},
        {"so", "It was rainy outside, ", " Liam stayed inside the house.", "Conjunction"},
        {"across", "His best friend lives ", " the street.", "Preposition"},
        {"against", "The boy was so tired that he leaned ", " the wall and rested.", "Preposition"},
        {"along", "She found these beautiful shells ", " the shore.", "Preposition"},
        {"underneath", "John hid his toys ", " his bed.", "Preposition"},
        {"his", "Isaac put on ", " coat and went outside.", "Pronoun"},
        {"Our", "", " family goes to church together every Sunday.", "Pronoun"},
        {"its", "The puppy wagged ", " tail when it saw me.", "Pronoun"},
    };
    return rows;
}

const std::array<const char*, 3>& PartOfSpeech1::partsOfSpeech() {
    static const std::array<const char*, 3> names = {"Conjunction", "Preposition", "Pronoun"};
    return names;
}

// The match is exact, capitals included, so column 3 must be spelled as in partsOfSpeech().
int PartOfSpeech1::answerNumberOf(const std::string& partOfSpeech) {
    for (size_t i = 0; i < partsOfSpeech().size(); ++i)
        if (partOfSpeech == partsOfSpeech()[i]) return int(i);
    return -1;
}

ChoiceValues PartOfSpeech1::values() const {
    ChoiceValues v;
    v.readsChoices = true;
    v.instruction = "Is the word in capitals a pronoun, a preposition or a conjunction?";
    v.layout = {{-0.36f, -1.18f}, {3.84f, -1.18f}, {1.75f, -2.61f}};
    v.shownRowCount = 0;  // the labels are the three parts of speech, not rows
    v.wrapInstruction = true;
    v.fitInstruction = true;
    return v;
}

// No shown rows: the labels are the three parts of speech, in a fresh order every question.
void PartOfSpeech1::drawQuestion() {
    // A negative draw is turned into row 0.
    questionRow = std::max(drawRowNotLast(rowCount()), 0);
    std::array<int, 3> order{0, 1, 2};
    // Shuffles from the end: each entry swaps with one at or before it. For all six orders to be
    // possible, range(0, i) must be able to return i itself.
    for (int i = 2; i > 0; --i) std::swap(order[size_t(i)], order[size_t(world().random().range(0, i))]);
    int answer = answerNumberOf(cell(questionRow, 3));
    if (answer < 0) {
        Log::line("PartOfSpeech1: unknown part of speech " + cell(questionRow, 3));
        // Falling back to 0 ensures that the loop below finds a matching slot and sets answerSlot
        // for this question.
        answer = 0;
    }
    // With order {2, 0, 1} and the word "across" (answer 1), the labels read Pronoun, Conjunction,
    // Preposition and answerSlot becomes 2.
    for (size_t i = 0; i < 3; ++i) {
        btnName[i] = partsOfSpeech()[size_t(order[i])];
        posX[i] = order[i];
        if (order[i] == answer) answerSlot = int(i);
    }
}

std::string PartOfSpeech1::questionText() const {
    std::string word = cell(questionRow, 0);
    // The cast is needed because toupper is undefined for negative char values.
    for (char& ch : word) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return cell(questionRow, 1) + word + cell(questionRow, 2);
}

std::string PartOfSpeech1::labelText(int slot) const { return slot >= 0 && slot < 3 ? btnName[size_t(slot)] : ""; }
int PartOfSpeech1::answerNumber(int slot) const { return slot >= 0 && slot < 3 ? posX[size_t(slot)] : -1; }
