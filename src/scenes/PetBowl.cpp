#include "app/Names.h"
#include "app/TouchChangeScene.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiButton.h"
#include "engine/core/World.h"
#include "scenes/SceneTemplates.h"
#include "scenes/Scenes.h"

// The way to the feeding scene: a bowl of treats at the owl's feet, and the owl itself, open it
// through the loading bar as a level does.
void Scenes::addPetBowl(World& w, TouchChangeScene* nav) {
    auto open = [nav] { nav->sceneSelect(SceneName::FeedingScene); };
    GameObject* bowl = w.create("PetBowl");
    bowl->position = {-6.3f, -1.78f};
    bowl->add<Sprite>("images/pet_bowl", Vec2{1.5f, 0.86f}, 6);
    Collider::box(*bowl, {1.5f, kFinger});  // a flat bowl; its touch area is a finger high
    bowl->add<UiButton>(open);
    if (GameObject* owl = w.find(Obj::Owl); owl && !owl->get<UiButton>()) {
        Collider::box(*owl, {2.2f, 3.8f});
        owl->add<UiButton>(open);
    }
}
