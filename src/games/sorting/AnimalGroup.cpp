/*
 * Tap question on animal groups: hands GroupSortingGame the animal table and the instruction
 * sentence.
 */
#include "games/sorting/AnimalGroup.h"

#include "games/sorting/AnimalGroupContent.h"

AnimalGroup::AnimalGroup() : GroupSortingGame("AnimalGroup", kAnimalRows, kAnimalRowCount) {}

std::string AnimalGroup::instructionFor(const std::string& asked) const {
    return "Tap the animals that are " + asked + ".";
}
