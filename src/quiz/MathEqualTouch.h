#pragma once
#include <string>

#include "engine/core/Component.h"

class QuizGame;

// An equation button: reports its side and row to the equation game. No sound of its own.
class MathEqualTouch : public Component {
public:
    COMPONENT_NAME(MathEqualTouch)
    void start() override;
    void onPointerDown(Vec2 point) override;
    void dump(nlohmann::json& out) const override;

    std::string currentGame;  // "addsubtract" or "multidivision"
    std::string useTouch;     // "leftside" or "rightside"
    int numTouch = 0;         // the button's row

private:
    QuizGame* game();
    Ref<GameObject> gameManager;
};
