/*
 * Picks a game's next item from the results of first tries. answered() is the one method that
 * changes the cards, and it must be fed in the order the answers were given; choose() and due()
 * only read them. Misses are dated by the question counter and due times by clock ticks, so a
 * missed item returns after a few questions and a known one after days.
 */
#include "learning/LeitnerSchedule.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace {
// Of two due cards, the one to ask first: the lower box, then the longer due.
bool earlier(const LeitnerSchedule::Card& a, const LeitnerSchedule::Card& b) {
    return a.box != b.box ? a.box < b.box : a.due < b.due;
}
}  // namespace

// A new item answered right goes to box 2, due in 2 days. A miss then puts it in box 0, and the
// next right answer in box 1, due in 1 day, even if that comes early.
void LeitnerSchedule::answered(const std::string& item, bool right, int64_t at) {
    auto [it, isNew] = cards_.try_emplace(item);
    Card& c = it->second;
    ++questions_;
    if (!right) {
        c.box = 0;
        // The counter already includes this question: a miss at question 5 is ready once the count
        // is 7, after two more.
        c.missedAt = questions_;
    } else if (isNew || c.missedAt >= 0 || c.due <= at) {
        c.box = isNew ? kFirstRightBox : std::min(c.box + 1, kBoxes - 1);
        c.missedAt = -1;
    } else {
        return;  // right again before it was due: known, but not yet known for longer
    }
    c.due = at + kIntervalDays[c.box] * kTicksPerDay;
}

const LeitnerSchedule::Card* LeitnerSchedule::card(const std::string& item) const {
    auto it = cards_.find(item);
    return it == cards_.end() ? nullptr : &it->second;
}

int LeitnerSchedule::choose(const std::vector<std::string>& keys, int64_t now, Random& random,
                            const std::string& avoid) const {
    const int n = int(keys.size());
    if (n == 0) return -1;
    int ready = -1, overdue = -1;
    std::vector<int> unseen;
    std::vector<int> weights(size_t(n), 0);
    int total = 0;
    for (int i = 0; i < n; ++i) {
        if (n > 1 && keys[size_t(i)] == avoid) continue;
        const Card* c = card(keys[size_t(i)]);
        if (!c) {
            unseen.push_back(i);
            continue;
        }
        if (c->missedAt >= 0 && questions_ - c->missedAt >= kSoonAfter &&
            (ready < 0 || c->missedAt < card(keys[size_t(ready)])->missedAt))
            ready = i;
        if (c->due <= now && (overdue < 0 || earlier(*c, *card(keys[size_t(overdue)])))) overdue = i;
        // The weight halves with each box, from 32 in box 0 to 1 in box 5.
        weights[size_t(i)] = 1 << (kBoxes - 1 - c->box);
        total += weights[size_t(i)];
    }
    if (ready >= 0) return ready;
    // With 2, 5 or 8 questions behind it the remainder is 2, so the 3rd, 6th and 9th may be new
    // items despite overdue ones.
    if (!unseen.empty() && (overdue < 0 || questions_ % kMixEvery == kMixEvery - 1))
        return unseen[size_t(random.range(0, int(unseen.size()) - 1))];
    if (overdue >= 0) return overdue;
    if (total == 0) return 0;  // the only key is the one to avoid
    // With weights 8 and 4, draws 0 to 7 give the first key and 8 to 11 the second. A key to avoid
    // weighs 0 and cannot be drawn.
    int pick = random.range(0, total - 1);
    for (int i = 0; i < n; ++i) {
        pick -= weights[size_t(i)];
        if (pick < 0) return i;
    }
    return n - 1;
}

std::vector<std::string> LeitnerSchedule::due(int64_t now) const {
    std::vector<std::pair<Card, std::string>> list;
    for (const auto& [item, c] : cards_)
        if (c.due <= now || c.missedAt >= 0) list.emplace_back(c, item);
    // The item text breaks ties, since the order of an unordered_map is not fixed.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return earlier(a.first, b.first) || (!earlier(b.first, a.first) && a.second < b.second);
    });
    std::vector<std::string> out;
    for (auto& entry : list) out.push_back(std::move(entry.second));
    return out;
}
