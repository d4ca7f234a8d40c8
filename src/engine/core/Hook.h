#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

// A list of callbacks without arguments. Same identity and life rules as the bus: a callback is
// (owner, operation), so a freshly made one removes the one added before, and a callback of a
// component dies with it (and so with its world).
class Hook {
public:
    struct Callback {
        const void* owner = nullptr;
        const void* operation = nullptr;
        std::function<void()> fn;
        LifeToken life;
        bool ownerGone() const { return life.tracked() && life.expired(); }
    };

    template <auto M, class C>
    static Callback callback(C* c) {
        return {c, &operationTag<M>, [c] { (c->*M)(); }, LifeToken::of(c)};
    }

    void add(Callback cb) { list_.push_back(std::make_shared<Entry>(Entry{std::move(cb), false})); }
    void remove(const Callback& cb) {
        for (auto& e : list_)
            if (e->cb.owner == cb.owner && e->cb.operation == cb.operation) e->removed = true;
        std::erase_if(list_, [](auto& e) { return e->removed; });
    }
    void raise() {
        std::erase_if(list_, [](auto& e) { return e->cb.ownerGone(); });
        auto snapshot = list_;
        for (auto& e : snapshot)
            if (!e->removed && !e->cb.ownerGone()) e->cb.fn();
    }
    size_t size() const {
        return size_t(std::count_if(list_.begin(), list_.end(), [](auto& e) { return !e->cb.ownerGone(); }));
    }

private:
    template <auto M>
    static inline const char operationTag = 0;
    struct Entry {
        Callback cb;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> list_;
};
