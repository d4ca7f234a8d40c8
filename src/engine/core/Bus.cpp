/*
 * Keeps listeners by message type and calls them in the order they were added, while logging what
 * was sent until takeSent() empties the log.
 */
#include "engine/core/Bus.h"

#include <algorithm>

void Bus::add(const std::string& type, Handler h) {
    lists_[type].push_back(std::make_shared<Entry>(Entry{std::move(h), false}));
}

void Bus::remove(const std::string& type, const Handler& h) {
    auto it = lists_.find(type);
    if (it == lists_.end()) return;
    auto& list = it->second;
    // Flagged before being erased, because a delivery under way shares these entries through its
    // own snapshot and checks the flag.
    for (auto& e : list)
        if (e->h.sameAs(h)) e->removed = true;
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& e) { return e->removed; }), list.end());
}

void Bus::send(Component*, const std::string& type, const Value& data) {
    // Bounds the log: at 10001 messages the oldest 5000 go.
    if (sent_.size() > 10000) sent_.erase(sent_.begin(), sent_.begin() + 5000);
    sent_.push_back({type, data});
    auto it = lists_.find(type);
    if (it == lists_.end()) return;
    // Deliver to a snapshot, skipping entries removed meanwhile, so a handler may add or remove
    // listeners (its own included) while the message goes round.
    auto& list = it->second;
    std::erase_if(list, [](auto& e) { return e->h.ownerGone(); });
    // A listener added during this delivery is not in the copy and first hears the next message.
    auto snapshot = list;
    for (auto& e : snapshot)
        if (!e->removed && !e->h.ownerGone()) e->h.fn(data);
}

size_t Bus::listenerCount(const std::string& type) const {
    auto it = lists_.find(type);
    if (it == lists_.end()) return 0;
    return size_t(std::count_if(it->second.begin(), it->second.end(), [](auto& e) { return !e->h.ownerGone(); }));
}

std::vector<Bus::Sent> Bus::takeSent() {
    std::vector<Sent> out;
    out.swap(sent_);
    return out;
}
