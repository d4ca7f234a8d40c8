// Every question of the word games has exactly one right answer among the words it shows. Which
// words fit which sentence or definition is judged here, apart from the games' own data: for each
// question (by its word), the other words of the table that would complete or match it as well.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

#include "ChoiceScene.h"
#include "games/choice/ContextClues.h"
#include "games/choice/DictionaryGame.h"
#include "games/choice/PartOfSpeech2.h"

namespace {
using Fits = std::map<std::string, std::set<std::string>>;

// Every sentence of the table, and the other words of the table that also complete it.
const Fits kPartOfSpeechFits = {
    {"floppy", {"chilly", "fascinating"}},  // "The elephant has big, ___ ears."
    {"chilly", {}},
    {"fascinating", {}},
    {"milky", {}},
    {"wooden", {"chilly"}},  // "We sat on a ___ bench in the park."
    {"always", {"first", "patiently"}},  // "I ___ brush my teeth before I go to bed."
    {"gracefully", {"away", "patiently"}},  // "The swan glided ___ across the lake."
    {"first", {}},
    {"away", {}},
    {"patiently", {}},
    {"and", {"or"}},  // "The children ran ___ played in the park."
    {"or", {"and"}},  // "a bag ___ a dress"
    {"because", {}},
    {"but", {"and"}},
    {"so", {"and"}},  // "It was rainy outside, ___ Liam stayed inside the house."
    {"Oops", {"Whoa"}},
    {"Ouch", {}},
    {"Oh well", {"Oops"}},  // "I missed the ball. ___! I will try again."
    {"Wow", {"Whoa"}},
    {"Whoa", {"Wow"}},
    {"morning", {"car"}},  // "What a lovely ___!"
    {"car", {}},
    {"across", {"along"}},  // "His best friend lives ___ the street."
    {"against", {}},
    {"along", {}},
    {"underneath", {}},
    {"his", {"Our"}},  // "Isaac put on ___ coat and went outside."
    {"Our", {"his"}},  // "___ family goes to church together every Sunday."
    {"its", {"his"}},  // "The puppy wagged ___ tail when it saw me."
};

const Fits kContextCluesFits = {
    {"amusement", {}},     {"attach", {}},      {"timid", {"anxious"}},  {"determination", {"endeavor"}},
    {"prescription", {}},  {"susceptible", {}}, {"fascinated", {}},      {"seldom", {}},
    {"injustice", {}},     {"consumed", {}},    {"outcast", {}},         {"discarded", {}},
    {"fortunate", {}},     {"coax", {}},        {"tranquil", {}},        {"melodramatic", {}},
    {"jovial", {}},        {"beckoned", {}},    {"degrade", {}},         {"morsel", {}},
    {"withering", {}},     {"disdain", {}},     {"vexed", {}},           {"symmetrical", {}},
    {"gratify", {}},       {"yearn", {}},       {"anxious", {"timid"}},  {"remorse", {}},
    {"endeavor", {}},
};

// Every definition, and the other words of the table it could be read as.
const Fits kDictionaryFits = {
    {"befriend", {}},  {"abolish", {}},   {"absurd", {"senseless"}}, {"altitude", {}},  {"aggressive", {}},
    {"influence", {}}, {"major", {}},     {"miniature", {}},         {"obsolete", {}},  {"perish", {}},
    {"united", {}},    {"vivid", {}},     {"approach", {}},          {"narrator", {}},  {"mutter", {}},
    {"rebel", {}},     {"withdraw", {}},  {"refresh", {}},           {"suspend", {}},   {"similar", {}},
    {"abandon", {}},   {"senseless", {"absurd"}}, {"bland", {}},     {"drowsy", {"sluggish"}}, {"urge", {}},
    {"central", {}},   {"provide", {}},   {"visual", {}},            {"satisfaction", {}}, {"startle", {}},
    {"numerous", {}},  {"pedestrian", {}}, {"portable", {}},         {"prefix", {}},    {"purchase", {}},
    {"revert", {}},    {"sluggish", {"drowsy"}}, {"tropical", {}},   {"thrifty", {}},
};

struct Game {
    const char* name;
    int level;
    const ContentTable& table;
    const Fits& fits;
};
const Game kGames[] = {{"PartOfSpeech2", 10, PartOfSpeech2::table(), kPartOfSpeechFits},
                       {"ContextClues", 2, ContextClues::table(), kContextCluesFits},
                       {"DictionaryGame", 6, DictionaryGame::table(), kDictionaryFits}};

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The shown word `label` answers the question whose word is `asked`.
bool fits(const Fits& table, const std::string& asked, const std::string& label) {
    if (lower(label) == lower(asked)) return true;
    for (auto& other : table.at(asked))
        if (lower(other) == lower(label)) return true;
    return false;
}
}  // namespace

// Over every pair of rows: a word that also fits a question is never allowed on its buttons, and
// every question keeps enough other words to fill them.
TEST(OneRightAnswer, NoWordThatAlsoFitsCanBeShownWithTheQuestion) {
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        ChoiceScene s(g.name, g.level);
        ASSERT_TRUE(s.game);
        const int rows = int(g.table.size());
        for (int q = 0; q < rows; ++q) {
            const std::string& asked = g.table[size_t(q)][0];
            SCOPED_TRACE(asked);
            ASSERT_TRUE(g.fits.count(asked)) << "a question nobody judged";
            int showable = 0;
            for (int r = 0; r < rows; ++r) {
                if (r == q || s.game->alsoAnswers(q, r)) continue;
                ++showable;
                EXPECT_FALSE(fits(g.fits, asked, g.table[size_t(r)][0])) << g.table[size_t(r)][0] << " can be shown";
            }
            EXPECT_GE(showable, 4);
        }
    }
}

// The questions the games really build, at many clocks: exactly one shown word fits, the right one.
TEST(OneRightAnswer, EveryQuestionShowsExactlyOneWordThatFits) {
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        ChoiceScene s(g.name, g.level);
        ASSERT_TRUE(s.game);
        std::set<int> asked;
        for (int64_t k = 0; k < 600; ++k) {
            s.setupAt(GameScene::kSomeTicks + k * 104729);
            const std::string& word = g.table[size_t(s.game->questionRow)][0];
            asked.insert(s.game->questionRow);
            int fitting = 0;
            for (int slot = 0; slot < 4; ++slot) fitting += fits(g.fits, word, s.label(slot));
            ASSERT_EQ(fitting, 1) << word << ": " << s.label(0) << ", " << s.label(1) << ", " << s.label(2) << ", "
                                  << s.label(3);
            ASSERT_EQ(lower(s.label(s.rightSlot())), lower(word));
        }
        EXPECT_EQ(asked.size(), g.table.size());
    }
}
