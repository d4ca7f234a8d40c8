#pragma once
// A game scene for the number games' scenario tests: a question of one game up, and the
// things those tests look at (labels, the owl, sounds, keypad typing).
#include <algorithm>
#include <string>
#include <vector>

#include "GameScene.h"
#include "engine/ui/Animator.h"
#include "engine/core/Clock.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "games/numbers/KeypadGame.h"

// Level 17 starts no question of its own, so a test can set one up itself.
constexpr int kNoGameLevel = 17;

class NumberScene : public GameScene {
public:
    explicit NumberScene(int level = kNoGameLevel, int64_t ticks = kSomeTicks) : GameScene(ticks) {
        startLevel(level);
        settle();
    }

    template <class T>
    T* game() {
        return component<T>("GameManager");
    }
    // A fresh question of T at a given clock.
    template <class T>
    T* setup(int64_t ticks = kSomeTicks) {
        world().clock().fix(ticks);
        T* g = game<T>();
        g->SetupQuestion();
        advance(0.05);
        settle();
        return g;
    }
    // Forgets the sounds and messages so far.
    void settle() {
        sounds();
        clearSent();
    }

    static Text* text(const Ref<GameObject>& o) { return o.get() ? o.get()->get<Text>() : nullptr; }
    static std::string label(const Ref<GameObject>& o) { return text(o) ? text(o)->text : "<none>"; }
    static bool collidable(GameObject* o) {
        auto* c = o ? o->get<Collider>() : nullptr;
        return c && c->enabled;
    }
    std::string owl() { return component<Animator>("CharacterAvatarUI")->state(); }
    bool panelShown() { return find("Title_Question")->get<Sprite>()->visible; }

    // Did the clips since the last call include one starting with each prefix, in this order?
    bool heard(std::vector<std::string> prefixes) {
        size_t next = 0;
        for (auto& s : sounds())
            if (next < prefixes.size() && s.rfind(prefixes[next], 0) == 0) ++next;
        return next == prefixes.size();
    }

    // Taps the keys of `digits` on the keypad, then Enter when asked.
    void type(KeypadGame* g, const std::string& digits, bool enter = false) {
        for (char c : digits) {
            int k = c == '0' ? 9 : c - '1';
            tap(g->calbtn[size_t(k)].get());
        }
        if (enter) tap(g->calEnterBtn.get());
    }
};

inline const char* const kPraise = "QuestionAudio:audio/positive/positive-";
inline const char* const kEncourage = "QuestionAudio:audio/negative/negative-";
inline const char* const kCorrect = "AudioFx:audio/fx/correct";
inline const char* const kWrong = "AudioFx:audio/fx/wrong";
