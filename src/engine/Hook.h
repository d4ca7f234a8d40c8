#pragma once
#include <functional>
#include <memory>
#include <vector>

// A class-wide list of callbacks without arguments. Same identity rule as the bus: a callback is
// (owner, operation), so a freshly made one removes the one added before.
class Hook {
public:
    struct Callback {
        const void* owner = nullptr;
        const void* operation = nullptr;
        std::function<void()> fn;
    };

    template <auto M, class C>
    static Callback callback(C* c) {
        return {c, &operationTag<M>, [c] { (c->*M)(); }};
    }

    void add(Callback cb) { list_.push_back(std::make_shared<Entry>(Entry{std::move(cb), false})); }
    void remove(const Callback& cb) {
        for (auto& e : list_)
            if (e->cb.owner == cb.owner && e->cb.operation == cb.operation) e->removed = true;
        std::erase_if(list_, [](auto& e) { return e->removed; });
    }
    void raise() {
        auto snapshot = list_;
        for (auto& e : snapshot)
            if (!e->removed) e->cb.fn();
    }
    size_t size() const { return list_.size(); }

private:
    template <auto M>
    static inline const char operationTag = 0;
    struct Entry {
        Callback cb;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> list_;
};
