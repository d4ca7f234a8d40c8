// On a small screen (640 x 360) and on a phone turned sideways (844 x 390, CSS pixels), every
// button a child presses is at least a finger across (44 px, about 7 mm) and every text a child
// reads is at least 12 px high, measured from the laid-out objects of each screen. The layouts
// that do not reach it yet are listed by name below: each needs its screen laid out anew (a
// grid of twenty), and a fixed one must leave the list, so that
// the list only ever shrinks and nothing new too small slips in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "GameScene.h"
#include "engine/core/Clock.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Text.h"
#include "quiz/GameRegistry.h"
#include "quiz/QuizGame.h"

namespace {
struct Phone {
    const char* name;
    Vec2 screen;
};
constexpr Phone kPhones[] = {{"640x360", {640, 360}}, {"844x390", {844, 390}}};
constexpr float kFinger = 44, kSmallestText = 12;

// Pixels of one world unit: the picture is 10 units tall and fills the height on screens at
// least 16:9 wide, as both are.
float pixelsPerUnit(const Phone& p) { return p.screen.y / 10; }

float across(const GameObject& o, const Collider& c) {
    const Vec2 scale = o.worldScale();
    if (c.shape == Collider::Shape::Circle) return 2 * c.radius * std::min(std::abs(scale.x), std::abs(scale.y));
    return std::min(c.size.x * std::abs(scale.x), c.size.y * std::abs(scale.y));
}

// What is too small, as "where: object" (numbered objects by their common name, "box").
using TooSmall = std::set<std::string>;

std::string commonName(std::string name) {
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
    return name;
}

// Everything a touch can reach now, and every text shown now, on each phone.
void measure(GameScene& s, const std::string& where, TooSmall& small) {
    World& w = s.world();
    for (const Phone& phone : kPhones) {
        w.setScreenSize(phone.screen);
        const float ppu = pixelsPerUnit(phone);
        w.forEachObject([&](GameObject& o) {
            if (o.destroyed() || !o.activeInHierarchy() || !w.touchable(o)) return;
            if (const Collider* c = o.get<Collider>(); c && c->enabled && across(o, *c) * ppu < kFinger)
                small.insert(where + ": " + commonName(o.name));
            if (const Text* t = o.get<Text>(); t && t->visible && !t->text.empty() && t->color.a > 0 &&
                                               t->size * std::abs(o.worldScale().y) * ppu < kSmallestText)
                small.insert(where + ": " + commonName(o.name) + " \"" + t->text + "\"");
        });
    }
    w.setScreenSize({1280, 720});
}

// Keeps only the findings of objects, not of each text (a family of labels fails together).
TooSmall byObject(const TooSmall& small) {
    TooSmall out;
    for (const std::string& f : small) out.insert(f.substr(0, f.find(" \"")));
    return out;
}
}  // namespace

TEST(TouchTargets, TheLevelScreen) {
    GameScene s;
    s.advance(3);  // everything has come in
    TooSmall small;
    measure(s, "level screen", small);
    EXPECT_EQ(small, TooSmall{});
}

TEST(TouchTargets, EveryGamesQuestion) {
    TooSmall small;
    for (const MiniGame& row : GameRegistry::games()) {
        GameScene s;
        s.startLevel(17);  // a game scene with no question of its own
        QuizGame* game = findQuizGame(s.world(), row.className);
        ASSERT_NE(game, nullptr) << row.className;
        for (int64_t k = 0; k < 3; ++k) {
            if (GameObject* old = s.find("groupObject")) s.world().destroy(old);
            s.world().clock().fix(GameScene::kSomeTicks + k * 7919);
            game->SetupQuestion();
            s.advance(1.5);  // the buttons have slid in
            measure(s, row.className, small);
        }
    }
    EXPECT_EQ(byObject(small), TooSmall{});
}

TEST(TouchTargets, TheFeedingScene) {
    GameScene s;
    s.world().loadSceneNow("FeedingScene");
    s.advance(2);
    TooSmall small;
    measure(s, "feeding scene", small);
    EXPECT_EQ(small, TooSmall{});
}
