#pragma once
#include <memory>

// Objects and components can be destroyed while others still point at them. A Ref reads as null
// once its target has gone, instead of dangling.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;
    // Made when first asked for: most objects are never pointed at, and a question builds many.
    std::weak_ptr<char> token() const {
        if (!alive_) alive_ = std::make_shared<char>(0);
        return alive_;
    }

private:
    mutable std::shared_ptr<char> alive_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : ptr_(target), token_(target ? target->token() : std::weak_ptr<char>{}) {}
    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};
