#pragma once
#include "games/sorting/GroupSortingGame.h"

// Food groups: tap every food of the asked group (Fruit, Vegetable, Grain, Protein or Dairy). The
// twin of AnimalGroup; its buttons keep their templates' drawing orders until a right pick.
class FoodGroup : public GroupSortingGame {
public:
    COMPONENT_NAME(FoodGroup)
    FoodGroup();

protected:
    std::string instructionFor(const std::string& asked) const override;
};
