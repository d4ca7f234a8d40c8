/*
 * Asks for the word that fills a gap, with wrong words taken from other parts of speech. The
 * sentences sit in table() and the grouping of their words in kinds(); the two are linked only by
 * the spelling of the word. alsoAnswers and acceptShownRows restrict which rows may share the
 * buttons, and labelText hides capitals that would give a position away. A right pick replaces the
 * gap with the word as the table spells it.
 */
#include "games/choice/PartOfSpeech2.h"

#include <cctype>
#include <cstring>

#include "quiz/QuestionManager.h"

const ContentTable& PartOfSpeech2::table() {
    static const ContentTable rows = {
        {"floppy", "The elephant has big, ", " ears."},
        {"chilly", "It is a ", " morning, so put on your warm coat."},
        {"fascinating", "The book about sharks was so ", " that I read it twice."},
        {"milky", "Grandpa likes his coffee sweet and ", "."},
        {"wooden", "We sat on a ", " bench in the park."},
        {"always", "I ", " brush my teeth before I go to bed."},
        {"gracefully", "The swan glided ", " across the lake."},
        {"first", "Lily came ", " in the running race and won a medal."},
        {"away", "The frightened rabbit ran ", " from the fox."},
        {"patiently", "We waited ", " in line for our turn on the slide."},
        {"and", "The children ran ", " played in the park."},
        {"or", "We are planning to give Mom a bag ", " a dress for Mother's Day."},
        {"because", "My father stayed at home ", " he was too sick to work."},
        {"but", "I like the red flowers, ", " I like the white ones more."},
        {"so", "It was rainy outside, ", " Liam stayed inside the house."},
        {"Oops", "", "! She spilled the milk."},
        {"Ouch", "", "! I bumped my knee on the table."},
        {"Oh well", "I missed the ball. ", "! I will try again."},
        {"Wow", "", "! Look at that big rainbow."},
        {"Whoa", "", "! That slide is really fast."},
        {"morning", "What a lovely ", "!"},
        {"car", "Dad washed the ", " before our long trip."},
        {"across", "His best friend lives ", " the street."},
        {"against", "The boy was so tired that he leaned ", " the wall and rested."},
        {"along", "She found these beautiful shells ", " the shore."},
        {"underneath", "John hid his toys ", " his bed."},
        {"his", "Isaac put on ", " coat and went outside."},
        {"Our", "", " family goes to church together every Sunday."},
        {"its", "The puppy wagged ", " tail when it saw me."},
    };
    return rows;
}

// The part of speech of each word of the table, as it is used in its sentence.
const std::vector<PartOfSpeech2::Kind>& PartOfSpeech2::kinds() {
    // Words must match column 0 exactly, capitals included: "Our" is found, "our" is not. A new
    // table row needs its word here as well, or alsoAnswers cannot keep words of the same kind
    // away from it.
    static const std::vector<Kind> list = {
        {"adjective", {"floppy", "chilly", "fascinating", "milky", "wooden"}},
        {"adverb", {"always", "gracefully", "first", "away", "patiently"}},
        {"conjunction", {"and", "or", "because", "but", "so"}},
        {"interjection", {"Oops", "Ouch", "Oh well", "Wow", "Whoa"}},
        {"noun", {"morning", "car"}},
        {"preposition", {"across", "against", "along", "underneath"}},
        {"pronoun", {"his", "Our", "its"}},
    };
    return list;
}

// Searches the kinds in order, so a word listed under two of them would count as the first.
std::string PartOfSpeech2::kindOf(const std::string& word) {
    for (auto& kind : kinds())
        for (auto& w : kind.words)
            if (w == word) return kind.name;
    return "";
}

ChoiceValues PartOfSpeech2::values() const {
    ChoiceValues v;
    v.readsChoices = true;
    v.instruction = "Tap the correct answer.";
    v.layout = {{-0.5f, -1.16f}, {3.0f, -1.16f}, {-0.5f, -2.45f}, {3.0f, -2.45f}};
    v.labelColumn = 0;
    v.panelAtEnd = ChoiceValues::Panel::ShowAfterMessage;
    return v;
}

// Two rows may carry the same word; the buttons must not.
bool PartOfSpeech2::acceptShownRows(const int* rows, int count) const {
    // Compares each row's word with the question's and with those of the rows before it, which
    // covers every pair once. The question's own row must not be among rows, since it would match
    // itself and the set would be refused.
    for (int i = 0; i < count; ++i) {
        if (cell(rows[i], 0) == cell(questionRow, 0)) return false;
        for (int j = 0; j < i; ++j)
            if (cell(rows[i], 0) == cell(rows[j], 0)) return false;
    }
    return true;
}

// Most sentences take any word of the same part of speech: the wrong words are of other parts.
bool PartOfSpeech2::alsoAnswers(int question, int row) const {
    const std::string kind = kindOf(cell(question, 0));
    // The empty check keeps two unlisted words from counting as the same kind. For "floppy" the
    // other four adjectives are ruled out, which leaves 24 of the 29 rows.
    return !kind.empty() && kind == kindOf(cell(row, 0));
}

// A word written with a capital only because it starts its sentence is shown in lower case, so
// the capital does not tell which word goes first.
std::string PartOfSpeech2::labelText(int slot) const {
    std::string word = ChoiceGame::labelText(slot);
    // Returning here avoids both indexing shownRows for a slot without a label and touching
    // word[0] of an empty string.
    if (word.empty()) return word;
    const std::string& before = cell(shownRows[size_t(slot)], 1);
    const size_t n = before.size();
    const bool startsSentence = n == 0 || (n >= 2 && before[n - 1] == ' ' && std::strchr(".!?", before[n - 2]));
    if (startsSentence) word[0] = char(std::tolower(static_cast<unsigned char>(word[0])));
    return word;
}

std::string PartOfSpeech2::questionText() const {
    return cell(questionRow, 1) + shownGap(cell(questionRow, 0)) + cell(questionRow, 2);
}

// Uses the table's spelling, not the button's, so "our" on the button becomes "Our family goes to
// church together every Sunday."
void PartOfSpeech2::onRightPick(int) {
    startRoutine(QuestionManager::setQuestionText(world(), cell(questionRow, 1) + cell(questionRow, 0) + cell(questionRow, 2)));
}
