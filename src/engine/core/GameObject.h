/*
 * Declares the scene object, which owns its components and links to its parent and children by
 * plain pointers. add() builds a component and attach() takes it over and tells the world, while
 * get() and getInChildren() look components up by their dynamic type.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

// A named scene object: active flag, parent and children, a 2D transform, components.
class GameObject : public Trackable {
public:
    // The world is kept by reference and so must outlive the object.
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string name;
    Vec2 position;          // local, relative to the parent
    Vec2 scale{1, 1};       // local

    World& world() const { return world_; }
    // The object's own flag alone; it can be true under an inactive parent.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool destroyed() const { return destroyed_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Keeps the world position, as a re-parented object should.
    void setParent(GameObject* parent);
    GameObject* findChild(const std::string& childName) const;  // any depth

    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 p);
    Vec2 worldScale() const;

    template <class T, class... Args>
    T* add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move empties the pointer; the caller only borrows it, as the object
        // stays the owner.
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* get() const {
        // The cast also matches base classes, and the component added first wins.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getInChildren() const {
        // The object itself comes first, then each child's branch in turn; inactive objects are
        // searched too.
        if (auto* t = get<T>()) return t;
        for (auto* child : children_)
            if (auto* t = child->getInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    long serial() const { return serial_; }  // creation order, newest highest

private:
    friend class World;
    void attach(std::unique_ptr<Component> c);
    void propagateActive(bool nowActive);
    World& world_;
    bool active_ = true;
    bool destroyed_ = false;
    bool finished_ = false;
    bool persistent_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    // Held by pointer, so a component keeps its address when the vector grows.
    std::vector<std::unique_ptr<Component>> components_;
    long serial_ = 0;
};

template <class T>
T* Component::get() const {
    // Null until attach() has set the object.
    return object_ ? object_->get<T>() : nullptr;
}
