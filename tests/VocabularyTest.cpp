// Vocabulary: its table, its draws and its question line.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "SortingTestScene.h"
#include "engine/core/Random.h"
#include "games/sorting/Vocabulary.h"
#include "games/sorting/VocabularyContent.h"
#include "quiz/QuestionManager.h"

namespace {
// Spelt with the big word's letters, each used at most as often as it stands there.
bool spellsFrom(const std::string& word, const std::string& big) {
    // A multiset holds one entry for each occurrence of a letter, in lower case, so a letter that
    // stands twice can be used twice.
    std::multiset<char> letters;
    for (char c : big) letters.insert(char(std::tolower(static_cast<unsigned char>(c))));
    for (char c : word) {
        // std::tolower is undefined for negative values, hence the cast through unsigned char.
        auto at = letters.find(char(std::tolower(static_cast<unsigned char>(c))));
        if (at == letters.end()) return false;
        // Erasing by iterator uses up one copy. Erasing by value would drop both u's of
        // "beautiful" at the first u.
        letters.erase(at);
    }
    return true;
}

bool isWordOfRow(int row, const std::string& word) {
    // Column 0 is the big word itself and does not count as one of the row's words.
    for (int c = 1; c <= 3; ++c)
        if (word == kVocabularyRows[row][size_t(c)]) return true;
    return false;
}
}  // namespace

TEST(Vocabulary, TableHasTwelveLongWordsWithThreeShortWordsEachAllDifferent) {
    ASSERT_EQ(kVocabularyRowCount, 12);
    std::set<std::string> all;
    for (auto& row : kVocabularyRows)
        for (const char* cell : row) all.insert(cell);
    // Twelve rows of four cells make 48; one repeated cell would leave 47 in the set. The
    // comparison is case-sensitive.
    EXPECT_EQ(all.size(), 48u);
    EXPECT_STREQ(kVocabularyRows[0][0], "beautiful");
    EXPECT_STREQ(kVocabularyRows[0][3], "Fuel");
    EXPECT_STREQ(kVocabularyRows[5][3], "On");
    EXPECT_STREQ(kVocabularyRows[11][0], "accomplishment");
    EXPECT_STREQ(kVocabularyRows[11][3], "Plant");
}

// Counted letter by letter here, apart from the game's own check: every right word must hide in
// its big word, each letter used no more often than it stands there.
TEST(Vocabulary, EveryRightWordCanBeSpeltFromTheLettersOfItsBigWord) {
    for (auto& row : kVocabularyRows) {
        std::map<char, int> have;
        for (const char* c = row[0]; *c; ++c) ++have[char(std::tolower(static_cast<unsigned char>(*c)))];
        for (int column = 1; column <= 3; ++column) {
            std::map<char, int> need;
            for (const char* c = row[size_t(column)]; *c; ++c) ++need[char(std::tolower(static_cast<unsigned char>(*c)))];
            // have[letter] creates a zero for a letter the big word lacks, so such a letter fails
            // the check with "has 0".
            for (auto& [letter, n] : need)
                EXPECT_LE(n, have[letter]) << '"' << row[size_t(column)] << "\" needs " << n << " '" << letter
                                           << "' and \"" << row[0] << "\" has " << have[letter];
        }
    }
}

TEST(Vocabulary, EveryDrawHasTheThreeWordsOfTheBigWordRightAndThreeOtherRowsFirstWordsWrong) {
    World w;
    Vocabulary& g = loneGame<Vocabulary>(w);
    std::set<int> asked, rightSlots;
    std::map<int, std::set<std::string>> wrongSeen;  // by asked row
    // If the rows come up evenly, 3000 seeds ask each about 250 times. The checks after the loop
    // need that many, since they expect every row, every right slot and every allowed wrong word
    // to have turned up.
    for (uint32_t seed = 0; seed < 3000; ++seed) {
        // Seeding anew before each draw ties a failure to one seed, so it can be repeated without
        // the draws before it.
        g.world().random().seed(seed);
        SortingQuestion q = g.drawQuestion();
        const int a = g.questionRow;
        // These two are assertions because the row indexes the table below; a value out of range
        // ends the test before it is used.
        ASSERT_GE(a, 0);
        ASSERT_LT(a, kVocabularyRowCount);
        asked.insert(a);
        EXPECT_EQ(q.questionLine, kVocabularyRows[a][0]);
        ASSERT_EQ(q.itemCount, 6);
        EXPECT_EQ(q.totalAnswer, 3);
        std::set<std::string> rightWords, wrongWords;
        for (int i = 0; i < 6; ++i) {
            const std::string& word = q.label[size_t(i)];
            if (q.answer[size_t(i)] == 1) {
                EXPECT_TRUE(isWordOfRow(a, word)) << seed << " " << word;
                rightWords.insert(word);
                rightSlots.insert(i);
            } else {
                EXPECT_FALSE(isWordOfRow(a, word)) << seed << " " << word;
                EXPECT_FALSE(spellsFrom(word, kVocabularyRows[a][0])) << word << " hides in " << kVocabularyRows[a][0];
                // For a wrong button, ranAnswer holds the row its word was taken from, and the
                // word is that row's column 1.
                const int row = g.ranAnswer[size_t(i)];
                EXPECT_NE(row, a);
                EXPECT_EQ(word, kVocabularyRows[row][1]);
                wrongWords.insert(word);
                wrongSeen[a].insert(word);
            }
        }
        // Each right word was already found in the asked row, so three different ones mean all
        // three of its words are on the buttons, with none shown twice.
        EXPECT_EQ(rightWords.size(), 3u) << "seed " << seed;
        EXPECT_EQ(wrongWords.size(), 3u) << "seed " << seed;
    }
    EXPECT_EQ(asked.size(), 12u) << "every row, accomplishment included, can be asked";
    EXPECT_EQ(rightSlots.size(), 6u) << "a right word can stand on any button";

    // Only the words that hide in the big word are kept off its wrong buttons, no more.
    ASSERT_TRUE(spellsFrom("Late", "beautiful"));
    // Works out, apart from the game, which words may appear wrong for each row: the column 1 word
    // of every other row, less those that can be spelt from the big word.
    for (int a = 0; a < kVocabularyRowCount; ++a) {
        std::set<std::string> allowed;
        for (int b = 0; b < kVocabularyRowCount; ++b) {
            const std::string word = kVocabularyRows[b][1];
            if (b != a && !spellsFrom(word, kVocabularyRows[a][0])) allowed.insert(word);
        }
        // Equality checks both directions. An extra word means one got past the filter; a missing
        // one means the filter drops too much or the draws never reached it.
        EXPECT_EQ(wrongSeen[a], allowed) << kVocabularyRows[a][0];
    }
}

TEST(Vocabulary, TheBigWordShowsOnTheVisibleQuestionLineWithTheScenesTexts) {
    SortingScene sc;
    auto* g = sc.game<Vocabulary>();
    EXPECT_EQ(g->OnGameTitle, "VOCABULARY");
    ASSERT_TRUE(sc.setUp(g));
    EXPECT_EQ(QuestionManager::titleLine(sc.s.world())->text, "VOCABULARY");
    EXPECT_EQ(QuestionManager::instructionLine(sc.s.world())->text, g->OnQuestionText);
    sc.s.advance(0.05);
    // Stops here on a null line, since the next checks dereference it.
    ASSERT_TRUE(QuestionManager::questionLine(sc.s.world()));
    EXPECT_EQ(QuestionManager::questionLine(sc.s.world())->text, kVocabularyRows[g->questionRow][0]);
    EXPECT_TRUE(QuestionManager::questionLine(sc.s.world())->visible);
    auto* panel = sc.s.component<Sprite>("Title_Question");
    ASSERT_TRUE(panel);
    // The panel's sprite has a visible flag of its own, apart from that of the text.
    EXPECT_TRUE(panel->visible);
}
