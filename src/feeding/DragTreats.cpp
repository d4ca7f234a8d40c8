/*
 * Runs the dragging of treats and water onto a target in the feeding scene. The `typetreats` text
 * picks the role, and the `feeded` flag on the shared FeedingScript decides whose turn it is:
 * treats first, then water. A drop near enough plays an animation and starts a timed routine; the
 * treat's routine sets the flag that lets the water move, and the water's loads the next scene.
 * Wherever it is dropped, the item goes back to where its drag began.
 */
#include "feeding/DragTreats.h"

#include <nlohmann/json.hpp>

#include "app/Names.h"
#include "engine/ui/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItem.h"
#include "engine/core/World.h"
#include "feeding/FeedingScript.h"

void DragTreats::start() {
    feedingManager = Names::need(world(), Obj::FeedingManager);
    if (auto* m = feedingManager.get()) feedingscript = m->get<FeedingScript>();
    target = Names::need(world(), Obj::Target);
    character = Names::need(world(), Obj::CharacterAvatarUI);
    if (auto* c = character.get()) anim = c->get<Animator>();
    if (auto* a = anim.get()) a->play("Idle02");
    water = Names::need(world(), Obj::WaterBtn);
    if (auto* w = water.get()) waterAnim = w->get<Animator>();
    if (auto* a = waterAnim.get()) a->play("waterIdle");
    doneDrink = false;
    if (auto* s = Names::need(world(), Obj::PickUpSound)) pickUpSound = s->get<AudioSource>();
}

bool DragTreats::fed() const {
    auto* script = feedingscript.get();
    return script && script->feeded;
}

// Treats while the pet is hungry; the water once it has eaten, and only until it is drunk.
bool DragTreats::mayMove() const {
    if (typetreats == "munch") return !fed();
    if (typetreats == "water") return fed() && !doneDrink;
    return false;
}

Vec2 DragTreats::canvasPositionOf(const GameObject& o) const {
    if (auto* item = o.get<CanvasItem>()) return item->canvasPosition();
    // An object without a CanvasItem is converted through the dragged item's canvas, so both ends
    // of a distance are in the same units.
    if (auto* canvas = Canvas::of(*gameObject())) return canvas->toCanvas(o.worldPosition());
    return o.worldPosition();
}

void DragTreats::onBeginDrag(Vec2) {
    itemBeingDragged = gameObject();
    // Recorded even when the item may not move, since onEndDrag puts it back here in either case.
    startPosition = canvasPositionOf(*gameObject());
    if (mayMove())
        if (auto* s = pickUpSound.get()) s->play();
}

void DragTreats::onDrag(Vec2 point) {
    if (!mayMove()) return;
    if (auto* item = get<CanvasItem>())
        item->moveTo(point);
    else
        gameObject()->setWorldPosition(point);
}

void DragTreats::onEndDrag(Vec2) {
    itemBeingDragged = nullptr;
    GameObject* goal = target.get();
    // Measured before the item is sent back, or the distance would be that of its starting place.
    // With no target it equals kDropDistance, which the strict comparison below refuses.
    float apart = goal ? distance(canvasPositionOf(*goal), canvasPositionOf(*gameObject())) : kDropDistance;
    if (auto* item = get<CanvasItem>())
        item->moveTo(startPosition);
    else
        gameObject()->setWorldPosition(startPosition);
    if (!(apart < kDropDistance)) return;  // a distance that is no number is no feed

    // Checked again at the drop, because another treat's routine may have set the flag during this
    // drag.
    if (typetreats == "munch" && !fed()) {
        if (auto* a = anim.get()) a->play("Munch");
        startRoutine(needDrink());
        playOwnSound();
    } else if (typetreats == "water" && fed() && !doneDrink) {
        // Set at once, so the water cannot be dragged or drunk again during the wait before the
        // scene changes.
        doneDrink = true;
        if (auto* a = anim.get()) a->play("Drink");
        if (auto* a = waterAnim.get()) a->play("waterIdle");
        startRoutine(backtoscene());
        playOwnSound();
    }
}

void DragTreats::playOwnSound() {
    if (auto* s = get<AudioSource>()) s->play();
}

Routine DragTreats::needDrink() {
    // The flag changes only after these two seconds, so until then treats may still move and the
    // water may not.
    co_await wait(2);
    if (auto* a = waterAnim.get()) a->play("waterAnim");
    if (auto* script = feedingscript.get()) script->feeded = true;
}

Routine DragTreats::backtoscene() {
    co_await wait(3);
    // Comes last, three seconds after the drop, which leaves the drinking animation and sound time
    // to be noticed.
    world().loadScene(SceneName::TempScene);
}

void DragTreats::dump(nlohmann::json& out) const {
    out = {{"typetreats", typetreats}, {"doneDrink", doneDrink}, {"startPosition", {startPosition.x, startPosition.y}}};
}
