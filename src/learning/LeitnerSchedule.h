#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class Random;

// Which item of one game a child meets next: Leitner boxes. A first try that misses puts the item
// in box 0, from where it comes back a couple of questions later; right then, it starts over in
// box 1 and is due the next day. An item right the first time it is met starts in box 2; each
// first try that is right once it is due moves it up a box (right before then, it stays), and box
// N waits kIntervalDays[N] days. Leitner over
// an SM-2 style ease factor because a child's answer is only right or wrong (no "how hard was
// it"), and boxes are easy to show a parent and to derive again from the record.
class LeitnerSchedule {
public:
    static constexpr int kBoxes = 6;
    static constexpr int kIntervalDays[kBoxes] = {1, 1, 2, 4, 8, 16};
    // Questions of this game after a miss before the item is asked again.
    static constexpr int kSoonAfter = 2;
    // Every third question meets a new item while any are left, however much is due.
    static constexpr int kMixEvery = 3;
    static constexpr int kFirstRightBox = 2;
    static constexpr int64_t kTicksPerDay = 864000000000LL;

    struct Card {
        int box = 0;
        int64_t due = 0;      // clock ticks from which it is due again
        int missedAt = -1;    // question count at a miss not yet answered right since; -1 none
    };

    // One first try at `item` (later tries of the same question say nothing new).
    void answered(const std::string& item, bool right, int64_t at);

    // The index in `keys` of the item to ask: a miss that is ready, then (every kMixEvery-th
    // question) an unseen item, then the due item of the lowest box (the longest due first), then
    // any unseen one, then a seen one drawn with less weight the higher its box. Never `avoid`
    // while there is another; -1 for no keys.
    int choose(const std::vector<std::string>& keys, int64_t now, Random& random, const std::string& avoid) const;

    // The items due at `now` (missed ones included), most overdue first.
    std::vector<std::string> due(int64_t now) const;
    const Card* card(const std::string& item) const;
    int questions() const { return questions_; }

private:
    std::unordered_map<std::string, Card> cards_;
    int questions_ = 0;  // first tries so far
};
