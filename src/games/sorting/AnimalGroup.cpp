#include "games/sorting/AnimalGroup.h"

#include "games/sorting/AnimalGroupContent.h"

AnimalGroup::AnimalGroup() : GroupSortingGame("AnimalGroup", kAnimalRows, kAnimalRowCount) {}

std::string AnimalGroup::title() const { return "ANIMAL GROUPS"; }

std::string AnimalGroup::instructionFor(const std::string& asked) const {
    return "Tap the animals that are " + std::string(asked == "fish" ? "a " : "") + asked;
}
