/*
 * Builds a fill-the-gap question from a fixed table of words, each with the text before and after
 * it. The base class gets the table at construction, and the overrides supply the settings, the
 * question text and the pairs of words too close to appear together. The base's questionRow picks
 * the row that both questionText and showAnswer read, so the gapped and the completed sentence
 * come from the same cells. A right pick starts showAnswer, which pauses before it fills the gap
 * and plays the burst.
 */
#include "games/choice/ContextClues.h"

#include "quiz/QuestionManager.h"

// The rows are a function-local static, built at the first call and shared afterwards, so the
// returned reference stays valid. The constructor relies on this: it passes table() to the base
// before the member sentence is bound.
const ContentTable& ContextClues::table() {
    static const ContentTable rows = {
        {"amusement", "The clown's tricks gave the children great ", "."},
        {"attach", "Use a paper clip to ", " the note to your homework."},
        {"timid", "The ", " mouse was too shy to come out of its hole."},
        {"determination", "Mia fell off her bike again and again, but with great ", " she never gave up."},
        {"prescription", "The doctor wrote a ", " for medicine to help my cough."},
        {"susceptible", "Children who do not wash their hands are more ", " to colds."},
        {"fascinated", "Ben was so ", " by the colorful fish that he watched them for an hour."},
        {"seldom", "My grandmother lives far away, so we ", " see her."},
        {"injustice", "Punishing the whole class for one child's mistake is an act of ", "."},
        {"consumed", "The hungry boy ", " three bowls of soup at dinner."},
        {"outcast", "The ugly duckling felt like a lonely ", " on the farm."},
        {"discarded", "We ", " the broken toys and kept the good ones."},
        {"fortunate", "We were ", " to have a sunny day for our picnic, and we felt very lucky."},
        {"coax", "Dad tried to ", " the scared kitten out from under the bed with some milk."},
        {"tranquil",
         "The young man likes to sit on the edge of the pier when the wind is calm and the water is ", "."},
        {"melodramatic", "My sister is so ", " that she cries loudly over a tiny scratch."},
        {"jovial", "Our ", " neighbor always laughs and tells funny jokes."},
        {"beckoned", "The teacher smiled and ", " us to come closer and listen."},
        {"degrade", "Litter and oil can ", " the clean water of our rivers."},
        {"morsel", "The little bird ate every ", " of bread we threw on the grass."},
        {"withering", "Without any water, the flowers were slowly ", " and drooping in the hot sun."},
        {"disdain", "The cat hated the cold food, so it looked at it with ", " and walked away."},
        {"vexed", "Mom was ", " when the dog tracked mud across the clean floor."},
        {"symmetrical", "A butterfly is ", " because its left wings look just like its right wings."},
        {"gratify", "A big hug from her grandchildren will always ", " Grandma."},
        {"yearn", "After a long week at camp, children often ", " for their own beds."},
        {"anxious", "Sam was so ", " about his test that he worried about it all night."},
        {"remorse", "Tom felt deep ", " after he broke the vase."},
        {"endeavor", "We will ", " to finish our science project before Friday."},
    };
    return rows;
}

ChoiceValues ContextClues::values() const {
    ChoiceValues v;
    v.readsChoices = true;
    v.instruction = "Complete the sentence with the most suitable word from the list.";
    v.layout = {{-0.5f, -1.16f}, {4.1f, -1.16f}, {-0.5f, -2.45f}, {4.1f, -2.45f}};
    v.labelColumn = 0;
    v.burstAtPick = false;  // showAnswer plays it with the completed sentence
    v.moveTarget = {1.75f, -1.63f};
    v.endWait = 7.0f;
    v.panelAtEnd = ChoiceValues::Panel::ShowAfterMessage;
    return v;
}

// Close enough in meaning that either could complete the other's sentence.
bool ContextClues::alsoAnswers(int question, int row) const {
    // Both words of each pair are column 0 entries, so a word renamed in the table must be renamed
    // here too.
    static const WordPairs close = {{"timid", "anxious"}, {"determination", "endeavor"}};
    return pairedIn(close, question, row);
}

// The cells carry their own spaces and punctuation, since nothing is added at the joins; a new row
// must do the same.
std::string ContextClues::questionText() const {
    return cell(questionRow, 1) + shownGap(cell(questionRow, 0)) + cell(questionRow, 2);
}

void ContextClues::onRightPick(int btnNum) { startRoutine(showAnswer(btnNum)); }

Routine ContextClues::showAnswer(int num) {
    co_await wait(3.0);
    // The cells are read after the wait, so questionRow must still be the answered question by
    // then. The text routine is started, not awaited, and the burst does not wait for it to
    // finish.
    startRoutine(QuestionManager::setQuestionText(world(), cell(questionRow, 1) + cell(questionRow, 0) + cell(questionRow, 2)));
    burstAt(num);
}
