#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"

class GameObject;
class World;
enum class Key;

// A behaviour on a scene object. Lifecycle: awake() when created, onEnable()/onDisable() as the
// object becomes active or inactive, start() before its first update, update() every frame,
// onDestroy() when it goes. Routines it starts end with it.
class Component : public Trackable {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return object_; }
    World& world() const;

    // Class name and public state, for the driver's dump.
    virtual const char* typeName() const = 0;
    virtual void dump(nlohmann::json& out) const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update(float dt) { (void)dt; }
    virtual void onDestroy() {}

    // Pointer over this object's collider: press, each frame while held, release.
    virtual void onPointerDown(Vec2 point) { (void)point; }
    virtual void onPointerDrag(Vec2 point) { (void)point; }
    virtual void onPointerUp(Vec2 point) { (void)point; }
    // A key of the desktop keyboard; return true to take it, so no other component gets it.
    virtual bool onKeyDown(Key key) { (void)key; return false; }

    void startRoutine(Routine routine);
    void stopAllRoutines();

    // Shorthands for the object this component sits on and for world lookups.
    template <class T>
    T* get() const;
    GameObject* find(const std::string& name) const;

private:
    friend class GameObject;
    friend class World;
    GameObject* object_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
};

#define COMPONENT_NAME(Name) \
    const char* typeName() const override { return #Name; }

// get<T>() needs the whole object; every user of a component gets it with the component.
#include "engine/core/GameObject.h"
