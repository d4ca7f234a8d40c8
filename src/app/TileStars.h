#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "learning/Stars.h"

class AudioSource;

// The stars under each family's tile on the level screen, for the child playing. A star earned
// since the child last saw the screen is celebrated once, when the screen comes back (never in a
// question): it pops in with a burst and a sound while the owl hops.
class TileStars : public Component {
public:
    COMPONENT_NAME(TileStars)
    static constexpr float kCelebrateAfter = 0.6f;  // the screen settles first
    static constexpr float kPopSeconds = 0.35f;

    void start() override;
    void update(float dt) override;
    void dump(nlohmann::json& out) const override;
    // Reads the child's stars again and draws them.
    void refresh();

    // Per family (by level number - 1), its star sprites left to right.
    std::vector<std::array<Ref<GameObject>, Stars::kMax>> stars;
    Ref<GameObject> owl;
    Ref<AudioSource> sound;

    std::vector<int> shown;        // stars drawn per family
    std::vector<int> celebrating;  // the stars being celebrated per family this visit (0: none)

private:
    Routine celebrate(std::vector<int> earned);
    int child_ = 0;
};
