#pragma once
#include <string>

#include "engine/core/Component.h"

class AnswerVars;
class QuizGame;

// An answer button. A press answers when the finger lifts: the button locks, then reports a right
// or wrong pick to its mini-game. Held down a while instead, it says its word and answers nothing,
// so a child who cannot read it yet can hear it first.
class NewTouch : public Component {
public:
    COMPONENT_NAME(NewTouch)
    static constexpr float kLongPress = 0.6f;  // seconds held before the word is said

    void start() override;
    void update(float dt) override;
    void onPointerDown(Vec2 point) override;
    void onPointerUp(Vec2 point) override;
    void dump(nlohmann::json& out) const override;

    int answerNumber = 0;
    int correctAnswer = 0;
    int numberBtn = 0;
    std::string currentGame;  // set in the template: which mini-game the button belongs to

    // currentGame -> mini-game class.
    static const char* routeFor(const std::string& currentGame);

private:
    void resolve();
    void answer();
    void sayLabel();
    bool resolved_ = false;
    bool held_ = false, said_ = false;
    float heldFor_ = 0;
    Ref<GameObject> gameManager;
    AnswerVars* answerVars2 = nullptr;
    QuizGame* game_ = nullptr;
};
