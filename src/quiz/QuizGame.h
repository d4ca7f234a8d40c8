#pragma once
#include "engine/Component.h"

// What the question flow and the input components call on a mini-game. Each game overrides the
// entry points its answer objects use; the rest do nothing.
class QuizGame : public Component {
public:
    // Builds one question under a new "groupObject" and returns at once.
    virtual void SetupQuestion() = 0;

    // Answer buttons (NewTouch).
    virtual void correctPick(int btnNum) { (void)btnNum; }
    virtual void wrongPick(int btnNum) { (void)btnNum; }
    // Equation buttons (MathEqualTouch).
    virtual void leftSide(int numTouch) { (void)numTouch; }
    virtual void rightSide(int numTouch) { (void)numTouch; }
    // Dragged numbers (NumbersDragScript), on release.
    virtual void checkDistanceBtn(int btnNum) { (void)btnNum; }
    // Keypad keys (CalculatorScript) and table boxes (tableScript).
    virtual void addTapNum(int btnNumber) { (void)btnNumber; }
    virtual void clearNumber() {}
    virtual void checkNumber() {}
    virtual void selectbox(int boxnumber) { (void)boxnumber; }
};

// The component on "GameManager" whose class is `className`, as a mini-game; null if absent.
QuizGame* findQuizGame(const std::string& className);
