#pragma once
#include <array>

#include "engine/core/Component.h"
#include "learning/Learning.h"

// On the level screen with two or more children: the face of the child playing; a tap opens the
// faces of all of them (no reading needed), and a tap on one plays as that child.
class ProfilePicker : public Component {
public:
    COMPONENT_NAME(ProfilePicker)
    void dump(nlohmann::json& out) const override;
    void start() override;

    void refresh();  // the button shown or not, with the face of the child playing
    void open();
    void close();
    void choose(int slot);

    Ref<GameObject> button, panel, board, closer;
    std::array<Ref<GameObject>, Learning::kMaxProfiles> faces;
    float faceGap = 1.9f;  // between the faces' centres, which stand in one centred row
    float faceY = 0;
    float boardMargin = 2.2f;  // the board's width beyond the row of faces
};
