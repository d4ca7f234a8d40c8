#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

class Component;

// Publish/subscribe channel. Delivery is synchronous and may nest; a type matches exactly.
// A handler is identified by (owner, operation): one made afresh for removal removes the one
// registered before. Adding and removing take effect at once, also during a delivery. A handler
// whose owner is trackable (every component) holds the owner's life token and dies with it, so a
// listener that forgot to remove itself is never called after its object has gone.
class Bus {
public:
    using Fn = std::function<void(const Value&)>;
    struct Handler {
        const void* owner = nullptr;
        const void* operation = nullptr;
        Fn fn;
        LifeToken life;  // empty: lives until removed
        bool sameAs(const Handler& o) const { return owner == o.owner && operation == o.operation; }
        bool ownerGone() const { return life.tracked() && life.expired(); }
    };

    // Handler for member function M of object c: Bus::handler<&AdManager::OnQuestionOver>(this)
    template <auto M, class C>
    static Handler handler(C* c) {
        return {c, &operationTag<M>, [c](const Value& v) { (c->*M)(v); }, LifeToken::of(c)};
    }

    void add(const std::string& type, Handler h);
    void remove(const std::string& type, const Handler& h);
    void send(Component* sender, const std::string& type, const Value& data);
    size_t listenerCount(const std::string& type) const;

    struct Sent {
        std::string type;
        Value data;
    };
    // Every message sent since the last call, for the driver and the tests.
    std::vector<Sent> takeSent();
    const std::vector<Sent>& sentSoFar() const { return sent_; }

private:
    template <auto M>
    static inline const char operationTag = 0;
    struct Entry {
        Handler h;
        bool removed = false;
    };
    std::map<std::string, std::vector<std::shared_ptr<Entry>>> lists_;
    std::vector<Sent> sent_;
};
