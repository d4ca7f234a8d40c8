/*
 * Supplies sentences with their tenses and bends the base class's draw so that six rows of six
 * different tenses are picked, four of which are shown. acceptShownRows() turns down a set with a
 * repeated tense, and placeAnswer() then makes the row on the answer slot the question. Free play
 * and practice share this path; scheduled_ tells them apart, being 0 or more only while practice
 * rows are drawn. Buttons show column 1 and the question shows column 0 of the same row.
 */
#include "games/choice/Tenses.h"

#include <utility>

// The rows are a function-local static, built on the first call, so the constructor can pass them
// to the base class and stringAnimals can refer to them for good. Tenses are compared as exact
// text: a misspelt one would count as a seventh tense and could stand beside its correct twin.
const ContentTable& Tenses::table() {
    static const ContentTable rows = {
        {"My brother took the dog for a walk.", "PAST SIMPLE"},
        {"We visited the zoo last Saturday.", "PAST SIMPLE"},
        {"The cat jumped over the fence.", "PAST SIMPLE"},
        {"Grandma baked a chocolate cake yesterday.", "PAST SIMPLE"},
        {"I found a shiny shell on the beach.", "PAST SIMPLE"},
        {"The children sang a song for their teacher.", "PAST SIMPLE"},
        {"Dad fixed my bike last night.", "PAST SIMPLE"},
        {"Did you finish your homework?", "PAST SIMPLE"},
        {"The rain stopped after lunch.", "PAST SIMPLE"},
        {"Maria wrote a letter to her best friend.", "PAST SIMPLE"},

        {"The school bus arrives at 6 a.m.", "PRESENT SIMPLE"},
        {"My sister plays the piano every day.", "PRESENT SIMPLE"},
        {"The sun rises in the east.", "PRESENT SIMPLE"},
        {"We eat breakfast at seven o'clock.", "PRESENT SIMPLE"},
        {"Cats like to sleep in the sun.", "PRESENT SIMPLE"},
        {"Does your father drive a truck?", "PRESENT SIMPLE"},
        {"I walk to school with my friends.", "PRESENT SIMPLE"},
        {"The library opens at nine in the morning.", "PRESENT SIMPLE"},
        {"Birds build their nests in spring.", "PRESENT SIMPLE"},
        {"Tom brushes his teeth after every meal.", "PRESENT SIMPLE"},

        {"My grandparents will be very happy to hear the good news.", "FUTURE SIMPLE"},
        {"We will go to the beach next summer.", "FUTURE SIMPLE"},
        {"It will rain tomorrow afternoon.", "FUTURE SIMPLE"},
        {"I will help you carry the books.", "FUTURE SIMPLE"},
        {"Will you come to my birthday party?", "FUTURE SIMPLE"},
        {"The baby will sleep after her bath.", "FUTURE SIMPLE"},
        {"Our class will plant a tree on Friday.", "FUTURE SIMPLE"},
        {"Mom will cook pasta for dinner tonight.", "FUTURE SIMPLE"},
        {"The train will leave at noon.", "FUTURE SIMPLE"},
        {"They will win the game next week.", "FUTURE SIMPLE"},

        {"I am singing a lullaby to my baby sister.", "PRESENT CONTINUOUS"},
        {"The children are playing in the garden.", "PRESENT CONTINUOUS"},
        {"Dad is reading the newspaper right now.", "PRESENT CONTINUOUS"},
        {"We are making a card for Mother's Day.", "PRESENT CONTINUOUS"},
        {"Are you watching the cartoon?", "PRESENT CONTINUOUS"},
        {"The dog is chasing its tail.", "PRESENT CONTINUOUS"},
        {"It is snowing outside at the moment.", "PRESENT CONTINUOUS"},
        {"My friends are waiting for me at the gate.", "PRESENT CONTINUOUS"},
        {"She is drawing a picture of a horse.", "PRESENT CONTINUOUS"},
        {"The boys are building a sandcastle.", "PRESENT CONTINUOUS"},

        {"The janitor was cleaning the stage when you came.", "PAST CONTINUOUS"},
        {"We were eating dinner when the phone rang.", "PAST CONTINUOUS"},
        {"The birds were singing early this morning.", "PAST CONTINUOUS"},
        {"I was doing my homework at eight o'clock last night.", "PAST CONTINUOUS"},
        {"Were you sleeping when I called?", "PAST CONTINUOUS"},
        {"It was raining all day yesterday.", "PAST CONTINUOUS"},
        {"The children were laughing at the funny clown.", "PAST CONTINUOUS"},
        {"Mom was baking cookies while we played.", "PAST CONTINUOUS"},
        {"The baby was crying when we got home.", "PAST CONTINUOUS"},
        {"They were swimming in the lake last Sunday.", "PAST CONTINUOUS"},

        {"I have been in the clinic since this morning.", "PRESENT PERFECT"},
        {"She has finished her lunch.", "PRESENT PERFECT"},
        {"We have lived in this town for five years.", "PRESENT PERFECT"},
        {"Have you ever seen a real elephant?", "PRESENT PERFECT"},
        {"The kitten has drunk all of its milk.", "PRESENT PERFECT"},
        {"My parents have bought a new car.", "PRESENT PERFECT"},
        {"I have read this book three times.", "PRESENT PERFECT"},
        {"Tom has lost his red pencil.", "PRESENT PERFECT"},
        {"They have just arrived at the airport.", "PRESENT PERFECT"},
        {"Our teacher has already marked our tests.", "PRESENT PERFECT"},
    };
    return rows;
}

ChoiceValues Tenses::values() const {
    ChoiceValues v;
    v.readsChoices = true;
    v.instruction = "Identify the tense of this sentence or question.";
    // Columns 4.8 apart: the buttons are wide enough for "PRESENT CONTINUOUS" in letters a child
    // reads on a phone.
    v.layout = {{-0.75f, -1.12f}, {4.05f, -1.12f}, {-0.75f, -2.51f}, {4.05f, -2.51f}};
    // Only the tense goes on a button; its sentence would give nothing to choose by.
    v.labelColumn = 1;
    v.shownRowCount = 6;  // one row of each tense; the last two are drawn and not shown
    v.drawsQuestionRow = false;
    v.encourageOnWrong = false;
    return v;
}

// Six rows of six different tenses: exactly one of each.
bool Tenses::acceptShownRows(const int* rows, int count) const {
    // Each pair is compared once. Of all sets of six different rows out of sixty, only about one
    // in fifty passes (10^6 of 50,063,860), so whoever draws blindly must be ready to try many
    // times.
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < i; ++j)
            if (cell(rows[i], 1) == cell(rows[j], 1)) return false;
    return true;
}

// Free play draws no question row of its own: the question is the sentence that lands on the
// answer slot. In practice the schedule chooses the sentence and the rows are drawn round it.
void Tenses::drawQuestion() {
    if (!practising()) {
        ChoiceGame::drawQuestion();
        return;
    }
    // placeAnswer() reads scheduled_, so it is set before the rows are drawn and cleared
    // afterwards; left set, it would force the same sentence into a later free-play question.
    scheduled_ = drawRowNotLast(rowCount());
    // No question stands until placeAnswer() takes it from the answer slot.
    questionRow = -1;
    drawShownRowsAndSlot();
    scheduled_ = -1;
}

void Tenses::placeAnswer() {
    // shownRows has kMaxButtons entries, so a slot outside them leaves the question unset.
    if (answerSlot < 0 || answerSlot >= kMaxButtons) return;
    if (scheduled_ >= 0) {
        // The shown row of the chosen sentence's tense moves to the answer slot and gives way to
        // the sentence, so one row of each tense stays.
        const int shown = settings().shownRowCount;
        // The search covers all six rows, as the tense may sit on one of the two that are not
        // shown. With rows {3, 14, 27, 35, 48, 52}, answer slot 1 and sentence 41, row 48 has the
        // same tense; the swap gives {3, 48, 27, 35, 14, 52} and row 41 then replaces 48. Without
        // the swap, 48 and 41 would both remain and the tense of row 14 would be lost.
        for (int i = 0; i < shown; ++i)
            if (cell(shownRows[size_t(i)], 1) == cell(scheduled_, 1)) {
                std::swap(shownRows[size_t(i)], shownRows[size_t(answerSlot)]);
                break;
            }
        shownRows[size_t(answerSlot)] = scheduled_;
    }
    // Both modes end here, so the question and the right button come from one row.
    questionRow = shownRows[size_t(answerSlot)];
}

// The sentence is the key because ten rows share each tense; rewording a sentence changes its key.
std::string Tenses::rowKey(int row) const { return cell(row, 0); }

std::string Tenses::questionText() const { return cell(questionRow, 0); }
