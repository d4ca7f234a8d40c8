/*
 * Holds the rows that FoodGroup passes to GroupSortingGame, which compares the group strings
 * exactly, capitals included, and puts the asked one into the instruction. The order of the rows
 * does not matter to the draw, as the whole table is searched for each question. A full question
 * needs up to three rows in the asked group and six outside it; the smallest group here, Dairy,
 * has 11 and leaves 57.
 */
#pragma once
#include "games/sorting/GroupSortingGame.h"

// The foods and their food groups, stored group by group.
inline constexpr GroupRow kFoodRows[] = {
    // Fruit, rows 0 to 13
    {"apple", "Fruit"}, {"apricot", "Fruit"}, {"banana", "Fruit"}, {"cherry", "Fruit"},
    {"grape", "Fruit"}, {"kiwi", "Fruit"}, {"lemon", "Fruit"}, {"mango", "Fruit"},
    {"nectarines", "Fruit"}, {"orange", "Fruit"}, {"peaches", "Fruit"}, {"pear", "Fruit"},
    {"papaya", "Fruit"}, {"pineapple", "Fruit"},
    // Vegetable, rows 14 to 28
    {"broccoli", "Vegetable"}, {"cabbage", "Vegetable"}, {"carrots", "Vegetable"}, {"spinach", "Vegetable"},
    {"taro", "Vegetable"}, {"cassava", "Vegetable"}, {"beets", "Vegetable"}, {"eggplant", "Vegetable"},
    {"okra", "Vegetable"}, {"onions", "Vegetable"}, {"zucchini", "Vegetable"}, {"celery", "Vegetable"},
    {"bok choy", "Vegetable"}, {"pumpkin", "Vegetable"}, {"cucumbers", "Vegetable"},
    // Grain, rows 29 to 42
    {"amaranth", "Grain"}, {"brown rice", "Grain"}, {"buckwheat", "Grain"}, {"bulgur", "Grain"},
    {"millet", "Grain"}, {"oatmeal", "Grain"}, {"popcorn", "Grain"}, {"rolled oats", "Grain"},
    {"quinoa", "Grain"}, {"sorghum", "Grain"}, {"triticale", "Grain"}, {"cornbread", "Grain"},
    {"noodles", "Grain"}, {"grits", "Grain"},
    // Protein, rows 43 to 56
    {"beef", "Protein"}, {"ham", "Protein"}, {"lamb", "Protein"}, {"veal", "Protein"},
    {"soybeans", "Protein"}, {"white beans", "Protein"}, {"black beans", "Protein"}, {"tuna", "Protein"},
    {"peanuts", "Protein"}, {"pistachios", "Protein"}, {"shrimp", "Protein"}, {"crab", "Protein"},
    {"squid", "Protein"}, {"cashews", "Protein"},
    // Dairy, rows 57 to 67
    {"butter", "Dairy"}, {"cheese", "Dairy"}, {"ice cream", "Dairy"}, {"yogurt", "Dairy"},
    {"ice milk", "Dairy"}, {"cottage cheese", "Dairy"}, {"butter blends", "Dairy"}, {"milk", "Dairy"},
    {"mozzarella", "Dairy"}, {"goat milk", "Dairy"}, {"cream", "Dairy"},
};
// 14 + 15 + 14 + 14 + 11 = 68 rows. The size must be taken here, where kFoodRows is still an
// array; GroupSortingGame gets a bare pointer and needs the count beside it.
inline constexpr int kFoodRowCount = int(sizeof(kFoodRows) / sizeof(kFoodRows[0]));
