#pragma once
#include <functional>
#include <utility>
#include <vector>

// An ad network's event, as its client library offers one: handlers attach and detach by owner.
template <class... Args>
class AdEvent {
public:
    void add(const void* owner, std::function<void(Args...)> fn) { handlers_.push_back({owner, std::move(fn)}); }
    void remove(const void* owner) { std::erase_if(handlers_, [owner](auto& h) { return h.owner == owner; }); }
    size_t size() const { return handlers_.size(); }
    // A handler may detach itself or others while the event runs.
    void fire(Args... args) const {
        auto snapshot = handlers_;
        for (auto& h : snapshot) h.fn(args...);
    }

private:
    struct Handler {
        const void* owner;
        std::function<void(Args...)> fn;
    };
    std::vector<Handler> handlers_;
};
