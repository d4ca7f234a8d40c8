#include "games/choice/PartOfSpeech1.h"

#include <cctype>

#include "engine/Log.h"
#include "engine/Random.h"

const ContentTable& PartOfSpeech1::table() {
    static const ContentTable rows = {
        {"and", "The children ran ", " played in the park.", "Conjunction"},
        {"or", "We are planning to give mom a bag ", " dress as a gift on Mother's Day.", "Conjunction"},
        {"because", "My father stayed at home ", " he was too sick to work.", "Conjunction"},
        {"but", "I like the red flowers, ", " I like the white ones more.", "Conjunction"},
        {"so", "It was rainy outside, ", " Liam stayed inside the house.", "Conjunction"},
        {"across", "His best friend lives ", " the street.", "Preposition"},
        {"against", "The boy was so tired that he leaned ", " the wall and rested.", "Preposition"},
        {"along", "She found these beautiful shells ", " the shore.", "Preposition"},
        {"underneath", "John hid his toys ", " his bed.", "Preposition"},
        {"his", "Isaac finished ", " homework early and went to bed.", "Pronoun"},
        {"Our", "", " family goes to church together every Sunday.", "Pronoun"},
        {"its", "The tree looks bare without ", " branches.", "Pronoun"},
    };
    return rows;
}

const std::array<PartOfSpeech1::Choices, 3>& PartOfSpeech1::choices() {
    static const std::array<Choices, 3> list = {{
        {"Conjunction", {"Conjunction", "Preposition", "Pronoun"}, {0, 1, 2}},
        {"Preposition", {"Preposition", "Conjunction", "Pronoun"}, {1, 0, 2}},
        {"Pronoun", {"Pronoun", "Preposition", "Conjunction"}, {2, 1, 0}},
    }};
    return list;
}

const PartOfSpeech1::Choices& PartOfSpeech1::choicesFor(const std::string& partOfSpeech) {
    for (const Choices& c : choices())
        if (partOfSpeech == c.partOfSpeech) return c;
    Log::line("PartOfSpeech1: unknown part of speech " + partOfSpeech);
    return choices()[0];
}

ChoiceValues PartOfSpeech1::values() const {
    ChoiceValues v;
    v.title = "PARTS OF SPEECH";
    v.instruction = "Identify if the word in capital letters in a Pronoun, Preposition, or Conjuction.";
    v.voiceKey = "PartOfSpeech1";
    v.clip = "parts-of-speech";
    v.currentGame = "partsfspeech1";
    v.layout = {{-0.36f, -1.18f}, {3.84f, -1.18f}, {1.75f, -2.61f}};
    v.shownRowCount = 0;  // the labels are the three parts of speech, not rows
    v.wrapInstruction = true;
    v.fitInstruction = true;
    v.wrapQuestion = true;
    return v;
}

// No shown rows: the right answer always stands on slot 0.
void PartOfSpeech1::drawQuestion() {
    questionRow = rowCount() > 0 ? Random::range(0, rowCount() - 1) : 0;
    const Choices& c = choicesFor(cell(questionRow, 3));
    for (size_t i = 0; i < 3; ++i) {
        btnName[i] = c.btnName[i];
        posX[i] = c.posX[i];
    }
    answerSlot = 0;
}

std::string PartOfSpeech1::questionText() const {
    std::string word = cell(questionRow, 0);
    for (char& ch : word) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return cell(questionRow, 1) + word + cell(questionRow, 2);
}

std::string PartOfSpeech1::labelText(int slot) const { return slot >= 0 && slot < 3 ? btnName[size_t(slot)] : ""; }
int PartOfSpeech1::answerNumber(int slot) const { return slot >= 0 && slot < 3 ? posX[size_t(slot)] : -1; }
