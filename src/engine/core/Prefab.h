#pragma once
#include <functional>
#include <string>

class GameObject;

// An object template: the name its clones get and how to furnish one.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
    explicit operator bool() const { return bool(build); }
};
