/*
 * Holds the fixed tables of game families and mini-games and answers lookups on them. Families sit
 * in a constant array reached by number; games are rows built on the first games() call, each
 * pointing to its family. gamesOf() filters the rows by family, drawMax() turns their count into
 * the top of a draw, and gameFor() maps such a draw back to a row, so those two have to change
 * together. The pointers handed out refer to static storage, so callers may keep them and never
 * free them.
 */
#include "quiz/GameRegistry.h"

#include <cctype>

// The one file that sees every game: the table names each one's class and how it is made.
#include "games/choice/ContextClues.h"
#include "games/choice/DictionaryGame.h"
#include "games/choice/PartOfSpeech1.h"
#include "games/choice/PartOfSpeech2.h"
#include "games/choice/Percentage1.h"
#include "games/choice/Percentage2.h"
#include "games/choice/PeriodicTable.h"
#include "games/choice/ScienceDictionary.h"
#include "games/choice/SmallOddEven.h"
#include "games/choice/Tenses.h"
#include "games/sorting/AnimalGroup.h"
#include "games/sorting/FoodGroup.h"
#include "games/sorting/OddEven.h"
#include "scenes/GameFactories.h"
#include "scenes/Look.h"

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
// Two rows share this family, so a draw from 0 to 5 chooses between them.
constexpr GameFamily kSpeech        {10, "Parts of Speech",             "icon_speech",         true,  false, false};
// The family with the most games: four rows, drawn with 0 to 11.
constexpr GameFamily kNumbers       {11, "Numbers",                     "icon_numbers",        false, true,  false};
constexpr GameFamily kPercentages   {12, "Percentage",                  "icon_percentage",     false, true,  false};
// Shows bg1 and bg3 together; the other families show a single background.
constexpr GameFamily kScience       {13, "Science Dictionary",          "icon_science",        true,  false, true};
constexpr GameFamily kTenses        {14, "Tenses",                      "icon_tenses",         true,  false, false};
constexpr GameFamily kFactors       {15, "Factors",                     "icon_factors",        false, true,  false};
// clang-format on
constexpr const GameFamily* kFamilies[] = {&kAnimals, &kContextClues, &kVocabulary, &kTimesTable, &kFoods,
                                           &kDictionary, &kAddSubtract, &kMultiDivide, &kPeriodicTable, &kSpeech,
                                           &kNumbers, &kPercentages, &kScience, &kTenses, &kFactors};
// Taken from the array, now 15. It bounds the family numbers and also places the upper play-all
// level at 16, so adding a family moves that level up by one.
constexpr int kFamilyCount = int(sizeof(kFamilies) / sizeof(kFamilies[0]));
}  // namespace

// The table is a function-local static, built once on first use and const from then on, which
// keeps pointers to its rows valid. A row's position among those of its family decides which draws
// pick it, so reordering them changes what a given draw means.
const std::vector<MiniGame>& GameRegistry::games() {
    using namespace Scenes;
    // The scene values of answer objects that several games share.
    constexpr Vec2 kGroupButton{3.7f, 1.26f};  // two columns 3.95 apart, rows about 1.4 apart
    // With centres 1.8 apart, a size of 1.45 leaves about 0.35 between neighbours.
    constexpr Vec2 kSortCircle{1.45f, 1.45f};  // zigzag neighbours about 1.8 apart
    // Small enough for the longest names ("tiger salamander", "cottage cheese") to fit their button.
    constexpr float kGroupLabel = 0.35f;
    // Tied to the shared label size, so a change there also resizes the labels of SmallOddEven and
    // both percentage games.
    constexpr float kCircleLabel = Look::kLabelSize + 0.08f;
    // A family's games in the order of its draw. Button sizes keep a small margin to the
    // neighbouring slots of each layout; labels are sized so the longest entry of each game fits.
    // clang-format off
    static const std::vector<MiniGame> rows = {
        // class             key                  family           clip                   prompt                    made by                                   answer size     label
        {"AnimalGroup",       "animalgroup",       &kAnimals,       "animal-groups",       "tap-every-right-answer", sortingButtons<AnimalGroup>,              {kGroupButton,  kGroupLabel}},
        {"ContextClues",      "contextclues",      &kContextClues,  "context-clues",       "tap-the-correct-answer", answerButtons<ContextClues>,              {{3.4f, 1.19f}, Look::kLabelSize}},
        {"Vocabulary",        "vocabulary",        &kVocabulary,    "vocabulary",          "tap-every-right-answer", vocabulary,                               {{2.5f, 0.96f}, Look::kLabelSize}},
        {"Multiplication",    "multiplication",    &kTimesTable,    "multiply",            "fill-the-boxes",         multiplication,                           {}},
        {"FoodGroup",         "foodgroup",         &kFoods,         "food-groups",         "tap-every-right-answer", sortingButtons<FoodGroup>,                {kGroupButton,  kGroupLabel}},
        {"DictionaryGame",    "dictionarygame",    &kDictionary,    "dictionary",          "tap-the-correct-answer", answerButtons<DictionaryGame>,            {{3.4f, 1.19f}, Look::kLabelSize}},
        {"AddSubtract",       "addsubtract",       &kAddSubtract,   "add-subtract",        "match-the-pairs",        addSubtract,                              {}},
        {"MultiDivision",     "multidivision",     &kMultiDivide,   "multiply-divide",     "match-the-pairs",        multiDivision,                            {}},
        {"PeriodicTable",     "periodictable",     &kPeriodicTable, "periodic-table",      "tap-the-correct-answer", answerButtons<PeriodicTable>,             {{3.6f, 1.26f}, 0.56f}},
        {"PartOfSpeech1",     "partsfspeech1",     &kSpeech,        "parts-of-speech",     "tap-the-correct-answer", answerButtons<PartOfSpeech1>,             {{3.6f, 1.26f}, Look::kLabelSize}},
        {"PartOfSpeech2",     "partsfspeech2",     &kSpeech,        "parts-of-speech",     "tap-the-correct-answer", answerButtons<PartOfSpeech2>,             {{3.2f, 1.12f}, Look::kLabelSize}},
        {"InDecrease",        "indecrease",        &kNumbers,       "numbers",             "drag-the-numbers",       inDecrease,                               {kSortCircle,   0.5f}},
        {"NextNumberGame",    "nextnumbergame",    &kNumbers,       "numbers",             "type-the-answer",        nextNumbers,                              {}},
        {"OddEven",           "oddeven",           &kNumbers,       "numbers",             "tap-every-right-answer", sortingCircles<OddEven>,                  {kSortCircle,   0.5f}},
        {"SmallOddEven",      "smalloddeven",      &kNumbers,       "numbers",             "tap-the-correct-answer", answerCircles<SmallOddEven, kItemOrder>,  {{1.5f, 1.5f},  kCircleLabel}},
        {"Percentage1",       "percentage1",       &kPercentages,   "percentage",          "tap-the-correct-answer", answerCircles<Percentage1>,               {{1.95f, 1.95f}, kCircleLabel}},
        {"Percentage2",       "percentage2",       &kPercentages,   "percentage",          "tap-the-correct-answer", answerCircles<Percentage2>,               {{1.95f, 1.95f}, kCircleLabel}},
        {"ScienceDictionary", "sciencedictionary", &kScience,       "science-dictionary",  "tap-the-correct-answer", answerButtons<ScienceDictionary>,         {{4.2f, 1.47f}, 0.36f}},
        {"Tenses",            "tenses",            &kTenses,        "tenses",              "tap-the-correct-answer", answerButtons<Tenses>,                    {{4.6f, 1.3f},  0.335f}},
        {"Factors",           "factors",           &kFactors,       "factors",             "tap-every-right-answer", factors,                                  {kSortCircle,   0.5f}},
    };
    // clang-format on
    return rows;
}

int GameRegistry::familyCount() { return kFamilyCount; }

const GameFamily* GameRegistry::family(int number) {
    // The index is number - 1, so kFamilies has to stay in number order: 11 reads kFamilies[10],
    // which is kNumbers. Numbers outside 1 to 15 give null.
    return number >= 1 && number <= kFamilyCount ? kFamilies[number - 1] : nullptr;
}

// True at both ends, 0 and 16 with 15 families. family() gives null for either, so a play-all
// level has to be replaced by a drawn family number before a lookup.
bool GameRegistry::isPlayAll(int level) { return level == 0 || level == kFamilyCount + 1; }
// Accepts 0 to 16: family() covers 1 to 15 and isPlayAll() the two ends. Negative levels and 17
// upwards fail.
bool GameRegistry::isLevel(int level) { return family(level) || isPlayAll(level); }

// Exact, case-sensitive match. GameDecider compares the same className with a component's
// typeName(), so the spelling in the table has to equal the component's name.
const MiniGame* GameRegistry::byClass(const std::string& className) {
    for (const MiniGame& g : games())
        if (className == g.className) return &g;
    return nullptr;
}

// The keypad looks up its currenctgame here, so renaming "multiplication" or "nextnumbergame" in
// the table alone would make its keys do nothing.
const MiniGame* GameRegistry::byKey(const std::string& key) {
    for (const MiniGame& g : games())
        if (key == g.key) return &g;
    return nullptr;
}

// Keeps the table's order, which gameFor() relies on for its index. An unknown family number gives
// an empty list.
std::vector<const MiniGame*> GameRegistry::gamesOf(int familyNumber) {
    std::vector<const MiniGame*> out;
    for (const MiniGame& g : games())
        if (g.family->number == familyNumber) out.push_back(&g);
    return out;
}

int GameRegistry::drawMax(int familyNumber) {
    const size_t n = gamesOf(familyNumber).size();
    // Each game owns three consecutive draws: two games give 5, four give 11. A single game needs
    // no draw and yields 0, as does an unknown family.
    return n > 1 ? int(3 * n) - 1 : 0;
}

const MiniGame* GameRegistry::gameFor(int familyNumber, int draw) {
    std::vector<const MiniGame*> list = gamesOf(familyNumber);
    // A lone game is returned whatever the draw, even a negative one.
    if (list.size() == 1) return list[0];
    // Undoes the spread of drawMax(): in Numbers, draw 7 gives index 2, OddEven, and draw 11 gives
    // index 3, SmallOddEven. The sign is tested first because integer division rounds towards
    // zero, so -1 / 3 would be 0 and pick the first game.
    const int index = draw >= 0 ? draw / 3 : -1;
    // Also covers an empty list and a draw past the end, such as 12 in Numbers, whose index 4 has
    // no row.
    return index >= 0 && index < int(list.size()) ? list[size_t(index)] : nullptr;
}

// The title is the family's name in capitals, not the game's own: "OddEven" gives "NUMBERS", as
// its three sister games do. An unknown class gives an empty string.
std::string GameRegistry::titleOf(const std::string& className) {
    const MiniGame* g = byClass(className);
    if (!g) return "";
    std::string title = g->family->name;
    // toupper() is undefined for negative values other than EOF, which a plain char may hold,
    // hence the cast. It works byte by byte, which suits the ASCII names in the table.
    for (char& c : title) c = char(std::toupper(static_cast<unsigned char>(c)));
    return title;
}
