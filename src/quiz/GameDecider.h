#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Hook.h"

class Animator;
class QuizGame;

// The spine of the game scene: before every question it asks for an ad, then turns the level
// into one mini-game (its family's row of the game registry), shows its background and tells it
// to set up its question.
class GameDecider : public Component {
public:
    COMPONENT_NAME(GameDecider)
    // Raised before each question and at its end; each world has its own pair, so a callback of
    // one world is never raised by another. GameDecider::hooks(world()).OnQuestionFired.add(...)
    struct Hooks {
        Hook OnQuestionFired;
        Hook OnQuestionFinished;
    };
    static Hooks& hooks(World& world);

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void onDestroy() override;
    void dump(nlohmann::json& out) const override;

    void decideWhichGame();
    void OnStartGame();
    void startQuestion();
    void finishQuestion();
    void characterYes();
    void characterNo();

    int randomGame = 0;
    Ref<GameObject> bg1, bg2, bg3;  // set in the scene
    Animator* anim = nullptr;
    Ref<GameObject> character;
    static inline bool playAll = false;
    bool startFlag = false;
    // No question has started in this scene yet: the first one, in a chosen family, begins with
    // the game's introduction.
    bool firstQuestion = true;

    // Levels 0 and 16: a family is drawn for every question.
    static bool playAllMode(World& world);

private:
    QuizGame* gameByClass(const std::string& className) const;
    void setBackgrounds(bool one, bool two, bool three);
};
