/*
 * Owns the objects of a game world and drives them frame by frame: components are awoken when
 * added or when a build ends, started at the next active frame, then updated. Destroying happens
 * in two steps: destroy() marks a whole subtree and flushDestroyed() later runs the farewell
 * callbacks and frees it, so raw pointers stay valid in between. Scene changes asked for during a
 * frame are carried out at its end. Pointer and key input is sent to components, with the topmost
 * modal layer limiting what can be touched.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Collider.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/core/Key.h"
#include "engine/core/Log.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/speech/SpeechSynthesizer.h"
#include "engine/speech/TimedSpeech.h"

World::World() : audio_(std::make_unique<AudioDevice>()), speech_(std::make_unique<TimedSpeech>()) {}

World::~World() {
    // Only roots are destroyed, as children go with them. The flush runs here, while the members
    // that the callbacks may use still exist.
    for (auto& o : objects_)
        if (!o->parent_ && !o->destroyed_) destroy(o.get());
    flushDestroyed();
}

GameObject* World::create(const std::string& name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, name));
    GameObject* o = objects_.back().get();
    // Serials grow with each creation and settle ties later: of two objects with equal order, the
    // newer one is on top.
    o->serial_ = nextSerial_++;
    if (parent) o->setParent(parent);
    return o;
}

// During a build, awake() is put off until the outermost build ends, so a component can find the
// siblings and children built after it.
void World::componentAdded(Component* c) {
    if (buildDepth_ > 0)
        toAwaken_.emplace_back(c);
    else
        awaken(c);
}

void World::awaken(Component* c) {
    if (c->awoken_ || c->gameObject()->destroyed()) return;
    c->awoken_ = true;
    c->awake();
    // awake() may destroy its own object, as a second copy does in SingleInstance::claim(), so the
    // state is checked again before onEnable(). A destroyed object's component still joins
    // toStart_, where runStarts() passes over it.
    if (!c->gameObject()->destroyed() && c->gameObject()->activeInHierarchy() && !c->enabledCalled_) {
        c->enabledCalled_ = true;
        c->onEnable();
    }
    toStart_.emplace_back(c);
}

void World::endBuild() {
    if (--buildDepth_ > 0) return;
    // Taken out first, because an awake() may begin another build that fills toAwaken_ again.
    auto list = std::move(toAwaken_);
    toAwaken_.clear();
    for (Component* c : list) awaken(c);
}

void World::destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // The whole subtree reads as destroyed at once, but only its root is queued;
        // finishObject() reaches the children from there.
        o->destroyed_ = true;
        for (auto* c : o->children_) stack.push_back(c);
    }
    doomed_.push_back(object);
}

void World::finishObject(GameObject* o) {
    // Children finish before their parent. The loop runs over a copy because each child removes
    // itself from children_ at the end.
    for (auto* child : std::vector<GameObject*>(o->children_)) finishObject(child);
    for (auto& c : o->components_) {
        // onDisable() is called only if onEnable() was, and onDestroy() only if awake() was. The
        // owner's routines are stopped so that none resumes after the component is freed.
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
        }
        if (c->awoken_) c->onDestroy();
        routines_.stopAll(c.get());
    }
    tweens_.kill(o);
    o->finished_ = true;
    if (o->parent_) std::erase(o->parent_->children_, o);
    o->parent_ = nullptr;
}

void World::flushDestroyed() {
    while (!doomed_.empty()) {
        auto list = std::move(doomed_);
        doomed_.clear();
        for (auto* o : list) finishObject(o);
        // Components' onDestroy may have destroyed more; those go in the next round.
        auto gone = [](const Component* c) { return c->gameObject()->finished_; };
        // These lists hold raw pointers and the test reads each component's object, so they must
        // be cleared before objects_ frees anything.
        std::erase_if(toAwaken_, gone);
        std::erase_if(toStart_, gone);
        std::erase_if(asleep_, gone);
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->finished_; });
    }
}

GameObject* World::find(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

// The mark goes on the root because unloadScene() looks only at roots; keeping a child therefore
// keeps its whole tree.
void World::keepAcrossScenes(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;
    object->persistent_ = true;
}

void World::forEachObject(const std::function<void(GameObject&)>& fn) const {
    for (auto& o : objects_)
        if (!o->destroyed_) fn(*o);
}

void World::registerPrefab(const std::string& resource, Prefab prefab) { prefabs_[resource] = std::move(prefab); }

GameObject* World::instantiate(const Prefab& prefab, Vec2 worldPosition, GameObject* parent) {
    if (!prefab) return nullptr;
    BuildScope scope(*this);
    GameObject* o = create(prefab.name, parent);
    prefab.build(*o);
    o->setWorldPosition(worldPosition);
    return o;
}

GameObject* World::instantiate(const std::string& resource, Vec2 worldPosition) {
    auto it = prefabs_.find(resource);
    if (it == prefabs_.end()) {
        Log::line("no such template: " + resource);
        return nullptr;
    }
    Prefab copy = it->second;  // the build may register templates
    return instantiate(copy, worldPosition);
}

void World::registerScene(const std::string& name, std::function<void(World&)> build) {
    scenes_[name] = std::move(build);
}

// Only recorded here; frame() does the change at its end. A second request before then replaces
// the first.
void World::loadScene(const std::string& name) {
    pendingScene_ = name;
    pendingFrames_ = 0;
}

void World::loadSceneAsync(const std::string& name) {
    pendingScene_ = name;
    // Asked for during frame N, the count goes from 2 to 1 at the end of N and to 0 after N+1, and
    // the scene changes at the end of N+2.
    pendingFrames_ = 2;  // the load runs in the background and lands a couple of frames later
}

void World::unloadScene() {
    for (auto& o : objects_)
        if (!o->parent_ && !o->persistent_ && !o->destroyed_) destroy(o.get());
    flushDestroyed();
}

void World::replaceScene(const std::string& name) {
    // Looked up before anything is unloaded, so an unknown name leaves the current scene running.
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        Log::line("no such scene: " + name);
        return;
    }
    unloadScene();
    pressed_ = nullptr;
    sceneName_ = name;
    // Copied, because the build may register scenes and replace the stored function while it runs.
    auto build = it->second;
    BuildScope scope(*this);
    build(*this);
}

// Frees the old scene's objects before it returns, so a component of that scene must not call it
// from its own callback; loadScene() waits for the frame's end.
void World::loadSceneNow(const std::string& name) {
    pendingScene_.clear();
    replaceScene(name);
}

void World::runStarts() {
    // start() may add components (they wait for the next frame) or destroy objects (they stay
    // until the end of the frame), so the list is swapped out first.
    std::vector<Component*> list;
    list.swap(toStart_);
    // Components on inactive objects are parked in asleep_ and looked at again only once woken_ is
    // set, not every frame.
    if (woken_) {
        list.insert(list.begin(), asleep_.begin(), asleep_.end());  // in the order they came
        asleep_.clear();
        woken_ = false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (c->started_ || c->gameObject()->destroyed()) continue;
        if (!c->gameObject()->activeInHierarchy()) {
            asleep_.push_back(c);
            continue;
        }
        c->started_ = true;
        c->start();
    }
}

void World::runUpdates(float dt) {
    // The count is fixed first, so objects created during the updates wait for the next frame.
    // Indexes are used because creating objects may move the list's storage.
    size_t count = objects_.size();
    for (size_t i = 0; i < count; ++i) {
        GameObject* o = objects_[i].get();
        if (o->destroyed_ || !o->activeInHierarchy()) continue;
        for (size_t k = 0; k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            if (c->started_) c->update(dt);
        }
    }
}

// The order matters: starts come before updates, so a component is started before its first
// update; routines and tweens follow and act on what the updates left. Destroyed objects are freed
// only after all of these, and the scene changes last. While the screen is upright, time stands
// still and only the watchers are updated, with a step of 0.
void World::frame(double dt) {
    if (upright()) {  // held where it is until the screen is turned back
        for (auto& watcher : watchers_)
            if (GameObject* o = watcher.get(); o && !o->destroyed_ && o->activeInHierarchy())
                for (size_t k = 0; k < o->components_.size(); ++k)
                    if (o->components_[k]->started_) o->components_[k]->update(0);
        return;
    }
    time_ += dt;
    ++frames_;
    clock_.advance(dt);
    downloads_.pump();
    routines_.beginFrame();
    runStarts();
    // Sent every frame while something is held, even if the pointer has not moved; pointerMove()
    // only stores the position.
    if (auto* p = pressed_.get()) {
        for (size_t k = 0; k < p->components_.size(); ++k) p->components_[k]->onPointerDrag(pointer_);
    }
    runUpdates(float(dt));
    routines_.resumeDue();
    tweens_.update(float(dt));
    flushDestroyed();
    if (!pendingScene_.empty()) {
        if (pendingFrames_ > 0)
            --pendingFrames_;
        else {
            std::string name = pendingScene_;
            // Cleared before the build, so a scene that asks for another one while being built
            // keeps its request for a later frame.
            pendingScene_.clear();
            replaceScene(name);
        }
    }
}

void World::setScreenSize(Vec2 pixels) {
    // Written as a negated test so that NaN sizes are refused along with those below one pixel.
    if (!(pixels.x >= 1 && pixels.y >= 1) || pixels == screen_) return;
    const bool wasUpright = upright();
    screen_ = pixels;
    if (upright() != wasUpright) turned();
    for (size_t i = 0; i < objects_.size(); ++i)
        if (auto* c = objects_[i]->get<Canvas>(); c && !objects_[i]->destroyed_) c->layout();
}

void World::keepWatchingWhileHeld(GameObject* object) { watchers_.emplace_back(object); }

void World::setUprightScreen(GameObject* screen) {
    uprightScreen_ = screen;
    if (screen) screen->setActive(upright());
}

void World::turned() {
    if (upright()) {
        // The finger that was dragging is not where the picture is any more: the drag ends
        // beyond the picture's edge, on nothing, so nothing counts as dropped or tapped.
        if (GameObject* held = pressed_.get()) {
            pressed_ = nullptr;
            // Passed straight to the handlers; onScreen() would pull the point back to the
            // screen's edge.
            const Vec2 beyond{-3 * Camera::kHalfWidth, -3 * Camera::kHalfHeight};
            if (!held->destroyed_)
                for (size_t k = 0; k < held->components_.size(); ++k) held->components_[k]->onPointerUp(beyond);
        }
    }
    if (GameObject* screen = uprightScreen_.get()) screen->setActive(upright());
    audio_->hold(upright());
}

void World::setAudioDevice(std::unique_ptr<AudioDevice> device) {
    // Null brings back the default device, so audio_ always points at something and turned() can
    // use it unchecked.
    audio_ = device ? std::move(device) : std::make_unique<AudioDevice>();
}

void World::setSpeech(std::unique_ptr<SpeechSynthesizer> synthesizer) {
    speech_ = synthesizer ? std::move(synthesizer) : std::make_unique<TimedSpeech>();
}

void World::recordSound(const std::string& source, const std::string& clip, const std::string& text) {
    // Bounds the log when nobody collects it: at 10001 entries the oldest 5000 go, and 5002 remain
    // after the new one is added.
    if (sounds_.size() > 10000) sounds_.erase(sounds_.begin(), sounds_.begin() + 5000);
    sounds_.push_back({source, clip, text});
}

std::vector<World::SoundEvent> World::takeSounds() {
    std::vector<SoundEvent> out;
    out.swap(sounds_);
    return out;
}

namespace {
int drawOrderOf(const GameObject& o) {
    if (auto* s = o.get<Sprite>()) return s->order;
    if (auto* t = o.get<Text>()) return t->order;
    return 0;
}

bool isInside(const GameObject& o, const GameObject& root) {
    // Starts at the object itself, so a modal layer's own object counts as inside it.
    for (const GameObject* a = &o; a; a = a->parent())
        if (a == &root) return true;
    return false;
}

// A hidden sprite (or, on an object without one, a hidden text) is not there to be touched.
bool drawnForTouch(const GameObject& o) {
    if (auto* s = o.get<Sprite>()) return s->visible;
    if (auto* t = o.get<Text>()) return t->visible;
    return true;
}

bool groupsLetTouchThrough(const GameObject& o) {
    // One group that is nearly transparent or not interactable, on the object or any ancestor, is
    // enough to block touch.
    for (const GameObject* a = &o; a; a = a->parent())
        if (auto* g = a->get<AlphaGroup>(); g && (g->alpha <= 0.001f || !g->interactable)) return false;
    return true;
}
}  // namespace

GameObject* World::topModalLayer() const {
    GameObject* top = nullptr;
    int topOrder = 0;
    for (auto& o : objects_) {
        if (o->destroyed_ || !o->activeInHierarchy()) continue;
        auto* m = o->get<ModalLayer>();
        if (!m) continue;
        // The highest order wins; on a tie, the layer created later.
        if (!top || m->order > topOrder || (m->order == topOrder && o->serial_ > top->serial_)) {
            top = o.get();
            topOrder = m->order;
        }
    }
    return top;
}

bool World::touchable(const GameObject& o) const {
    if (o.destroyed_ || !o.activeInHierarchy() || !drawnForTouch(o) || !groupsLetTouchThrough(o)) return false;
    GameObject* modal = topModalLayer();
    return !modal || isInside(o, *modal);
}

GameObject* World::hitTest(Vec2 point) const {
    GameObject* modal = topModalLayer();
    GameObject* best = nullptr;
    int bestOrder = 0;
    for (auto& o : objects_) {
        if (o->destroyed_ || !o->activeInHierarchy()) continue;
        bool hit = false;
        for (auto& c : o->components_)
            if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->enabled && col->contains(point)) hit = true;
        if (!hit || !drawnForTouch(*o) || !groupsLetTouchThrough(*o)) continue;
        if (modal && !isInside(*o, *modal)) continue;
        int order = drawOrderOf(*o);
        // Sprites and texts share one order scale: a text of order 5 beats a sprite of order 3,
        // and equal orders go to the newer object.
        if (!best || order > bestOrder || (order == bestOrder && o->serial_ > best->serial_)) {
            best = o.get();
            bestOrder = order;
        }
    }
    return best;
}

bool World::keyDown(Key key) {
    // Gathered first: a handler may create or destroy objects (destroyed ones linger to the frame's end).
    std::vector<Component*> listeners;
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy())
            for (auto& c : o->components_) listeners.push_back(c.get());
    bool taken = false;
    for (Component* c : listeners)
        if (!c->gameObject()->destroyed_ && c->onKeyDown(key)) {
            taken = true;
            break;
        }
    return taken;
}

namespace {
// A window (a captured mouse far outside it) or the driver may report any point, or none at all:
// what reaches the game is on the screen, and a point that is no number is no point.
bool isPoint(Vec2 p) { return !std::isnan(p.x) && !std::isnan(p.y); }
Vec2 onScreen(Vec2 p) {
    // Infinite values land on the edge, but NaN would pass through the clamp, so callers test
    // isPoint() first.
    return {std::clamp(p.x, -Camera::kHalfWidth, Camera::kHalfWidth), std::clamp(p.y, -Camera::kHalfHeight, Camera::kHalfHeight)};
}
}  // namespace

GameObject* World::pointerDown(Vec2 point) {
    if (!isPoint(point)) return nullptr;
    point = onScreen(point);
    pointer_ = point;
    GameObject* hit = hitTest(point);
    // Pressing on empty space clears the held object. This is set before the handlers run, so they
    // already see the new state.
    pressed_ = hit;
    if (hit)
        for (size_t k = 0; k < hit->components_.size(); ++k) hit->components_[k]->onPointerDown(point);
    return hit;
}

void World::pointerMove(Vec2 point) {
    if (isPoint(point)) pointer_ = onScreen(point);
}

GameObject* World::pointerUp(Vec2 point) {
    // Let go where it was last seen when the release says nowhere.
    if (isPoint(point)) pointer_ = onScreen(point);
    point = pointer_;
    // The release goes to the object that was pressed, not to what lies under the point now. It is
    // let go before the handlers run, and one already marked destroyed gets no call but is still
    // returned.
    GameObject* held = pressed_.get();
    pressed_ = nullptr;
    if (held && !held->destroyed_)
        for (size_t k = 0; k < held->components_.size(); ++k) held->components_[k]->onPointerUp(point);
    return held;
}
