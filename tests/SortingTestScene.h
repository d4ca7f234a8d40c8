#pragma once
// Helpers for the sorting games' tests: a game scene where the test sets up the question it wants,
// and a look at the items of the question that is up.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameScene.h"
#include "engine/core/Clock.h"
#include "engine/ui/Collider.h"
#include "engine/core/Random.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "games/sorting/GroupSortingGame.h"
#include "games/sorting/SortingGame.h"
#include "quiz/NewTouch.h"
#include "quiz/ScoreManager.h"

// A sorting game alone on an object of `w`, for tests of its content draws: they draw from the
// world's generator, seeded by the test.
template <class Game>
Game& loneGame(World& w) {
    return *w.create("GameManager")->add<Game>();
}

// The game scene on a level that starts no question of its own, so each test sets up the game it
// wants, with the clock it wants, and nothing follows the question's end.
class SortingScene {
public:
    static constexpr int kNoQuestionLevel = 17;
    explicit SortingScene(int level = kNoQuestionLevel) { s.startLevel(level); }

    GameScene s;

    template <class Game>
    Game* game() {
        return s.component<Game>("GameManager");
    }

    // Sets a question of `g` up on clock ticks from `firstTicks` on, one second apart, until
    // `wanted` holds (at most `tries` questions); false when none did.
    bool setUpUntil(SortingGame* g, const std::function<bool()>& wanted, int tries = 400,
                    int64_t firstTicks = GameScene::kSomeTicks) {
        for (int k = 0; k < tries; ++k) {
            s.world().clock().fix(firstTicks + int64_t(k) * 10'000'000);
            g->SetupQuestion();
            if (wanted()) {
                s.advance(1.0 / 60);  // the items' first frame
                s.world().takeSounds();
                s.clearSent();
                return true;
            }
        }
        return false;
    }
    bool setUp(SortingGame* g) {
        return setUpUntil(g, [] { return true; });
    }

    int solved() {
        auto* score = ScoreManager::Instance(s.world());
        return score ? score->questionNumber : -1;
    }
};

// Indices of the items that are right (or wrong) in the question that is up.
inline std::vector<int> itemsWhere(const SortingGame& g, bool right) {
    std::vector<int> out;
    for (int i = 0; i < g.question().itemCount; ++i)
        if ((g.question().answer[size_t(i)] == 1) == right) out.push_back(i);
    return out;
}

inline int spriteOrder(GameObject* o) {
    auto* s = o ? o->get<Sprite>() : nullptr;
    return s ? s->order : -999;
}
inline int textOrder(GameObject* o) {
    auto* t = o ? o->get<Text>() : nullptr;
    return t ? t->order : -999;
}
inline Color textColor(GameObject* o) {
    auto* t = o ? o->get<Text>() : nullptr;
    return t ? t->color : Color{};
}
inline std::string textOf(GameObject* o) {
    auto* t = o ? o->get<Text>() : nullptr;
    return t ? t->text : "";
}
inline bool colliderOn(GameObject* o) {
    auto* c = o ? o->get<Collider>() : nullptr;
    return c && c->enabled;
}

// Draws many seeded questions of a group game and checks each: six different names, two or three
// from the asked group on the items marked right, the others from other groups. Then that every
// row, every group, both counts and a right item on every button came up.
inline void checkGroupDraws(GroupSortingGame& g, int seeds = 4000) {
    std::set<int> rowsSeen, rightSlots, counts;
    std::set<std::string> groupsAsked, allGroups;
    for (int row = 0; row < g.rowCount; ++row) allGroups.insert(g.stringAnimals[row].group);
    for (int seed = 0; seed < seeds; ++seed) {
        g.world().random().seed(uint32_t(seed));
        SortingQuestion q = g.drawQuestion();
        ASSERT_EQ(q.itemCount, 6);
        groupsAsked.insert(g.group);
        std::set<std::string> names;
        int right = 0;
        for (int i = 0; i < 6; ++i) {
            const int row = g.ranAnswer[size_t(i)];
            ASSERT_GE(row, 0);
            ASSERT_LT(row, g.rowCount);
            rowsSeen.insert(row);
            EXPECT_EQ(q.label[size_t(i)], g.stringAnimals[row].name);
            names.insert(q.label[size_t(i)]);
            const bool inGroup = g.group == g.stringAnimals[row].group;
            EXPECT_EQ(q.answer[size_t(i)] == 1, inGroup)
                << "seed " << seed << " item " << i << " " << q.label[size_t(i)];
            if (inGroup) {
                ++right;
                rightSlots.insert(i);
            }
        }
        EXPECT_EQ(names.size(), 6u) << "seed " << seed;
        EXPECT_TRUE(right == 2 || right == 3) << "seed " << seed;
        EXPECT_EQ(q.totalAnswer, right);
        counts.insert(right);
    }
    EXPECT_EQ(int(rowsSeen.size()), g.rowCount) << "every row can appear";
    EXPECT_EQ(groupsAsked, allGroups);
    EXPECT_EQ(counts, (std::set<int>{2, 3}));
    EXPECT_EQ(rightSlots.size(), 6u);
}

// The constraints the group draws rely on: names all differ, rows stored group by group, every
// group with at least three rows and at least six rows outside it.
inline void checkGroupTable(const GroupRow* rows, int count) {
    std::set<std::string> names;
    std::map<std::string, int> sizes;
    std::vector<std::string> order;
    for (int i = 0; i < count; ++i) {
        names.insert(rows[i].name);
        if (order.empty() || order.back() != rows[i].group) order.push_back(rows[i].group);
        ++sizes[rows[i].group];
    }
    EXPECT_EQ(int(names.size()), count) << "names differ";
    EXPECT_EQ(order.size(), sizes.size()) << "stored group by group";
    for (auto& [group, n] : sizes) {
        EXPECT_GE(n, 3) << group;
        EXPECT_GE(count - n, 6) << group;
    }
}

inline bool closeTo(Vec2 a, Vec2 b) { return distance(a, b) < 1e-4f; }
