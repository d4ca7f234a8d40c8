#pragma once
// The game scene for the science and number multiple-choice games: a scene without a question of
// its own, in which a test asks one game's question at a chosen clock.
#include <functional>
#include <string>
#include <vector>

#include "GameScene.h"
#include "app/MainAppManager.h"
#include "engine/core/Clock.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "games/choice/ChoiceGame.h"
#include "quiz/AnswerVars.h"
#include "quiz/NewTouch.h"

class ChoiceScene {
public:
    // `family`: what the question flow plays after a question ends (0: nothing).
    explicit ChoiceScene(int family = 0) {
        s.startLevel(17);  // no family: the scene waits for a question
        MainAppManager::Instance(s.world())->levelNumber = family == 0 ? 17 : family;
    }

    template <class Game>
    Game* game() {
        return s.component<Game>("GameManager");
    }

    // A question of `g` with the clock at `ticks`; one frame later the question line is written.
    void ask(ChoiceGame* g, int64_t ticks = GameScene::kSomeTicks) {
        s.world().clock().fix(ticks);
        g->SetupQuestion();
        s.advance(GameApp::kFrame);
        s.sounds();
        s.clearSent();
    }
    // Many questions, fast: one frame in between writes the question line and clears away the
    // last question.
    void askOnly(ChoiceGame* g, int64_t ticks) {
        s.world().clock().fix(ticks);
        g->SetupQuestion();
        s.world().frame(GameApp::kFrame);
    }

    int correctAnswer() { return s.component<AnswerVars>("GameManager")->correctAnswer; }

    // The buttons of the question in slot order.
    std::vector<GameObject*> buttons(const ChoiceGame* g) {
        std::vector<GameObject*> out;
        for (int slot = 0; slot < ChoiceGame::kMaxButtons; ++slot)
            if (GameObject* b = g->btn(slot)) out.push_back(b);
        return out;
    }
    static NewTouch* touch(GameObject* b) { return b ? b->get<NewTouch>() : nullptr; }
    static std::string label(GameObject* b) {
        Text* t = b ? b->getInChildren<Text>() : nullptr;
        return t ? t->text : "";
    }
    static Text* labelText(GameObject* b) { return b ? b->getInChildren<Text>() : nullptr; }
    static bool pressable(GameObject* b) {
        auto* c = b ? b->get<Collider>() : nullptr;
        return c && c->enabled;
    }

    // Runs `fn` at the moment "QUESTIONOVER" is delivered.
    void onQuestionOver(std::function<void()> fn) {
        static const char tag = 0;
        s.world().bus().add("QUESTIONOVER", Bus::Handler{this, &tag, [fn](const Value&) { fn(); }});
    }
    // Whether the question panel's picture shows.
    bool panelShown() {
        auto* panel = s.find("Title_Question");
        auto* picture = panel ? panel->get<Sprite>() : nullptr;
        return picture && picture->visible;
    }

    GameObject* rightButton(const ChoiceGame* g) {
        for (GameObject* b : buttons(g))
            if (touch(b)->answerNumber == correctAnswer()) return b;
        return nullptr;
    }
    GameObject* aWrongButton(const ChoiceGame* g) {
        for (GameObject* b : buttons(g))
            if (touch(b)->answerNumber != correctAnswer()) return b;
        return nullptr;
    }

    GameScene s;
};
