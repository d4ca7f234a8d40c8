/*
 * Feeds a table of split sentences to the shared choice round and adds a delayed reveal of the
 * finished sentence. The base class draws questionRow and the button rows from the table, then
 * asks questionText() for the line with the gap. A right pick reaches onRightPick(), which starts
 * showAnswer() beside the shared end routine. Both count their time from the pick, so the reveal
 * has to come before the end wait runs out, while questionRow still names this question.
 */
#include "games/choice/ContextClues.h"

#include "quiz/QuestionManager.h"

// The base class keeps only a reference to these rows, so they live in a function-local static
// that outlasts every game object. Column 0 must hold a different word in each row: the default
// draw compares row numbers, not words, and a repeated word could land on two buttons.
const ContentTable& ContextClues::table() {
    static const ContentTable rows = {
        {"amusement", "The clown's tricks gave the children great ", "."},
        {"attach", "Make sure to ", " your report to your test paper with a paperclip."},
        {"timid", "The new student is ", " and never speaks in class."},
        {"determination", "With hard work and ", ", Mia finally learned to ride her bike."},
        {"prescription", "The doctor wrote a ", " for medicine to help my cough."},
        {"susceptible", "Children who do not wash their hands are more ", " to colds."},
        {"fascinated", "Ben was ", " by the colorful fish in the big aquarium."},
        {"seldom", "My grandmother lives far away, so we ", " see her."},
        {"injustice", "Punishing the whole class for one child's mistake is an act of ", "."},
        {"consumed", "The hungry boy ", " three bowls of soup at dinner."},
        {"outcast", "The ugly duckling felt like a lonely ", " on the farm."},
        {"discarded", "We ", " the broken toys and kept the good ones."},
        {"fortunate", "We were ", " to find our lost dog before it got dark."},
        {"coax", "Dad tried to ", " the scared kitten out from under the bed with some milk."},
        {"tranquil",
         "The young man likes to sit on the edge of the pier when the wind is calm and the water is ", "."},
        {"melodramatic", "My sister is so ", " that she cries loudly over a tiny scratch."},
        {"jovial", "Our ", " neighbor always laughs and tells funny jokes."},
        {"beckoned", "The teacher smiled and ", " us to come closer and listen."},
        {"degrade", "Litter and oil can ", " the clean water of our rivers."},
        {"morsel", "The little bird ate every ", " of bread we threw on the grass."},
        {"withering", "Without any water, the flowers in the pot were ", " in the hot sun."},
        {"disdain", "The cat looked at the cold food with ", " and walked away."},
        {"vexed", "Mom was ", " when the dog tracked mud across the clean floor."},
        {"symmetrical", "A butterfly is ", " because both of its wings look the same."},
        {"gratify", "A big hug from her grandchildren will always ", " Grandma."},
        {"yearn", "After a long week at camp, children often ", " for their own beds."},
        {"anxious", "Sam felt ", " before his first swimming lesson."},
        {"remorse", "Tom felt deep ", " after he broke the vase."},
        {"endeavor", "We will ", " to finish our science project before Friday."},
    };
    return rows;
}

ChoiceValues ContextClues::values() const {
    ChoiceValues v;
    v.instruction = "Complete the sentence with the most suitable word from the list.";
    v.voiceKey = "ContextClues";
    v.clip = "context-clues";
    // Four entries give four buttons, matching the default shownRowCount of 4; change the two
    // together.
    v.layout = {{-0.5f, -1.16f}, {4.1f, -1.16f}, {-0.5f, -2.45f}, {4.1f, -2.45f}};
    v.labelColumn = 0;
    v.burstAtPick = false;  // showAnswer plays it with the completed sentence
    v.moveTarget = {1.75f, -1.63f};
    // Must stay above the 3 s wait in showAnswer(): 7 - 3 leaves about 4 s to read the completed
    // sentence.
    v.endWait = 7.0f;
    v.panelAtEnd = ChoiceValues::Panel::ShowAfterMessage;
    return v;
}

// Nothing is added between the parts, so the spaces around the gap come from the table. "timid"
// gives "The new student is _____ and never speaks in class.", five underscores for five letters.
std::string ContextClues::questionText() const {
    return cell(questionRow, 1) + gap(cell(questionRow, 0)) + cell(questionRow, 2);
}

void ContextClues::onRightPick(int btnNum) { startRoutine(showAnswer(btnNum)); }

Routine ContextClues::showAnswer(int num) {
    co_await wait(3.0);
    // questionRow is read here, after the wait, and not when the routine starts.
    startRoutine(QuestionManager::setQuestionText(world(), cell(questionRow, 1) + cell(questionRow, 0) + cell(questionRow, 2)));
    burstAt(num);
}
