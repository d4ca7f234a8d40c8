#pragma once
// A game scene with one multiple-choice game's question up, for the scenario tests.
#include <cstring>
#include <string>

#include "GameScene.h"
#include "engine/ui/Animator.h"
#include "engine/core/Clock.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "games/choice/ChoiceGame.h"
#include "quiz/AnswerVars.h"
#include "quiz/NewTouch.h"
#include "quiz/QuestionManager.h"

class ChoiceScene : public GameScene {
public:
    // Enters the game scene on `level`; when the level drew another game of its family, that
    // question goes and `gameClass` sets one up instead.
    ChoiceScene(const char* gameClass, int level, int64_t ticks = kSomeTicks) : GameScene(ticks) {
        startLevel(level);
        game = gameOnManager(gameClass);
        if (game && !game->groupObject) {
            if (GameObject* other = find("groupObject")) world().destroy(other);
            game->SetupQuestion();
            advance(0.05);
        }
        sounds();
        clearSent();
    }

    ChoiceGame* gameOnManager(const char* gameClass) {
        GameObject* manager = find("GameManager");
        if (!manager) return nullptr;
        for (auto& c : manager->components())
            if (std::strcmp(c->typeName(), gameClass) == 0) return dynamic_cast<ChoiceGame*>(c.get());
        return nullptr;
    }
    // A fresh question at a given clock, set up directly (no frames run).
    void setupAt(int64_t ticks) {
        world().clock().fix(ticks);
        game->SetupQuestion();
    }

    // A fresh question on the given row of the content table (the first clock that asks it).
    void setupRow(int row) {
        for (int64_t k = 1; k < 100000; ++k) {
            setupAt(kSomeTicks + k * 104729);
            if (game->questionRow == row) return;
        }
        ADD_FAILURE() << "row " << row << " never asked";
    }

    int correctAnswer() { return component<AnswerVars>("GameManager")->correctAnswer; }
    GameObject* button(int slot) { return game->btn(slot); }
    std::string label(int slot) {
        GameObject* l = game->btnText(slot);
        return l && l->get<Text>() ? l->get<Text>()->text : "";
    }
    Color labelColor(int slot) { return game->btnText(slot)->get<Text>()->color; }
    // The slot whose button is right (its answer number is the correct answer); -1 if none.
    int rightSlot() {
        for (int i = 0; i < ChoiceGame::kMaxButtons; ++i)
            if (GameObject* b = button(i))
                if (b->get<NewTouch>()->answerNumber == correctAnswer()) return i;
        return -1;
    }
    int wrongSlot(int nth = 0) {
        for (int i = 0; i < ChoiceGame::kMaxButtons; ++i)
            if (GameObject* b = button(i))
                if (b->get<NewTouch>()->answerNumber != correctAnswer() && nth-- == 0) return i;
        return -1;
    }
    bool colliderOn(int slot) { return button(slot)->get<Collider>()->enabled; }
    std::string question() { return QuestionManager::questionLine(world())->text; }
    std::string instruction() { return QuestionManager::instructionLine(world())->text; }
    std::string owlState() { return component<Animator>("CharacterAvatarUI")->state(); }
    bool panelShown() { return find("Title_Question")->get<Sprite>()->visible; }
    // Clips of one source since the last call to sounds().
    std::vector<std::string> clipsOn(const std::string& source) {
        std::vector<std::string> out;
        for (auto& s : sounds())
            if (s.rfind(source + ":", 0) == 0) out.push_back(s.substr(source.size() + 1));
        return out;
    }

    ChoiceGame* game = nullptr;
};

inline bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
