/*
 * Holds the constant table of foods and their food groups, in the row form that GroupSortingGame
 * splits into right and wrong buttons. Rows are matched by the exact group text, capital letter
 * included, so a new row must repeat its group's spelling. The split scans the whole table, which
 * means that the order of the rows is for the reader and not needed by the draw. Group size does
 * count in free play: an unrestricted draw gives Vegetable 15 times in 68 and Dairy 11 times.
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
    {"potatoes", "Vegetable"}, {"lettuce", "Vegetable"}, {"beets", "Vegetable"}, {"eggplant", "Vegetable"},
    {"peppers", "Vegetable"}, {"onions", "Vegetable"}, {"zucchini", "Vegetable"}, {"celery", "Vegetable"},
    {"cauliflower", "Vegetable"}, {"pumpkin", "Vegetable"}, {"cucumbers", "Vegetable"},
    // Grain, rows 29 to 42
    {"bread", "Grain"}, {"brown rice", "Grain"}, {"bagels", "Grain"}, {"pasta", "Grain"},
    {"crackers", "Grain"}, {"oatmeal", "Grain"}, {"popcorn", "Grain"}, {"rolled oats", "Grain"},
    {"spaghetti", "Grain"}, {"tortillas", "Grain"}, {"cereal", "Grain"}, {"cornbread", "Grain"},
    {"noodles", "Grain"}, {"white rice", "Grain"},
    // Protein, rows 43 to 56
    {"beef", "Protein"}, {"ham", "Protein"}, {"lamb", "Protein"}, {"chicken", "Protein"},
    {"eggs", "Protein"}, {"turkey", "Protein"}, {"salmon", "Protein"}, {"tuna", "Protein"},
    {"peanuts", "Protein"}, {"pistachios", "Protein"}, {"shrimp", "Protein"}, {"crab", "Protein"},
    {"pork", "Protein"}, {"cashews", "Protein"},
    // Dairy, rows 57 to 67
    {"string cheese", "Dairy"}, {"cheese", "Dairy"}, {"ice cream", "Dairy"}, {"yogurt", "Dairy"},
    {"chocolate milk", "Dairy"}, {"cottage cheese", "Dairy"}, {"frozen yogurt", "Dairy"}, {"milk", "Dairy"},
    {"mozzarella", "Dairy"}, {"goat milk", "Dairy"}, {"milkshake", "Dairy"},
};
// Follows the array by itself, 68 rows now; the row ranges in the comments above do not.
inline constexpr int kFoodRowCount = int(sizeof(kFoodRows) / sizeof(kFoodRows[0]));
