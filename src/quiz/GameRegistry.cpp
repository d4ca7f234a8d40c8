/*
 * Holds two constant tables, the families and the mini-games that belong to them, and answers the
 * lookups on both. A level number leads to a family, a family to its games, and a draw to one of
 * those games; a class name or an answer key leads straight to a game's row. The tables do not
 * change once built, so the pointers handed out stay good while the program runs. A lookup that
 * finds nothing gives null, an empty list or an empty string, so callers have to check.
 */
#include "quiz/GameRegistry.h"

#include <cctype>

namespace {
// clang-format off
//                                  number  name (tile and title)          icon                bg1    bg2    bg3
constexpr GameFamily kAnimals       {1,  "Animal Groups",               "icon_animals",        false, false, true};
constexpr GameFamily kContextClues  {2,  "Context Clues",               "icon_context",        false, false, true};
constexpr GameFamily kVocabulary    {3,  "Vocabulary",                  "icon_vocabulary",     true,  false, false};
constexpr GameFamily kTimesTable    {4,  "Multiplication",              "icon_multiplication", false, true,  false};
constexpr GameFamily kFoods         {5,  "Food Groups",                 "icon_food",           true,  false, false};
constexpr GameFamily kDictionary    {6,  "Dictionary",                  "icon_dictionary",     true,  false, false};
constexpr GameFamily kAddSubtract   {7,  "Addition and Subtraction",    "icon_addsubtract",    false, true,  false};
constexpr GameFamily kMultiDivide   {8,  "Multiplication and Division", "icon_multidivide",    false, true,  false};
constexpr GameFamily kPeriodicTable {9,  "Periodic Table",              "icon_periodic",       false, false, true};
constexpr GameFamily kSpeech        {10, "Parts of Speech",             "icon_speech",         true,  false, false};
constexpr GameFamily kNumbers       {11, "Numbers",                     "icon_numbers",        false, true,  false};
constexpr GameFamily kPercentages   {12, "Percentage",                  "icon_percentage",     false, true,  false};
constexpr GameFamily kScience       {13, "Science Dictionary",          "icon_science",        true,  false, true};
constexpr GameFamily kTenses        {14, "Tenses",                      "icon_tenses",         true,  false, false};
constexpr GameFamily kFactors       {15, "Factors",                     "icon_factors",        false, true,  false};
// clang-format on
constexpr const GameFamily* kFamilies[] = {&kAnimals, &kContextClues, &kVocabulary, &kTimesTable, &kFoods,
                                           &kDictionary, &kAddSubtract, &kMultiDivide, &kPeriodicTable, &kSpeech,
                                           &kNumbers, &kPercentages, &kScience, &kTenses, &kFactors};
// Counted from the array, so a family added there also moves the upper play-all level: 15 families
// make it 16.
constexpr int kFamilyCount = int(sizeof(kFamilies) / sizeof(kFamilies[0]));
}  // namespace

// Built on the first call and kept. A game's position among the rows of its family decides which
// draws play it, so reordering those rows changes what a given draw means.
const std::vector<MiniGame>& GameRegistry::games() {
    // A family's games in the order of its draw.
    static const std::vector<MiniGame> rows = {
        {"AnimalGroup", "animalgroup", &kAnimals},
        {"ContextClues", "contextclues", &kContextClues},
        {"Vocabulary", "vocabulary", &kVocabulary},
        {"Multiplication", "multiplication", &kTimesTable},
        {"FoodGroup", "foodgroup", &kFoods},
        {"DictionaryGame", "dictionarygame", &kDictionary},
        {"AddSubtract", "addsubtract", &kAddSubtract},
        {"MultiDivision", "multidivision", &kMultiDivide},
        {"PeriodicTable", "periodictable", &kPeriodicTable},
        {"PartOfSpeech1", "partsfspeech1", &kSpeech},
        {"PartOfSpeech2", "partsfspeech2", &kSpeech},
        {"InDecrease", "indecrease", &kNumbers},
        {"NextNumberGame", "nextnumbergame", &kNumbers},
        {"OddEven", "oddeven", &kNumbers},
        {"SmallOddEven", "smalloddeven", &kNumbers},
        {"Percentage1", "percentage1", &kPercentages},
        {"Percentage2", "percentage2", &kPercentages},
        {"ScienceDictionary", "sciencedictionary", &kScience},
        {"Tenses", "tenses", &kTenses},
        {"Factors", "factors", &kFactors},
    };
    return rows;
}

int GameRegistry::familyCount() { return kFamilyCount; }

// The position in kFamilies decides, not the number field: family(3) reads kFamilies[2]. The array
// therefore has to list the families in the order of their numbers, without gaps.
const GameFamily* GameRegistry::family(int number) {
    return number >= 1 && number <= kFamilyCount ? kFamilies[number - 1] : nullptr;
}

bool GameRegistry::isPlayAll(int level) { return level == 0 || level == kFamilyCount + 1; }
bool GameRegistry::isLevel(int level) { return family(level) || isPlayAll(level); }

const MiniGame* GameRegistry::byClass(const std::string& className) {
    for (const MiniGame& g : games())
        if (className == g.className) return &g;
    return nullptr;
}

// The match is exact, case included: "oddeven" finds the OddEven row, "OddEven" finds none.
const MiniGame* GameRegistry::byKey(const std::string& key) {
    for (const MiniGame& g : games())
        if (key == g.key) return &g;
    return nullptr;
}

// The pointers lead into the static table, so they outlive the returned list.
std::vector<const MiniGame*> GameRegistry::gamesOf(int familyNumber) {
    std::vector<const MiniGame*> out;
    for (const MiniGame& g : games())
        if (g.family->number == familyNumber) out.push_back(&g);
    return out;
}

// Three draws fall to each game, both ends included: the four games of kNumbers give 3 * 4 - 1 =
// 11, so draws 0 to 11. A number with no games also gives 0.
int GameRegistry::drawMax(int familyNumber) {
    const size_t n = gamesOf(familyNumber).size();
    return n > 1 ? int(3 * n) - 1 : 0;
}

const MiniGame* GameRegistry::gameFor(int familyNumber, int draw) {
    std::vector<const MiniGame*> list = gamesOf(familyNumber);
    // A family with a single game plays it whatever the draw is.
    if (list.size() == 1) return list[0];
    // Negative draws are turned into -1 by hand, because -1 / 3 is 0 in C++ and would pick the
    // first game. With the four games of kNumbers, draw 7 gives index 2, OddEven, while draw 12
    // gives index 4 and so null.
    const int index = draw >= 0 ? draw / 3 : -1;
    return index >= 0 && index < int(list.size()) ? list[size_t(index)] : nullptr;
}

std::string GameRegistry::titleOf(const std::string& className) {
    const MiniGame* g = byClass(className);
    if (!g) return "";
    std::string title = g->family->name;
    // The cast matters: std::toupper is undefined for a negative char value.
    for (char& c : title) c = char(std::toupper(static_cast<unsigned char>(c)));
    return title;
}
