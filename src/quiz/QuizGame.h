#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

class GameDecider;
struct MiniGame;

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

    void onEnable() override;  // takes gameDecider from its own object

    // The end of the question that is up, started at its last right answer: endWait() later,
    // endQuestion(); nothing if another question has been set up meanwhile.
    Routine delayedDestroyObjects();

    // When "Title_Question" comes back at the end of a question: not at all, or just before or
    // just after "QUESTIONOVER" is sent.
    enum class PanelAtEnd { Leave, ShowBeforeMessage, ShowAfterMessage };

    GameDecider* gameDecider = nullptr;  // the game selector beside the game on "GameManager"
    Ref<GameObject> groupObject;         // parent of everything built for the question that is up
    Ref<GameObject> questionBG;          // "Title_Question", found when the panel is first shown or hidden
    float adsPoint = 1.0f;               // activity credit sent with "QUESTIONOVER"; set in the scene
    // False: the next prompt begins with the game's introduction. The game selector clears it for
    // the first question after a family is chosen; every prompt sets it again.
    bool intro = true;

protected:
    // The question as the voice reads it, with the choices after it: "... a, b, c, or d?", joined
    // by `lastJoin` ("or" for one answer, "and" where every right one is tapped), in the order
    // they stand on the screen: top row first, each row from the left.
    static std::string withChoices(std::string question, std::vector<std::pair<Vec2, std::string>> choices,
                                   const char* lastJoin);

    // The title line of this game: its family's name in capitals, from the game registry.
    std::string familyTitle() const;
    // This game's row of the game registry; null for a game that has none.
    const MiniGame* registryRow() const;

    // Reads out the question that is up: its introduction clip first when `intro` is false, the
    // common prompt, then `instruction` and `readAlso` as shown.
    void playPrompt(const std::string& instruction, const std::string& readAlso);

    // Every pick or typed answer goes to the learning record through here: `item` is the stable
    // key of what is asked (a content row's own key, or the operands of a generated sum), `answer`
    // what the child gave. Tries, time and "heard again" are counted per question.
    void reportAnswer(const std::string& item, const std::string& answer, bool right);

    // Every SetupQuestion begins here. A question still up goes with its objects, and what its
    // routines check (stillQuestion) turns false, so an end of the question before never ends
    // the new one.
    void replaceQuestion();
    long questionId() const { return question_; }
    bool stillQuestion(long id) const { return id == question_; }

    // No question twice in a row. A game names each question by a key of its own (a row, a group,
    // the numbers asked); a draw whose key is that of the question this game asked last is made
    // again, and the draws are otherwise left as they are.
    bool askedLast(const std::string& key) const { return key == lastAsked_; }
    void rememberAsked(const std::string& key) { lastAsked_ = key; }
    // A row from 0 to rows - 1, drawn again while it is the row asked last; remembered. For a
    // child in practice a game whose rows have keys (rowKey) gets the row the child's schedule
    // chooses instead; free play draws as it always has.
    int drawRowNotLast(int rows);
    // The learning record's key of what row `row` asks, for the practice schedule; "" (the
    // default) where rows are not what the record keys, and the draw stays free.
    virtual std::string rowKey(int row) const {
        (void)row;
        return "";
    }
    // The child playing plays "Practice".
    bool practising() const;
    // The step (0 easier, 1 as always, 2 beyond) of this game's number ladder: 1 in free play.
    int ladderStep() const;

    virtual float endWait() const { return 4.0f; }
    virtual PanelAtEnd panelAtEnd() const { return PanelAtEnd::Leave; }
    // Clean-up at the end, after "QUESTIONOVER" and the panel: first the family's, then the game's.
    virtual void familyQuestionEnd() {}
    virtual void onQuestionEnd() {}

    // The question line's panel ("Title_Question"): its picture and the line shown or hidden.
    void setPanelShown(bool shown);

private:
    // Every question ends here: the panel and "QUESTIONOVER" in the family's order, the clean-up,
    // finishQuestion, the question's objects destroyed, then the selector's ad check and the next
    // question.
    void endQuestion();
    long question_ = 0;
    std::string lastAsked_;
};

// The component on "GameManager" whose class is `className`, as a mini-game; null if absent.
QuizGame* findQuizGame(World& world, const std::string& className);
