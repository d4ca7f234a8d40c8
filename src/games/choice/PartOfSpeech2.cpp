/*
 * Runs a fill-the-gap round whose wrong words are checked by text as well as by row. The base
 * class draws questionRow first and then keeps redrawing the button rows until acceptShownRows()
 * agrees. questionText() shows the sentence with underscores, and onRightPick() starts replacing
 * it with the full sentence without a wait of its own.
 */
#include "games/choice/PartOfSpeech2.h"

#include "quiz/QuestionManager.h"

// Text before and after the gap carries its own spaces and punctuation, as the parts are joined
// directly. An empty column 1 puts the word at the start of the sentence, so such words are
// written with a capital.
const ContentTable& PartOfSpeech2::table() {
    static const ContentTable rows = {
        {"floppy", "The elephant's ears are ", "."},
        {"chilly", "It is a ", " morning, so put on your warm coat."},
        {"fascinating", "We watched a ", " show about sharks at the museum."},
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
        {"Oh well", "", ", we will play outside another day."},
        {"Wow", "", "! Look at that big rainbow."},
        {"Whoa", "", "! That slide is really fast."},
        {"morning", "What a lovely ", "!"},
        {"car", "Dad washed the ", " before our long trip."},
        {"across", "His best friend lives ", " the street."},
        {"against", "The boy was so tired that he leaned ", " the wall and rested."},
        {"along", "She found these beautiful shells ", " the shore."},
        {"underneath", "John hid his toys ", " his bed."},
        {"his", "Isaac finished ", " homework early and went to bed."},
        {"Our", "", " family goes to church together every Sunday."},
        {"its", "The tree looks bare without ", " leaves."},
    };
    return rows;
}

ChoiceValues PartOfSpeech2::values() const {
    ChoiceValues v;
    v.instruction = "Tap the correct answer.";
    v.voiceKey = "PartOfSpeech2";
    v.clip = "parts-of-speech";
    v.layout = {{-0.5f, -1.16f}, {3.0f, -1.16f}, {-0.5f, -2.45f}, {3.0f, -2.45f}};
    v.labelColumn = 0;
    v.panelAtEnd = ChoiceValues::Panel::ShowAfterMessage;
    return v;
}

// Two rows may carry the same word; the buttons must not.
bool PartOfSpeech2::acceptShownRows(const int* rows, int count) const {
    // The question's word is checked too, although its row is not among these: placeAnswer() later
    // writes questionRow over one of the slots, and the other three must not repeat it. With j
    // below i each pair is compared once, so four rows take at most 4 + 6 comparisons. The
    // comparison is case-sensitive.
    for (int i = 0; i < count; ++i) {
        if (cell(rows[i], 0) == cell(questionRow, 0)) return false;
        for (int j = 0; j < i; ++j)
            if (cell(rows[i], 0) == cell(rows[j], 0)) return false;
    }
    return true;
}

// gap() counts spaces as well, so "Oh well" becomes seven underscores in one run: "_______, we
// will play outside another day."
std::string PartOfSpeech2::questionText() const {
    return cell(questionRow, 1) + gap(cell(questionRow, 0)) + cell(questionRow, 2);
}

// The slot is not needed here, since burstAtPick keeps its default and the shared steps play the
// burst at the button.
void PartOfSpeech2::onRightPick(int) {
    startRoutine(QuestionManager::setQuestionText(world(), cell(questionRow, 1) + cell(questionRow, 0) + cell(questionRow, 2)));
}
