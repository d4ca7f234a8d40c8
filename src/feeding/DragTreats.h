#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/UiDragHandler.h"

class Animator;
class AudioSource;
class FeedingScript;

// A treat or the water on the feeding scene's canvas: dragged onto the pet's beak, it is eaten
// or drunk; let go anywhere else it goes back. Distances are in canvas units.
class DragTreats : public UiDragHandler {
public:
    COMPONENT_NAME(DragTreats)
    void start() override;
    void dump(nlohmann::json& out) const override;
    void onBeginDrag(Vec2 point) override;
    void onDrag(Vec2 point) override;
    void onEndDrag(Vec2 point) override;

    // Closer than this to the target, a drop counts.
    static constexpr float kDropDistance = 50;

    static inline Ref<GameObject> itemBeingDragged;  // set and cleared, not read
    Ref<GameObject> target;
    Ref<Animator> anim;
    Ref<Animator> waterAnim;
    Ref<GameObject> character, water;
    std::string typetreats;  // "munch" for a treat, "water" for the water
    Ref<GameObject> feedingManager;
    Ref<FeedingScript> feedingscript;
    bool doneDrink = false;
    Vec2 startPosition;
    // The little sound of an item picked up that may be used now ("PickUpSound").
    Ref<AudioSource> pickUpSound;

private:
    bool fed() const;
    bool mayMove() const;
    Vec2 canvasPositionOf(const GameObject& o) const;
    void playOwnSound();
    Routine needDrink();
    Routine backtoscene();
};
