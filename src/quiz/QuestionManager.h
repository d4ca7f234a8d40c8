#pragma once
#include <string>

#include "engine/Component.h"

class Text;

// The three lines at the top of the game scene: title, instruction and question.
class QuestionManager : public Component {
public:
    COMPONENT_NAME(QuestionManager)
    void awake() override;

    static void setTitleText(const std::string& text);
    static void setInstructionText(const std::string& text);
    // A routine for the caller to start on itself: the question line changes a moment later.
    static Routine setQuestionText(std::string text);
    // Hides or shows the question panel "Title_Question": its plate and the question line. The
    // object stays active, so it can still be found by name; the title and instruction stay.
    static void showQuestionPanel(bool shown);
    // Makes the question panel (and the board around it) tall enough for a question line of one
    // or two lines, growing downwards; 1 puts both back to their own size.
    static void setQuestionLines(int lines);

    // A line of text is this many times its letter size tall.
    static constexpr float kLineHeight = 1.7f;

    Ref<GameObject> instrucTextObj, titleTextObj, questionTextObj;  // set in the scene
    Ref<GameObject> boardObj;  // the board behind the three lines; set in the scene
    static inline Ref<Text> instructionText, titleText, QuestionText;

private:
    static inline Ref<QuestionManager> current_;
    struct Shape {
        float y = 0, height = 0;
    };
    Shape board_, panel_;
    int lines_ = 1;
};
