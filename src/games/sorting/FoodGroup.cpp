/*
 * Tap question on food groups: hands GroupSortingGame the food table and the instruction sentence.
 */
#include "games/sorting/FoodGroup.h"

#include "games/sorting/FoodGroupContent.h"

FoodGroup::FoodGroup() : GroupSortingGame("FoodGroup", kFoodRows, kFoodRowCount) {}

std::string FoodGroup::instructionFor(const std::string& asked) const {
    return "Tap the foods that belong to the " + asked + " group.";
}
