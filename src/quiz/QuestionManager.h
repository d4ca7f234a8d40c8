#pragma once
#include <string>

#include "engine/core/Component.h"

class Text;

// The three lines at the top of the game scene: title, instruction and question. The scene's one
// QuestionManager (the first copy wins) holds them; the operations take the world they act in and
// do nothing in a world without one.
class QuestionManager : public Component {
public:
    COMPONENT_NAME(QuestionManager)
    void awake() override;

    static QuestionManager* in(World& world);
    static void setTitleText(World& world, const std::string& text);
    static void setInstructionText(World& world, const std::string& text);
    // A routine for the caller to start on itself: the question line changes a moment later.
    static Routine setQuestionText(World& world, std::string text);
    // Hides or shows the question panel "Title_Question": its plate and the question line. The
    // object stays active, so it can still be found by name; the title and instruction stay.
    static void showQuestionPanel(World& world, bool shown);
    // Makes the question panel (and the board around it) tall enough for a question line of one
    // or two lines, growing downwards; 1 puts both back to their own size.
    static void setQuestionLines(World& world, int lines);
    // The lines themselves; null without them.
    static Text* titleLine(World& world);
    static Text* instructionLine(World& world);
    static Text* questionLine(World& world);

    // A line of text is this many times its letter size tall.
    static constexpr float kLineHeight = 1.7f;
    // How much of the board's growth for a second line the question's band takes.
    static constexpr float kBandGrowth = 0.85f;

    Ref<GameObject> instrucTextObj, titleTextObj, questionTextObj;  // set in the scene
    Ref<GameObject> boardObj;  // the board behind the three lines; set in the scene
    Ref<Text> instructionText, titleText, QuestionText;

private:
    struct Shape {
        float y = 0, height = 0;
    };
    Shape board_, panel_;
    int lines_ = 1;
};
