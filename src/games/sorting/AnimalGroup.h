#pragma once
#include "games/sorting/GroupSortingGame.h"

// Animal groups: tap every animal of the asked group (amphibians, mammals, birds, fish, insects or
// reptiles).
class AnimalGroup : public GroupSortingGame {
public:
    COMPONENT_NAME(AnimalGroup)
    AnimalGroup();

protected:
    std::string instructionFor(const std::string& asked) const override;
};
