/*
 * Keeps the scene tree and carries changes of active state through it. setActive() and setParent()
 * compare the effective state before and after, and call propagateActive() only when it differs.
 * Positions and scales are stored relative to the parent and combined on demand by walking up the
 * tree.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/World.h"

GameObject::GameObject(World& world, std::string objectName) : name(std::move(objectName)), world_(world) {
    components_.reserve(4);  // most objects carry a few; one allocation instead of three
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active == active_) return;
    bool before = activeInHierarchy();
    active_ = active;
    bool after = activeInHierarchy();
    if (before != after) propagateActive(after);
}

void GameObject::propagateActive(bool nowActive) {
    if (destroyed_) return;
    if (nowActive) world_.woken_ = true;
    // Walked by index, since a callback may add a component and make the vector reallocate.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->awoken_) continue;
        if (nowActive && !c->enabledCalled_) {
            // Set before the callback, so a nested switch to inactive sees the component as
            // enabled and pairs the calls.
            c->enabledCalled_ = true;
            c->onEnable();
        } else if (!nowActive && c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
            // Routines stop with an object that goes inactive, as in the engine we follow.
            world_.routines().stopAll(c);
        }
    }
    // A child whose own flag is off was inactive before and stays so, and its whole branch with
    // it.
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->active_) children_[i]->propagateActive(nowActive);
}

void GameObject::setParent(GameObject* newParent) {
    if (newParent == parent_ || newParent == this) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a loop
    Vec2 wp = worldPosition();
    Vec2 ws = worldScale();
    bool before = activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    Vec2 ps = parent_ ? parent_->worldScale() : Vec2{1, 1};
    // A world scale of 2 under a parent scaled by 4 becomes 0.5 locally; a parent scale of zero
    // cannot be divided by, so the world scale is taken as it is.
    scale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y};
    // Has to follow the change of parent, because it converts through the new one.
    setWorldPosition(wp);
    bool after = activeInHierarchy();
    if (before != after) propagateActive(after);
}

GameObject* GameObject::findChild(const std::string& childName) const {
    for (auto* c : children_) {
        // Goes depth first, so a match deep under an earlier child wins over a later direct child.
        if (c->name == childName && !c->destroyed_) return c;
        if (auto* deeper = c->findChild(childName)) return deeper;
    }
    return nullptr;
}

Vec2 GameObject::worldPosition() const {
    if (!parent_) return position;
    Vec2 pp = parent_->worldPosition();
    Vec2 ps = parent_->worldScale();
    return {pp.x + ps.x * position.x, pp.y + ps.y * position.y};
}

void GameObject::setWorldPosition(Vec2 p) {
    if (!parent_) {
        position = p;
        return;
    }
    Vec2 pp = parent_->worldPosition();
    Vec2 ps = parent_->worldScale();
    // Reverses worldPosition(): with the parent at 10 and scaled by 2, world 16 becomes local 3.
    // On an axis scaled to zero the local position becomes 0.
    position = {ps.x != 0 ? (p.x - pp.x) / ps.x : 0, ps.y != 0 ? (p.y - pp.y) / ps.y : 0};
}

Vec2 GameObject::worldScale() const {
    Vec2 s = scale;
    for (const GameObject* o = parent_; o; o = o->parent_) s = {s.x * o->scale.x, s.y * o->scale.y};
    return s;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component* raw = c.get();
    // Stored before the world is told, so that get() already finds the component by then.
    components_.push_back(std::move(c));
    world_.componentAdded(raw);
}
