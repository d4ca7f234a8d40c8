#include "games/choice/DictionaryGame.h"

const ContentTable& DictionaryGame::table() {
    static const ContentTable rows = {
        {"befriend", "to be a friend or make friends with"},
        {"abolish", "cancel, or to put an end to"},
        {"absurd", "ridiculous"},
        {"altitude", "height above sea level"},
        {"aggressive", "ready to attack or start fights"},
        {"influence", "to have an effect"},
        {"major", "greater than others in importance or rank"},
        {"miniature", "image of something on a small"},
        {"obsolete", "no longer in use or outdated in design"},
        {"perish", "to die or be destroyed"},
        {"united", "together and joined as one"},
        {"vivid", "very bright or colorful"},
        {"approach", "to come closer"},
        {"narrator", "someone who tells a story"},
        {"mutter", "to speak in unclearly in low tones"},
        {"rebel", "to refuse or challenge an authority"},
        {"withdraw", "to take out or remove"},
        {"refresh", "to make new"},
        {"suspend", "to hang"},
        {"similar", "almost the same"},
        {"abandon", "to leave behind"},
        {"senseless", "pointless or silly"},
        {"bland", "without flavor"},
        {"drowsy", "heavy with sleepiness"},
        {"urge", "to plead, press or move"},
        {"central", "in the middle"},
        {"provide", "to give or offer"},
        {"visual", "relating to sight"},
        {"satisfaction", "the fulfillment of a desire"},
        {"startle", "to surprise or frighten"},
        {"numerous", "amounting to a large number or many"},
        {"pedestrian", "a person traveling on foot"},
        {"portable", "capable of being easily carried"},
        {"prefix", "a syllable added to the beginning of a word"},
        {"purchase", "to buy"},
        {"revert", "to go back to a previous state"},
        {"sluggish", "slow and lazy"},
        {"tropical", "very hot and humid climate"},
        {"thrifty", "careful about money"},
    };
    return rows;
}

ChoiceValues DictionaryGame::values() const {
    ChoiceValues v;
    v.title = "DICTIONARY";
    v.instruction = "Tap the correct answer";
    v.voiceKey = "DictionaryGame";
    v.clip = "dictionary";
    v.currentGame = "dictionarygame";
    v.layout = {{-0.5f, -1.16f}, {4.1f, -1.16f}, {-0.5f, -2.45f}, {4.1f, -2.45f}};
    v.labelColumn = 0;
    v.panelAtEnd = ChoiceValues::Panel::ShowBeforeMessage;
    return v;
}

std::string DictionaryGame::questionText() const { return cell(questionRow, 1); }
