#pragma once
// The multiple-choice family: one question, a few answer buttons, exactly one of them right.
//
// ChoiceGame runs the whole lifecycle once: SetupQuestion (look up "GameManager", reseed, draw,
// texts, voice-over, correctAnswer, question line, "groupObject" and the buttons), correctPick
// (nod, answerColor, pulse, slide, burst, praise, colliders off, counter, end routine), wrongPick
// (head shake, encouragement, the button falls to y = -15) and delayedDestroyObjects (end wait,
// "QUESTIONOVER" with adsPoint, panel and wrapping set back, finishQuestion, destroy, next question).
//
// A game derives from it and gives:
//   - values(): its ChoiceValues (texts, layout, timings, clean-up flags; its clip and key are its
//     registry row's);
//   - its content table, handed to the constructor (ChoiceGame(table)), read through cell();
//   - only the hooks where it differs, e.g. questionText() to compose the question line,
//     acceptShownRows() for extra redraw conditions, answerNumber() for games that write 1/0,
//     onRightPick() for extra steps at a right pick, onQuestionEnd() for extra clean-up.
// Games without a table (the number games) override drawQuestion() and labelText() and keep their
// own answers. Hooks run in SetupQuestion order: drawQuestion, instructionText,
// correctAnswerValue, questionText, then per slot slotPosition, buttonTemplate, labelText,
// answerNumber, onButtonCreated.
//
//   class DictionaryGame : public ChoiceGame {
//   public:
//       COMPONENT_NAME(DictionaryGame)
//       DictionaryGame() : ChoiceGame(table()) {}
//       static const ContentTable& table();
//   protected:
//       ChoiceValues values() const override;           // title, layout, labelColumn, ...
//       std::string questionText() const override;      // cell(questionRow, 1)
//   };
#include <array>
#include <string>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "quiz/QuizGame.h"

class AnswerVars;
class GameDecider;
class Text;

// A content table: rows of string cells, built once and never changed.
using ContentTable = std::vector<std::vector<std::string>>;

// What a game of the family sets; the defaults are the family's most common values. Fill it field
// by field (ChoiceValues v; v.title = ...): designated initializers that leave fields out warn
// under -Wextra.
struct ChoiceValues {
    std::string title;        // title line; a registered game's is its family name in capitals
    std::string instruction;  // instruction line (instructionText() may compose it instead)
    // NewTouch key of this game (a registered game's from its row); written on a button whose
    // template left it empty.
    std::string currentGame;

    // Button position by slot; its size is the button count. A game that places its buttons
    // itself (slotPosition()) still lists one entry a slot.
    std::vector<Vec2> layout;
    int labelColumn = 0;       // column of the content table written on the buttons
    bool labelsColoured = true;  // labels take textcolor when created

    int shownRowCount = 4;     // rows drawn for the buttons (Tenses draws 6, shows 4); 0: no draw
    // Draw a question row first (the shown rows then avoid it). Off where the question is the row
    // that lands on the answer slot (placeAnswer()).
    bool drawsQuestionRow = true;

    bool hasQuestionLine = true;   // start setQuestionText with questionText()
    // The voice reads the words on the buttons after the question, for a child who cannot read
    // them yet (the word games).
    bool readsChoices = false;
    bool wrapInstruction = false;  // word wrapping of the instruction on at setup, off at the end
    // Long question lines get a smaller letter size, and two lines in a taller panel when that is
    // not enough, so they stay inside it; both are set back at the end.
    bool wrapQuestion = true;
    // The same for a long instruction line: one line, or two where the hidden panel leaves room.
    bool fitInstruction = false;
    // Hide "Title_Question" at setup: its picture and the question line go, the title and the
    // instruction (children of the panel) stay. Shown again at the end (panelAtEnd, after the
    // message when Leave).
    bool hidePanel = false;

    bool burstAtPick = true;       // "blast" at the right button at the pick (else the game plays it)
    Vec2 moveTarget{1.75f, -1.7f};
    float moveTime = 2.0f;
    float returnDelay = 1.0f;      // delay before the right button shrinks back to its own scale
    bool shrinkOthers = true;      // the other buttons shrink to nothing at a right pick
    bool encourageOnWrong = true;  // spoken encouragement at a wrong pick

    float endWait = 4.0f;
    // When "Title_Question" is shown again at the end: not at all, before or after "QUESTIONOVER".
    using Panel = QuizGame::PanelAtEnd;
    Panel panelAtEnd = Panel::Leave;

    int buttonCount() const { return int(layout.size()); }
};

class ChoiceGame : public QuizGame {
public:
    static constexpr int kMaxButtons = 6;

    explicit ChoiceGame(const ContentTable& content = noContent());

    void SetupQuestion() override;
    void correctPick(int btnNum) override;
    void wrongPick(int btnNum) override;
    void dump(nlohmann::json& out) const override;

    // Scene values.
    Prefab btnPrefab;    // answer button: sprite, collider, NewTouch
    Prefab textprefab;   // label: one Text
    Color textcolor{45, 42, 80, 255};
    Color answerColor{26, 160, 70, 255};

    // The question that is up (for the hooks, the driver and the tests).
    Ref<GameObject> gameManager;
    AnswerVars* answerVar = nullptr;
    int questionRow = 0;                    // row of the content table asked (numSentence)
    std::array<int, kMaxButtons> shownRows{};  // row shown on each slot (ranNumSentence / ranAnswer)
    int answerSlot = 0;                     // slot of the right button

    // Slot 0 is btn1, slot 1 btn2, ...; null outside the buttons of this question.
    GameObject* btn(int slot) const;
    GameObject* btnText(int slot) const;
    GameObject* btn1() const { return btn(0); }
    GameObject* btn2() const { return btn(1); }
    GameObject* btn3() const { return btn(2); }
    GameObject* btn4() const { return btn(3); }
    GameObject* btn5() const { return btn(4); }
    GameObject* btn1text() const { return btnText(0); }
    GameObject* btn2text() const { return btnText(1); }
    GameObject* btn3text() const { return btnText(2); }
    GameObject* btn4text() const { return btnText(3); }
    GameObject* btn5text() const { return btnText(4); }

    const ContentTable& content() const { return content_; }
    // Cached values() of this game.
    const ChoiceValues& settings() const;

    // True where the word shown on `row` would answer the question of `question` as well, so the
    // two never share a question (near synonyms, words of the same part of speech). None by default.
    virtual bool alsoAnswers(int question, int row) const;

    static const ContentTable& noContent();
    // "_" for each character of `word` (spaces included).
    static std::string gap(const std::string& word);
    // The gap a question line shows for `word`: in practice one length for every word, so its
    // length tells nothing; gap(word) in free play.
    std::string shownGap(const std::string& word) const;
    static constexpr const char* kPracticeGap = "______";

protected:
    virtual ChoiceValues values() const = 0;
    float endWait() const override;
    PanelAtEnd panelAtEnd() const override;
    // The fitted lines and the instruction's wrapping set back.
    void familyQuestionEnd() override;

    // --- hooks, in the order SetupQuestion calls them
    // Draws questionRow, shownRows and answerSlot. The default: question row from all rows,
    // shownRowCount rows redrawn together until pairwise different, none the question row and
    // acceptShownRows(); answer slot over all buttons; placeAnswer().
    virtual void drawQuestion();
    // Extra redraw condition on the shown rows (e.g. words pairwise different).
    virtual bool acceptShownRows(const int* rows, int count) const;
    // True where `row` would make a wrong choice close to the right one of `question`, so that only
    // knowing finds the answer. In practice the wrong rows are drawn from these while there are
    // enough; none are by default.
    virtual bool closeTo(int question, int row) const;
    // Puts the question on the answer slot: shownRows[answerSlot] = questionRow by default.
    virtual void placeAnswer();
    virtual std::string instructionText() const;  // settings().instruction by default
    virtual std::string questionText() const;     // "" by default
    // What the learning record keys the question by: the question row's first cell, or for a game
    // without a table its question line (the operands), or the instruction and the buttons' numbers.
    virtual std::string itemKey() const;
    // A question row is keyed by its first cell, as itemKey() reports it.
    std::string rowKey(int row) const override;
    // Answer number written on each slot's NewTouch (its slot by default).
    virtual int answerNumber(int slot) const;
    // AnswerVars.correctAnswer: answerNumber(answerSlot) by default.
    virtual int correctAnswerValue() const;
    virtual Vec2 slotPosition(int slot) const;    // settings().layout[slot] by default
    virtual const Prefab& buttonTemplate() const; // btnPrefab by default
    virtual std::string labelText(int slot) const;  // cell(shownRows[slot], labelColumn) by default
    virtual void onButtonCreated(int slot, GameObject& button, GameObject& label);

    // Extra steps at a right pick, after the shared ones, before the end routine starts.
    virtual void onRightPick(int btnNum);
    // Extra steps at a wrong pick, after the shared ones.
    virtual void onWrongPick(int btnNum);

    // --- helpers for games
    int rowCount() const { return int(content_.size()); }
    // Words too close in meaning to share a question, as pairs of column-0 words.
    using WordPairs = std::vector<std::array<const char*, 2>>;
    // True when the words of rows a and b make one of the pairs, either way round.
    bool pairedIn(const WordPairs& pairs, int a, int b) const;
    // The cell, or "" outside the table.
    const std::string& cell(int row, int column) const;
    // Plays the "blast" at the button of slot (nothing for a slot that has none).
    void burstAt(int slot);
    // Sets the label colour of a slot, if it exists.
    void colourLabel(int slot, Color color);
    bool validSlot(int slot) const { return slot >= 0 && slot < settings().buttonCount(); }
    bool solved() const { return solved_; }
    // The shown rows and the answer slot of the default draw, the question row already drawn.
    void drawShownRowsAndSlot();

private:
    void createButton(int slot);
    std::string pickedLabel(int slot) const;
    void setInstructionWrap(bool on);
    // A line of the panel while a long text is fitted into it, with its own settings to go back to.
    struct FittedLine {
        Ref<Text> text;
        float size = 0;
        bool wrap = false;
    };
    // Smaller, or on two lines, until it fits; never below `floor` (the line above it) while two
    // lines at that size hold it.
    static void fitLine(FittedLine& saved, Text* line, const std::string& text, int maxLines, float floor = 0);
    static void restoreLine(FittedLine& saved);

    const ContentTable& content_;
    mutable ChoiceValues values_;
    mutable bool valuesCached_ = false;
    bool solved_ = false;  // a right pick was taken for the question that is up
    FittedLine fittedQuestion_, fittedInstruction_;
    std::array<Ref<GameObject>, kMaxButtons> buttons_;
    std::array<Ref<GameObject>, kMaxButtons> labels_;
};
