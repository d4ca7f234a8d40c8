// Every word a child reads in the games is spelled as an American word list spells it: the
// content tables, and the titles, instructions, questions and labels the games really show.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "GameScene.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "games/choice/ContextClues.h"
#include "games/choice/DictionaryGame.h"
#include "games/choice/PartOfSpeech1.h"
#include "games/choice/PartOfSpeech2.h"
#include "games/choice/PeriodicTable.h"
#include "games/choice/ScienceDictionary.h"
#include "games/choice/Tenses.h"
#include "games/sorting/AnimalGroupContent.h"
#include "games/sorting/FoodGroupContent.h"
#include "games/sorting/VocabularyContent.h"
#include "quiz/GameRegistry.h"
#include "quiz/QuizGame.h"

namespace {
// Debian's wamerican.
const char* const kWordList = "/usr/share/dict/american-english";

// Right, but missing from that list: names, and animals and science terms it lacks.
const std::set<std::string> kNotInTheList = {"Liam",      "Komodo",  "angelfish", "clownfish",
                                             "axolotl",   "Biome",   "Decomposer"};

const std::set<std::string>& wordList() {
    static const std::set<std::string> words = [] {
        std::set<std::string> out;
        std::ifstream in(kWordList);
        for (std::string w; std::getline(in, w);) out.insert(w);
        return out;
    }();
    return words;
}

// Spelled right in some case the list knows: as written, in lower case, or capitalised (a word
// that starts a sentence, a title in capitals).
bool known(const std::string& word) {
    if (kNotInTheList.count(word)) return true;
    std::string lower = word, capital;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    capital = lower;
    capital[0] = char(std::toupper(static_cast<unsigned char>(capital[0])));
    for (const std::string& w : {word, lower, capital})
        if (wordList().count(w)) return true;
    return false;
}

// The words of a text: runs of letters, with an apostrophe inside ("Mother's").
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> out;
    std::string w;
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (size_t i = 0; i <= text.size(); ++i) {
        char c = i < text.size() ? text[i] : ' ';
        if (letter(c) || (c == '\'' && !w.empty() && i + 1 < text.size() && letter(text[i + 1]))) {
            w += c;
        } else if (!w.empty()) {
            out.push_back(w);
            w.clear();
        }
    }
    return out;
}

// Misspelled words of a text, with where they were seen.
void check(std::map<std::string, std::string>& misses, const std::string& text, const std::string& where) {
    for (const std::string& w : wordsOf(text))
        if (!known(w)) misses.emplace(w, where + ": " + text);
}

void checkTable(std::map<std::string, std::string>& misses, const char* name, const ContentTable& table) {
    for (auto& row : table)
        for (auto& cell : row) check(misses, cell, name);
}

std::string report(const std::map<std::string, std::string>& misses) {
    std::string out;
    for (auto& [word, where] : misses) out += "\n  " + word + "  (" + where + ")";
    return out;
}
}  // namespace

TEST(Spelling, EveryWordOfTheContentTablesIsInTheWordList) {
    ASSERT_FALSE(wordList().empty()) << kWordList << " is missing (the wamerican package)";
    std::map<std::string, std::string> misses;
    checkTable(misses, "ContextClues", ContextClues::table());
    checkTable(misses, "DictionaryGame", DictionaryGame::table());
    checkTable(misses, "PartOfSpeech1", PartOfSpeech1::table());
    checkTable(misses, "PartOfSpeech2", PartOfSpeech2::table());
    checkTable(misses, "Tenses", Tenses::table());
    checkTable(misses, "ScienceDictionary", ScienceDictionary::table());
    for (auto& row : kAnimalRows) check(misses, std::string(row.name) + " " + row.group, "AnimalGroup");
    for (auto& row : kFoodRows) check(misses, std::string(row.name) + " " + row.group, "FoodGroup");
    for (auto& row : kVocabularyRows)
        for (const char* w : row) check(misses, w, "Vocabulary");
    for (auto& g : GameRegistry::games()) check(misses, g.family->name, "level tile");
    EXPECT_TRUE(misses.empty()) << report(misses);
}

// What the screen shows while each game's questions are up, at many clocks. The periodic table's
// element names and symbols are names, checked against the element list by its own tests.
TEST(Spelling, EveryWordTheGamesShowIsInTheWordList) {
    ASSERT_FALSE(wordList().empty()) << kWordList << " is missing (the wamerican package)";
    std::set<std::string> elements;
    for (auto& row : PeriodicTable::table()) elements.insert(row.begin(), row.end());
    std::map<std::string, std::string> misses;
    for (auto& g : GameRegistry::games()) {
        SCOPED_TRACE(g.className);
        GameScene s;
        s.startLevel(g.family->number);
        QuizGame* game = findQuizGame(s.world(), g.className);
        ASSERT_TRUE(game);
        for (int64_t k = 0; k < 60; ++k) {
            s.world().clock().fix(GameScene::kSomeTicks + k * 104729);
            game->SetupQuestion();
            s.advance(0.05);
            s.world().forEachObject([&](GameObject& o) {
                const Text* text = o.get<Text>();
                if (!text || !o.activeInHierarchy() || elements.count(text->text)) return;
                check(misses, text->text, g.className);
            });
        }
    }
    EXPECT_TRUE(misses.empty()) << report(misses);
}
