// Animal groups: its table, its draws and its texts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SortingTestScene.h"
#include "engine/Random.h"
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
                {56, "spider", "insects"},
                {62, "lady bug", "insects"},
                {70, "praying mantis", "insects"},
                {71, "alligator", "reptiles"},
                {84, "rattle snake", "reptiles"},
                {85, "komodo dragon", "reptiles"}};
    for (auto& r : rows) {
        EXPECT_STREQ(kAnimalRows[r.row].name, r.name) << r.row;
        EXPECT_STREQ(kAnimalRows[r.row].group, r.group) << r.row;
    }
}

TEST(AnimalGroup, EveryDrawShowsSixAnimalsWithTheAskedGroupsOnesMarkedRight) {
    AnimalGroup g;
    checkGroupDraws(g);
}

TEST(AnimalGroup, InstructionNamesTheGroupWithAnArticleOnlyForFish) {
    AnimalGroup g;
    std::set<std::string> seen;
    for (uint32_t seed = 0; seed < 300; ++seed) {
        Random::seed(seed);
        SortingQuestion q = g.drawQuestion();
        EXPECT_EQ(q.title, "ANIMAL GROUPS");
        const std::string expected =
            g.group == "fish" ? "Tap the animals that are a fish" : "Tap the animals that are " + g.group;
        EXPECT_EQ(q.instruction, expected);
        seen.insert(q.instruction);
    }
    EXPECT_TRUE(seen.count("Tap the animals that are a fish"));
    EXPECT_TRUE(seen.count("Tap the animals that are reptiles"));
}

TEST(AnimalGroup, DolphinIsAMammalRightInAMammalsQuestionAndNeverWrongThere) {
    AnimalGroup g;
    int shownRight = 0;
    for (uint32_t seed = 0; seed < 6000; ++seed) {
        Random::seed(seed);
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
    ASSERT_TRUE(sc.setUpUntil(g, [&] { return g->totalAnswer == 3; }));
    std::vector<int> right = itemsWhere(*g, true);
    sc.s.tap(g->btn(right[0]));
    sc.s.tap(g->btn(right[1]));
    EXPECT_FALSE(g->complete());
    sc.s.tap(g->btn(right[2]));
    EXPECT_TRUE(g->complete());
    // Labels keep the template's colour until found.
    for (int w : itemsWhere(*g, false)) EXPECT_EQ(textColor(g->btnText(w)), Look::kInk);
}
