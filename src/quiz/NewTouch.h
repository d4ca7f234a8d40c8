#pragma once
#include <string>

#include "engine/Component.h"

class AnswerVars;
class QuizGame;

// An answer button: a press locks it, then reports a right or wrong pick to its mini-game.
class NewTouch : public Component {
public:
    COMPONENT_NAME(NewTouch)
    void start() override;
    void onPointerDown(Vec2 point) override;
    void dump(nlohmann::json& out) const override;

    int answerNumber = 0;
    int correctAnswer = 0;
    int numberBtn = 0;
    std::string currentGame;  // set in the template: which mini-game the button belongs to

    // currentGame -> mini-game class.
    static const char* routeFor(const std::string& currentGame);

private:
    void resolve();
    bool resolved_ = false;
    Ref<GameObject> gameManager;
    AnswerVars* answerVars2 = nullptr;
    QuizGame* game_ = nullptr;
};
