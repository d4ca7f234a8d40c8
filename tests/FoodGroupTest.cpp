// Food groups: its table, its draws, its texts and its template orders.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "SortingTestScene.h"
#include "engine/core/Random.h"
#include "games/sorting/FoodGroup.h"
#include "games/sorting/FoodGroupContent.h"

// Checks the food game at three depths. The static table kFoodRows is read directly, row by row,
// with no world at all. Questions are then drawn from a game in a bare World, where the random
// seed decides the outcome. Last, a full SortingScene builds the buttons, and a tap and elapsed
// time drive their drawing orders. Checks shared with other grouping games come from
// SortingTestScene.h.
TEST(FoodGroup, TableHoldsTheSixtyEightFoodsGroupByGroup) {
    // Stops the test on a mismatch, because the rows below are read by index up to 67 and a
    // shorter table would be read past its end.
    ASSERT_EQ(kFoodRowCount, 68);
    checkGroupTable(kFoodRows, kFoodRowCount);
    // Samples both sides of each group boundary: 13 is the last Fruit and 14 the first Vegetable,
    // then 28/29, 42/43 and 56/57. A food inserted or removed mid-table shifts the later rows and
    // shows up here.
    struct Row {
        int row;
        const char* name;
        const char* group;
    } rows[] = {{0, "apple", "Fruit"},          {13, "pineapple", "Fruit"},     {14, "broccoli", "Vegetable"},
                {26, "cauliflower", "Vegetable"},  {28, "cucumbers", "Vegetable"}, {29, "bread", "Grain"},
                {40, "cornbread", "Grain"},      {42, "white rice", "Grain"},         {43, "beef", "Protein"},
                {50, "tuna", "Protein"},        {56, "cashews", "Protein"},     {57, "string cheese", "Dairy"},
                {63, "frozen yogurt", "Dairy"}, {64, "milk", "Dairy"},          {65, "mozzarella", "Dairy"},
                {67, "milkshake", "Dairy"}};
    for (auto& r : rows) {
        EXPECT_STREQ(kFoodRows[r.row].name, r.name) << r.row;
        EXPECT_STREQ(kFoodRows[r.row].group, r.group) << r.row;
    }
}

TEST(FoodGroup, EveryDrawShowsSixFoodsWithTheAskedGroupsOnesMarkedRight) {
    World w;
    FoodGroup& g = loneGame<FoodGroup>(w);
    checkGroupDraws(g);
}

// The five food groups as the US food guide files the foods, kept here apart from the game's
// table. Its dairy group is milk and the foods made from milk that keep its calcium; butter and
// cream are not in it. Beans, peas and lentils count in two groups (vegetables and protein), so
// they would be a right answer in either and can never be a wrong one: the table holds none.
TEST(FoodGroup, EveryFoodBelongsToTheGroupItIsFiledUnder) {
    // The check runs one way, from table to list: a listed food with no row passes, but a row
    // missing from its group's list fails.
    const std::map<std::string, std::set<std::string>> members = {
        {"Fruit", {"apple", "apricot", "banana", "cherry", "grape", "kiwi", "lemon", "mango", "nectarines", "orange",
                   "peaches", "pear", "papaya", "pineapple", "plum", "strawberry", "watermelon"}},
        {"Vegetable", {"broccoli", "cabbage", "carrots", "spinach", "potatoes", "lettuce", "beets", "eggplant",
                       "peppers", "onions", "zucchini", "celery", "cauliflower", "pumpkin", "cucumbers", "corn"}},
        {"Grain", {"bread", "brown rice", "bagels", "pasta", "crackers", "oatmeal", "popcorn", "rolled oats",
                   "spaghetti", "tortillas", "cereal", "cornbread", "noodles", "white rice", "barley"}},
        {"Protein", {"beef", "ham", "lamb", "chicken", "eggs", "turkey", "salmon", "tuna", "peanuts", "pistachios",
                     "shrimp", "crab", "pork", "cashews"}},
        {"Dairy", {"string cheese", "cheese", "ice cream", "yogurt", "chocolate milk", "cottage cheese",
                   "frozen yogurt", "milk", "mozzarella", "goat milk", "milkshake", "cheddar", "buttermilk", "kefir"}},
    };
    // Looked up for Dairy rows only, since a name such as eggs is rightly filed under Protein.
    const std::set<std::string> notDairy = {"butter", "butter blends", "cream", "cream cheese", "sour cream",
                                            "coffee", "teas", "tea", "eggs", "soy sauce", "coconut", "peanut butter"};
    const std::set<std::string> inTwoGroups = {"soybeans", "white beans", "black beans", "kidney beans", "lentils",
                                               "chickpeas", "split peas", "edamame", "pinto beans"};
    std::set<std::string> groups;
    for (int i = 0; i < kFoodRowCount; ++i) {
        const GroupRow& r = kFoodRows[i];
        groups.insert(r.group);
        // Must stop here on an unknown group, as members.at below would throw.
        ASSERT_TRUE(members.count(r.group)) << r.group;
        EXPECT_TRUE(members.at(r.group).count(r.name)) << r.name << " is not in the " << r.group << " group";
        EXPECT_FALSE(inTwoGroups.count(r.name)) << r.name << " would be right for two groups";
        // The std::string makes this compare text; two C strings would compare addresses.
        if (r.group == std::string("Dairy")) {
            EXPECT_FALSE(notDairy.count(r.name)) << r.name;
        }
    }
    // Each group seen is already known to be in members, so equal sizes mean that none of the five
    // lacks a row.
    EXPECT_EQ(groups.size(), members.size());
}

TEST(FoodGroup, InstructionNamesTheGroup) {
    World w;
    FoodGroup& g = loneGame<FoodGroup>(w);
    std::set<std::string> seen;
    // Reseeding before each draw makes a failure repeatable, and 300 seeds give all five groups
    // the chance to turn up.
    for (uint32_t seed = 0; seed < 300; ++seed) {
        g.world().random().seed(seed);
        SortingQuestion q = g.drawQuestion();
        // Read after the draw, because g.group changes with each question.
        EXPECT_EQ(q.instruction, "Tap the foods that belong to the " + g.group + " group.");
        seen.insert(q.instruction);
    }
    EXPECT_EQ(seen.size(), 5u);
    // Spelled out in full, so one text is pinned without relying on g.group.
    EXPECT_TRUE(seen.count("Tap the foods that belong to the Dairy group."));
}

TEST(FoodGroup, ButtonsKeepTheirTemplatesOrdersUntilARightPickThenSettleToTwoAndOne) {
    SortingScene sc;
    // Both templates are replaced before setUp, which builds the buttons from them. Their orders,
    // 7 and 8, differ from every value a right pick sets, so an early overwrite would show.
    auto* g = sc.game<FoodGroup>();
    // Templates with orders of their own, to see that setup leaves them.
    g->btnPrefab = Prefab{"b", [](GameObject& o) {
                              o.add<Sprite>("images/button", Vec2{3, 1}, 7);
                              Collider::box(o, {3, 1});
                              // The key that routes a press on this button to the food game.
                              o.add<NewTouch>()->currentGame = "foodgroup";
                          }};
    g->textprefab = Prefab{"t", [](GameObject& o) { o.add<Text>()->order = 8; }};
    ASSERT_TRUE(sc.setUp(g));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(spriteOrder(g->btn(i)), 7);
        EXPECT_EQ(textOrder(g->btnText(i)), 8);
    }
    const int r = itemsWhere(*g, true)[0];
    sc.s.tap(g->btn(r));
    // Checked with no time passed since the tap: the pick itself moves the pair from 7 and 8 to 3
    // and 4, the text staying one above its button.
    EXPECT_EQ(spriteOrder(g->btn(r)), 3);
    EXPECT_EQ(textOrder(g->btnText(r)), 4);
    sc.s.advance(1.6);
    EXPECT_EQ(spriteOrder(g->btn(r)), 1);
    EXPECT_EQ(textOrder(g->btnText(r)), 2);
    // A button that was not tapped keeps its template's order, so the change is made per button
    // and not to the whole set.
    const int other = itemsWhere(*g, false)[0];
    EXPECT_EQ(spriteOrder(g->btn(other)), 7);
}
