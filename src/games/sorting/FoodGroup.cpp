#include "games/sorting/FoodGroup.h"

#include "games/sorting/FoodGroupContent.h"

FoodGroup::FoodGroup() : GroupSortingGame("FoodGroup", kFoodRows, kFoodRowCount) {}

std::string FoodGroup::title() const { return "FOOD GROUPS"; }

std::string FoodGroup::instructionFor(const std::string& asked) const {
    return "Tap the food items that belongs to " + asked + " Group";
}
