// The screen shown while the screen is taller than wide: the owl lying on its side in a phone
// held upright, an arrow, the phone turned with the owl standing in it. No words: a child who
// cannot read yet understands it. The world holds the game still beneath it (World::upright).
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItem.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/Sprite.h"
#include "engine/core/World.h"
#include "scenes/Scenes.h"

namespace {
constexpr int kOrder = 9000;  // above everything, ads included: nothing can be used upright
// The picture's size in canvas units: the canvas is 1920 units wide upright, and at least 2150
// tall on any screen a tenth taller than wide (phones and tablets are far taller).
constexpr Vec2 kPictureSize{1400, 2150};
}  // namespace

void Scenes::addTurnScreen(World& w) {
    World::BuildScope scope(w);
    GameObject* root = w.create("TurnScreen");
    w.keepAcrossScenes(root);
    auto* canvas = root->add<Canvas>();
    root->add<ModalLayer>(kOrder);
    const float k = canvas->worldPerUnit();

    GameObject* backdrop = w.create("TurnBackdrop", root);
    backdrop->add<CanvasItem>(Vec2{0.5f, 0.5f}, Vec2{0, 0})->cover = true;
    backdrop->add<Sprite>("images/loading_bg", Vec2{1920, 1080} * k, kOrder);

    GameObject* picture = w.create("TurnPicture", root);
    picture->add<CanvasItem>(Vec2{0.5f, 0.5f}, Vec2{0, 0});
    picture->add<Sprite>("images/turn_phone", kPictureSize * k, kOrder + 1);
    w.setUprightScreen(root);
}
