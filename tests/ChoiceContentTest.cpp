// The content tables of the language games: sizes, orders, distinct entries, well-formed sentences
// and the conditions that let the redraw loops end.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "games/choice/ContextClues.h"
#include "games/choice/DictionaryGame.h"
#include "games/choice/PartOfSpeech1.h"
#include "games/choice/PartOfSpeech2.h"
#include "games/choice/Tenses.h"

namespace {
// A row too short for the column gives an empty string instead of a read past its end, so the
// comparison fails with a readable difference.
std::vector<std::string> column(const ContentTable& t, size_t c) {
    std::vector<std::string> out;
    for (auto& row : t) out.push_back(c < row.size() ? row[c] : "");
    return out;
}

// Compares whole strings with case; a result equal to the table's size means that no entry is
// repeated.
size_t distinct(const std::vector<std::string>& v) { return std::set<std::string>(v.begin(), v.end()).size(); }

// The empty check comes first because back() on an empty string is undefined.
bool endsSentence(const std::string& s) { return !s.empty() && (s.back() == '.' || s.back() == '!' || s.back() == '?'); }

// A row split around its word: text before ends with a space (or is empty, the word then starts
// the sentence), text after starts with a space or punctuation, and the whole reads as a sentence.
void expectSplitSentence(const std::vector<std::string>& row) {
    // Reads three columns (word, text before, text after), so a row must have at least that many.
    // Further columns, such as the part of speech, are ignored.
    const std::string &word = row[0], &before = row[1], &after = row[2];
    SCOPED_TRACE(word);
    EXPECT_FALSE(word.empty());
    EXPECT_EQ(word.find('_'), std::string::npos);
    EXPECT_TRUE(before.empty() || before.back() == ' ');
    // Fatal because after[0] is read next and whole[0] later. It leaves only this helper; the
    // calling test goes on with its next row.
    ASSERT_FALSE(after.empty());
    // The cast keeps characters outside ASCII from reaching ispunct as negative values, which is
    // undefined.
    EXPECT_TRUE(after[0] == ' ' || std::ispunct(static_cast<unsigned char>(after[0])));
    // The parts are joined with nothing between them, so every space must already be in the table.
    // A space on both sides of a join is caught by the double-space check below.
    std::string whole = before + word + after;
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(whole[0]))) << whole;
    EXPECT_TRUE(endsSentence(whole)) << whole;
    EXPECT_EQ(whole.find("  "), std::string::npos) << whole;
    EXPECT_EQ(whole.find('_'), std::string::npos) << whole;
}

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
}  // namespace

TEST(ChoiceContent, TablesHaveTheirRowsAndColumns) {
    struct Case {
        const char* game;
        const ContentTable& table;
        size_t rows, columns;
    } cases[] = {{"ContextClues", ContextClues::table(), 29, 3},   {"DictionaryGame", DictionaryGame::table(), 39, 2},
                 {"PartOfSpeech1", PartOfSpeech1::table(), 12, 4}, {"PartOfSpeech2", PartOfSpeech2::table(), 29, 3},
                 {"Tenses", Tenses::table(), 60, 2}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.game);
        // Fixes the exact number of rows, so adding or removing content means changing this number
        // too.
        ASSERT_EQ(c.table.size(), c.rows);
        for (auto& row : c.table) {
            // Fatal, since row[0] is read on the next line.
            ASSERT_EQ(row.size(), c.columns);
            EXPECT_FALSE(row[0].empty());
        }
    }
}

TEST(ChoiceContent, ContextCluesWordsInTheirOrderEachWithOneSentence) {
    const std::vector<std::string> words = {
        "amusement", "attach",    "timid",    "determination", "prescription", "susceptible", "fascinated",
        "seldom",    "injustice", "consumed", "outcast",       "discarded",    "fortunate",   "coax",
        "tranquil",  "melodramatic", "jovial", "beckoned",     "degrade",      "morsel",      "withering",
        "disdain",   "vexed",     "symmetrical", "gratify",    "yearn",        "anxious",     "remorse",
        "endeavor"};
    const auto& t = ContextClues::table();
    // Compares the whole column, so a moved row fails just as a missing or misspelt word does.
    EXPECT_EQ(column(t, 0), words);
    // More than four rows, or the shown-row draw could never end.
    EXPECT_GE(distinct(column(t, 0)), 5u);
    // Words need only five different values, but no two rows may share the same text before the
    // word.
    EXPECT_EQ(distinct(column(t, 1)), t.size());
    for (auto& row : t) expectSplitSentence(row);
    // Row 14 is "tranquil", which ends its sentence: the text after it is the full stop alone.
    EXPECT_EQ(t[14][2], ".");
}

TEST(ChoiceContent, DictionaryWordsAndDefinitionsAreDifferent) {
    const auto& t = DictionaryGame::table();
    EXPECT_EQ(distinct(column(t, 0)), t.size());
    // Definitions must differ too; if two words shared one, a question could not tell their rows
    // apart.
    EXPECT_EQ(distinct(column(t, 1)), t.size());
    // The order is pinned only at the two ends of this table, not row by row.
    EXPECT_EQ(t.front()[0], "befriend");
    EXPECT_EQ(t.back()[0], "thrifty");
    for (auto& row : t) EXPECT_FALSE(row[1].empty());
}

TEST(ChoiceContent, PartsOfSpeechAreTheThreeNamesAndEachHasRows) {
    const auto& t = PartOfSpeech1::table();
    // operator[] starts a new name at 0, so a misspelt part of speech becomes an extra key and
    // breaks the comparison below.
    std::map<std::string, int> count;
    for (auto& row : t) {
        expectSplitSentence(row);
        count[row[3]]++;
    }
    // The map has to match exactly, which also rules out a fourth name; 5 + 4 + 3 gives the
    // table's 12 rows.
    EXPECT_EQ(count, (std::map<std::string, int>{{"Conjunction", 5}, {"Preposition", 4}, {"Pronoun", 3}}));
    // Each part of speech has its fixed answer number.
    EXPECT_EQ(PartOfSpeech1::answerNumberOf("Conjunction"), 0);
    EXPECT_EQ(PartOfSpeech1::answerNumberOf("Preposition"), 1);
    EXPECT_EQ(PartOfSpeech1::answerNumberOf("Pronoun"), 2);
    // A name outside the three gives -1, which is none of the answer numbers 0 to 2.
    EXPECT_EQ(PartOfSpeech1::answerNumberOf("Noun"), -1);
}

TEST(ChoiceContent, PartOfSpeech2WordsInTheirOrderSharingTheFirstGamesSentences) {
    const std::vector<std::string> words = {
        "floppy", "chilly", "fascinating", "milky", "wooden", "always", "gracefully", "first", "away", "patiently",
        "and", "or", "because", "but", "so", "Oops", "Ouch", "Oh well", "Wow", "Whoa",
        "morning", "car", "across", "against", "along", "underneath", "his", "Our", "its"};
    const auto& t = PartOfSpeech2::table();
    EXPECT_EQ(column(t, 0), words);
    EXPECT_EQ(distinct(column(t, 0)), t.size());  // the draw needs five different words
    for (auto& row : t) expectSplitSentence(row);
    const auto& first = PartOfSpeech1::table();
    for (size_t i = 0; i < 12; ++i) {
        // Maps the first game's rows to their places here: 0 to 4 (the conjunctions) go to 10 to
        // 14, and 5 to 11 (prepositions, then pronouns) go to 22 to 28. For example, i = 5 gives
        // 22, "across".
        size_t row = i < 5 ? 10 + i : 22 + (i - 5);
        // Only the word and the two halves of its sentence are shared; the first game's fourth
        // column has no counterpart here.
        for (size_t c = 0; c < 3; ++c) EXPECT_EQ(t[row][c], first[i][c]) << row;
    }
}

TEST(ChoiceContent, TensesAreSixBlocksOfTenSentencesInTheirTense) {
    struct Block {
        const char* tense;
        const char* first;
    } blocks[] = {{"PAST SIMPLE", "My brother took the dog for a walk."},
                  {"PRESENT SIMPLE", "The school bus arrives at 6 a.m."},
                  {"FUTURE SIMPLE", "My grandparents will be very happy to hear the good news."},
                  {"PRESENT CONTINUOUS", "I am singing a lullaby to my baby sister."},
                  {"PAST CONTINUOUS", "The janitor was cleaning the stage when you came."},
                  {"PRESENT PERFECT", "I have been in the clinic since this morning."}};
    const auto& t = Tenses::table();
    // No sentence may appear twice, not even in two different blocks.
    EXPECT_EQ(distinct(column(t, 0)), t.size());
    // Six different tenses, or the draw of one row per tense could never end.
    EXPECT_EQ(distinct(column(t, 1)), 6u);
    for (size_t b = 0; b < 6; ++b) {
        SCOPED_TRACE(blocks[b].tense);
        EXPECT_EQ(t[b * 10][0], blocks[b].first);
        // Block b owns rows b * 10 to b * 10 + 9, so block 3 is rows 30 to 39. Reordering the
        // blocks breaks both the names and the marks checked here.
        for (size_t r = b * 10; r < b * 10 + 10; ++r) {
            const std::string& s = t[r][0];
            SCOPED_TRACE(s);
            EXPECT_EQ(t[r][1], blocks[b].tense);
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(s[0])));
            EXPECT_TRUE(endsSentence(s));
            // The marks of each tense, so a sentence filed in the wrong block shows up.
            const std::string l = " " + s + " ";
            // The sentence was padded with a space at each end, so its first word can match as a
            // whole word; the capital form covers that position.
            bool will = contains(l, " will ") || contains(l, " Will ");
            bool perfect = contains(l, " have ") || contains(l, " has ") || contains(l, " Have ") || contains(l, " Has ");
            // Needs a space after "ing", so a last word followed by its full stop does not count.
            bool ing = contains(l, "ing ");
            bool be = contains(l, " am ") || contains(l, " is ") || contains(l, " are ") || contains(l, " Are ");
            bool was = contains(l, " was ") || contains(l, " were ") || contains(l, " Were ");
            // The two simple tenses are recognised by having none of the marks; the tense column
            // tells them apart. The other blocks must show their own mark, and may show others as
            // well.
            switch (b) {
                case 0: EXPECT_FALSE(will || perfect || be || was); break;
                case 1: EXPECT_FALSE(will || perfect || be || was); break;
                case 2: EXPECT_TRUE(will); break;
                case 3: EXPECT_TRUE(be && ing); break;
                case 4: EXPECT_TRUE(was && ing); break;
                case 5: EXPECT_TRUE(perfect); break;
            }
        }
    }
}
