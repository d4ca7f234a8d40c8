#pragma once
// The feeding scene on the headless world, entered as a child does from the level screen.
#include <string>

#include "GameScene.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItem.h"
#include "feeding/DragTreats.h"
#include "feeding/FeedingScript.h"

class FeedingScene {
public:
    FeedingScene() {
        s.world().loadSceneNow("FeedingScene");
        s.advance(GameApp::kFrame);  // first frame: the scripts find their objects
        s.world().takeSounds();
    }

    World& world() { return s.world(); }
    GameObject* find(const std::string& name) { return s.find(name); }
    Canvas* canvas() { return find("FeedingCanvas")->get<Canvas>(); }
    FeedingScript* script() { return find("FeedingManager")->get<FeedingScript>(); }
    Animator* pet() { return find("CharacterAvatarUI")->get<Animator>(); }
    Animator* water() { return find("WaterBtn")->get<Animator>(); }
    GameObject* waterBtn() { return find("WaterBtn"); }
    Vec2 at(GameObject* o) { return o->get<CanvasItem>()->canvasPosition(); }
    Vec2 target() { return at(find("Target")); }
    AlphaGroup* tray(const std::string& name) { return find(name)->get<AlphaGroup>(); }

    // The engine's UI drag events, in canvas units: begin on the item, one move, end there.
    void drop(GameObject* item, Vec2 canvasPoint) {
        auto* d = item->get<DragTreats>();
        d->onBeginDrag(at(item));
        d->onDrag(canvasPoint);
        d->onEndDrag(canvasPoint);
    }
    // The same with the pointer, in world units, a frame between the moves.
    GameObject* drag(Vec2 fromCanvas, Vec2 toCanvas, int steps = 4) {
        Vec2 from = canvas()->toWorld(fromCanvas), to = canvas()->toWorld(toCanvas);
        GameObject* hit = world().pointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            world().pointerMove(from + (to - from) * (float(i) / float(steps)));
            s.advance(GameApp::kFrame);
        }
        world().pointerUp(to);
        return hit;
    }
    GameObject* dragToTarget(GameObject* item) { return drag(at(item), target()); }
    void tapButton(const std::string& name) { s.tap(find(name)); }
    void advance(double seconds) { s.advance(seconds); }
    // Clips started since the last call, as "source:clip".
    std::vector<std::string> sounds() { return s.sounds(); }

    GameScene s;
};
