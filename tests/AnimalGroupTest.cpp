// Animal groups: its table, its draws and its texts.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "SortingTestScene.h"
#include "engine/core/Random.h"
#include "games/sorting/AnimalGroup.h"
#include "games/sorting/AnimalGroupContent.h"
#include "scenes/Look.h"

TEST(AnimalGroup, TableHoldsTheEightySixAnimalsGroupByGroup) {
    ASSERT_EQ(kAnimalRowCount, 86);
    checkGroupTable(kAnimalRows, kAnimalRowCount);
    struct Row {
        int row;
        const char* name;
        const char* group;
    } rows[] = {{0, "tree frog", "amphibians"},
                {12, "axolotl", "amphibians"},
                {13, "tiger", "mammals"},
                {27, "dolphin", "mammals"},
                {28, "eagle", "birds"},
                {42, "peacock", "birds"},
                {43, "eel", "fish"},
                {55, "angelfish", "fish"},
                {56, "wasp", "insects"},
                {59, "cricket", "insects"},
                {62, "ladybug", "insects"},
                {70, "praying mantis", "insects"},
                {71, "alligator", "reptiles"},
                {84, "rattlesnake", "reptiles"},
                {85, "Komodo dragon", "reptiles"}};
    for (auto& r : rows) {
        EXPECT_STREQ(kAnimalRows[r.row].name, r.name) << r.row;
        EXPECT_STREQ(kAnimalRows[r.row].group, r.group) << r.row;
    }
}

TEST(AnimalGroup, EveryDrawShowsSixAnimalsWithTheAskedGroupsOnesMarkedRight) {
    World w;
    AnimalGroup& g = loneGame<AnimalGroup>(w);
    checkGroupDraws(g);
}

// What a biology book says about each animal of the table, kept here apart from the game's table,
// with animals children often file wrongly.
TEST(AnimalGroup, EveryAnimalBelongsToTheGroupItIsFiledUnder) {
    const std::map<std::string, std::set<std::string>> members = {
        {"amphibians", {"tree frog", "common toad", "hellbender", "salamander", "wood frog", "bullfrog", "surinam toad",
                        "palmate newt", "tiger salamander", "amphiuma", "tomato frog", "mudpuppy", "axolotl", "newt",
                        "caecilian", "cane toad", "poison dart frog", "leopard frog", "fire salamander",
                        "horned frog"}},
        {"mammals", {"tiger", "kangaroo", "whale", "dog", "cat", "cow", "horse", "lion", "bear", "otter", "walrus",
                     "pig", "rabbit", "elephant", "dolphin", "bat", "platypus", "seal", "mouse", "giraffe", "monkey"}},
        {"birds", {"eagle", "crow", "albatross", "kingfisher", "ostrich", "pigeon", "parrot", "woodpecker",
                   "hummingbird", "nightingale", "emu", "duck", "penguin", "stork", "peacock", "owl", "robin", "kiwi"}},
        {"fish", {"eel", "shark", "goldfish", "swordfish", "marlin", "tuna", "salmon", "clownfish", "stingray",
                  "queenfish", "guppy", "catfish", "angelfish", "seahorse", "cod", "trout"}},
        {"insects", {"cockroach", "ant", "butterfly", "bee", "ladybug", "grasshopper", "moth", "caterpillar",
                     "dragonfly", "firefly", "beetle", "fly", "praying mantis", "wasp", "cricket", "mosquito",
                     "termite", "flea", "hornet", "cicada", "aphid"}},
        {"reptiles", {"alligator", "crocodile", "turtle", "king cobra", "lizard", "chameleon", "tuatara", "gavial",
                      "iguana", "python", "skink", "viper", "adder", "rattlesnake", "Komodo dragon", "gecko",
                      "tortoise", "sea turtle", "garter snake"}},
    };
    // Often taken for insects, or for fish: none of them may be filed there.
    const std::map<std::string, std::set<std::string>> notMembers = {
        {"insects", {"spider", "worm", "scorpion", "centipede", "millipede", "tick", "snail", "slug", "crab"}},
        {"fish", {"whale", "dolphin", "seal", "jellyfish", "starfish", "octopus", "penguin"}},
    };
    std::set<std::string> groups;
    for (int i = 0; i < kAnimalRowCount; ++i) {
        const GroupRow& r = kAnimalRows[i];
        groups.insert(r.group);
        ASSERT_TRUE(members.count(r.group)) << r.group;
        EXPECT_TRUE(members.at(r.group).count(r.name)) << r.name << " is not one of the " << r.group;
        if (notMembers.count(r.group)) {
            EXPECT_FALSE(notMembers.at(r.group).count(r.name)) << r.name;
        }
    }
    EXPECT_EQ(groups.size(), members.size());
}

TEST(AnimalGroup, InstructionNamesTheGroup) {
    World w;
    AnimalGroup& g = loneGame<AnimalGroup>(w);
    std::set<std::string> seen;
    for (uint32_t seed = 0; seed < 300; ++seed) {
        g.world().random().seed(seed);
        SortingQuestion q = g.drawQuestion();
        EXPECT_EQ(q.instruction, "Tap the animals that are " + g.group + ".");
        seen.insert(q.instruction);
    }
    EXPECT_TRUE(seen.count("Tap the animals that are fish."));
    EXPECT_TRUE(seen.count("Tap the animals that are reptiles."));
}

TEST(AnimalGroup, DolphinIsAMammalRightInAMammalsQuestionAndNeverWrongThere) {
    World w;
    AnimalGroup& g = loneGame<AnimalGroup>(w);
    int shownRight = 0;
    for (uint32_t seed = 0; seed < 6000; ++seed) {
        g.world().random().seed(seed);
        SortingQuestion q = g.drawQuestion();
        if (g.group != "mammals") continue;
        for (int i = 0; i < 6; ++i)
            if (q.label[size_t(i)] == "dolphin") {
                EXPECT_EQ(q.answer[size_t(i)], 1) << "seed " << seed;
                ++shownRight;
            }
    }
    EXPECT_GT(shownRight, 0);
}

TEST(AnimalGroup, ThreeRightAnimalsEndTheQuestionOnTheThirdRightTap) {
    SortingScene sc;
    auto* g = sc.game<AnimalGroup>();
    // The number of right animals depends on the draw, so questions are set up until one has
    // exactly three; the taps below rely on that.
    ASSERT_TRUE(sc.setUpUntil(g, [&] { return g->totalAnswer == 3; }));
    std::vector<int> right = itemsWhere(*g, true);
    sc.s.tap(g->btn(right[0]));
    sc.s.tap(g->btn(right[1]));
    // Two of three found must leave the question open, which shows that the third tap is what ends
    // it.
    EXPECT_FALSE(g->complete());
    sc.s.tap(g->btn(right[2]));
    EXPECT_TRUE(g->complete());
    // Labels keep the template's colour until found.
    for (int w : itemsWhere(*g, false)) EXPECT_EQ(textColor(g->btnText(w)), Look::kInk);
}
