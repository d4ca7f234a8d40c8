#pragma once
#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/Ref.h"

class Component;

// What one world offers its components by type: the single instances ("first copy wins", see
// SingleInstance.h) and services the world owns, made on first use. Kept per world, so two
// worlds (a test beside the driver, a scene rebuilt) never share or outlive each other's state.
class Services {
public:
    // The component registered as the instance of T; null when none is or it has gone.
    template <class T>
    T* instance() const {
        auto it = instances_.find(typeid(T));
        return it == instances_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T>
    void setInstance(T* component) {
        instances_[typeid(T)] = Ref<Component>(component);
    }

    // The world's own T, default-made the first time it is asked for; it lives as long as the world.
    template <class T>
    T& get() {
        auto& slot = owned_[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::map<std::type_index, Ref<Component>> instances_;
    std::map<std::type_index, std::shared_ptr<void>> owned_;
};
