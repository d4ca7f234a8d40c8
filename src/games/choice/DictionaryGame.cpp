/*
 * Shows a definition and offers words as answers, both drawn from one two-column table. The
 * question is column 1 of the row questionRow points at, and labelColumn makes column 0 the source
 * of the button labels. Drawing a question and handling a pick are left to the base class; the
 * overrides here supply only settings, text and the pairs of words that must not compete.
 */
#include "games/choice/DictionaryGame.h"

// Column order matters: values() takes the labels from column 0 and questionText() the definition
// from column 1. A definition should not contain its own word, or the question would give the
// answer away.
const ContentTable& DictionaryGame::table() {
    static const ContentTable rows = {
        {"befriend", "to become a friend to someone"},
        {"abolish", "to put an end to a law or a rule"},
        {"absurd", "silly and making no sense"},
        {"altitude", "height above sea level"},
        {"aggressive", "ready to attack or start fights"},
        {"influence", "to have an effect on someone or something"},
        {"major", "bigger or more important than the others"},
        {"miniature", "a very small copy of something"},
        {"obsolete", "no longer used because it is out of date"},
        {"perish", "to die or be destroyed"},
        {"united", "together and joined as one"},
        {"vivid", "very bright or colorful"},
        {"approach", "to come closer"},
        {"narrator", "someone who tells a story"},
        {"mutter", "to speak in a low voice that is hard to understand"},
        {"rebel", "to refuse to obey the people in charge"},
        {"withdraw", "to take out or remove"},
        {"refresh", "to make cool, clean or full of energy again"},
        {"suspend", "to hang something from above"},
        {"similar", "almost the same"},
        {"abandon", "to leave behind"},
        {"senseless", "done for no good reason"},
        {"bland", "with little or no flavor"},
        {"drowsy", "so sleepy that your eyes want to close"},
        {"urge", "to try hard to make someone do something"},
        {"central", "in the middle"},
        {"provide", "to give or offer"},
        {"visual", "having to do with seeing"},
        {"satisfaction", "the happy feeling of getting what you wanted"},
        {"startle", "to surprise or frighten"},
        {"numerous", "very many"},
        {"pedestrian", "a person who is walking"},
        {"portable", "easy to carry"},
        {"prefix", "letters added to the beginning of a word to change its meaning"},
        {"purchase", "to buy"},
        {"revert", "to go back to how something was before"},
        {"sluggish", "moving slowly, without energy"},
        {"tropical", "from the hot, wet lands near the equator"},
        {"thrifty", "careful not to waste money"},
    };
    return rows;
}

ChoiceValues DictionaryGame::values() const {
    ChoiceValues v;
    v.readsChoices = true;
    v.instruction = "Tap the correct answer.";
    v.layout = {{-0.5f, -1.16f}, {4.1f, -1.16f}, {-0.5f, -2.45f}, {4.1f, -2.45f}};
    v.labelColumn = 0;
    v.panelAtEnd = ChoiceValues::Panel::ShowBeforeMessage;
    return v;
}

// Close enough in meaning that either definition could be read as the other word's.
bool DictionaryGame::alsoAnswers(int question, int row) const {
    // With "silly and making no sense" on screen, the answer is "absurd", but "senseless" would be
    // a fair pick too. A new row whose definition also suits an existing word needs a pair here.
    static const WordPairs close = {{"absurd", "senseless"}, {"drowsy", "sluggish"}};
    return pairedIn(close, question, row);
}

// The definition is shown exactly as stored, without added capital or full stop.
std::string DictionaryGame::questionText() const { return cell(questionRow, 1); }
