#pragma once
#include <memory>
#include <type_traits>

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

// The life of a callback's owner, for lists that must drop entries whose owner has gone: tracked
// for a Trackable owner, untracked (lives until removed) for any other.
class LifeToken {
public:
    LifeToken() = default;
    template <class C>
    static LifeToken of(const C* owner) {
        LifeToken t;
        if constexpr (std::is_base_of_v<Trackable, C>) {
            if (owner) {
                t.token_ = owner->token();
                t.tracked_ = true;
            }
        }
        return t;
    }
    bool tracked() const { return tracked_; }
    bool expired() const { return token_.expired(); }

private:
    std::weak_ptr<char> token_;
    bool tracked_ = false;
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
