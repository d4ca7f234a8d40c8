#pragma once
// The sorting family: five or six items, some of which belong to what the question asks for; the
// child finds them one at a time (or, in InDecrease, drags every number to its place).
//
// SortingGame runs the shared lifecycle once:
//   SetupQuestion   reseed, the game's draw, texts, voice-over, correctAnswer = 1, the panel,
//                   "groupObject", one item with its label per slot, drawing orders;
//   correctPick     nod, answerColor, raised orders, burst, grow and shrink back, the answer row,
//                   praise; at the last right item: colliders off, end routine, counter, the
//                   items that are not right drop;
//   wrongPick       head shake, encouragement, the item drops off the screen;
//   sortingBack     the settled orders, 1.5 s after a right pick;
//   delayedDestroyObjects  4 s later: the end every game shares ("QUESTIONOVER", the panel back,
//                   finishQuestion, destroy, next question).
//
// What differs between the games is their row of the family table (SortingFamily, the table is in
// SortingGame.cpp) and what the game itself gives:
//   - drawQuestion(): its content draw, as a SortingQuestion (texts, labels, positions, which items
//     are right, how many must be found). It only draws; it never touches the world.
//   - optionally buildExtras() for objects besides the items (Factors' number circle, InDecrease's
//     target circles), labelTemplate() for another label template, and answerRow for games whose
//     found items move into a row of answers.
//
//   class Factors : public SortingGame {
//   public:
//       COMPONENT_NAME(Factors)                   // the class name GameDecider looks for
//       Factors() : SortingGame("Factors") {}     // takes its row of the family table
//       SortingQuestion drawQuestion() override;  // the number, its factors, six circles
//   protected:
//       void buildExtras() override;              // the circle that shows the number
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
class Random;

// Drawing orders of a label and its item.
struct SortingOrders {
    int label = 0, item = 0;
};

// One row of the family table.
struct SortingFamily {
    enum class Item { Button, Circle };
    // What a found right item does. SnapsToTarget is the drag game: it judges drops itself and
    // does not use AnswerVars.
    enum class Found { StaysInPlace, MovesToAnswerRow, SnapsToTarget };
    // "Title_Question": left alone (Leave), or hidden at setup and shown again just before or just
    // after "QUESTIONOVER" is sent.
    using Panel = QuizGame::PanelAtEnd;

    const char* game;  // class name
    Item item;         // btnPrefab or circle
    bool setsOrders;   // false: the templates' orders stay until a right pick
    SortingOrders atSetup, raised, settled;
    Found found;
    Panel panel;
    bool coloursLabels;  // labels take textcolor at setup

    bool taps() const { return found != Found::SnapsToTarget; }
    bool hidesPanel() const { return panel != Panel::Leave; }
    // The row of class `game`; a row of no game (nothing hidden, nothing coloured) otherwise.
    static const SortingFamily& of(const std::string& game);
};

inline constexpr int kMaxSortingItems = 6;

// What a game's draw hands to the pattern.
struct SortingQuestion {
    std::string title;  // empty: the family's title
    std::string instruction;
    std::string questionLine;  // shown on the question line when not empty
    std::string readAlso;      // shown elsewhere (the number in the circle) and read after the instruction
    bool readsLabels = false;  // the voice reads the words on the items too (the word games)
    int itemCount = 0;         // at most kMaxSortingItems
    int totalAnswer = 0;       // right items to find before the question is complete
    std::array<Vec2, kMaxSortingItems> position{};
    std::array<std::string, kMaxSortingItems> label;
    std::array<int, kMaxSortingItems> answer{};  // 1: belongs to the answer, 0: does not
};

class SortingGame : public QuizGame {
public:
    explicit SortingGame(const std::string& game);

    void SetupQuestion() override;
    void correctPick(int btnNum) override;
    void wrongPick(int btnNum) override;
    Routine sortingBack(int btnNum);
    float endWait() const override;
    void dump(nlohmann::json& out) const override;

    // The game's content draw for one question, from the shared random generator.
    virtual SortingQuestion drawQuestion() = 0;

    // Scene values.
    Prefab btnPrefab;   // button item: sprite, box collider, NewTouch
    Prefab circle;      // circle item: sprite, circle collider, NewTouch (or NumbersDragScript)
    Prefab textprefab;  // label: one Text
    Color textcolor{45, 42, 80, 255};
    Color answerColor{26, 160, 70, 255};

    // The question that is up.
    Ref<GameObject> gameManager;
    AnswerVars* answerVar = nullptr;
    int totalAnswer = 0;
    int correctNum = 0;

    const SortingFamily& family() const { return family_; }
    const SortingQuestion& question() const { return question_; }
    // Item of index i (btn1 is 0) and its label; null outside this question's items.
    GameObject* btn(int i) const;
    GameObject* btnText(int i) const;
    bool complete() const { return complete_; }

protected:
    PanelAtEnd panelAtEnd() const override { return family_.panel; }
    virtual const Prefab& labelTemplate() const { return textprefab; }
    // What the learning record keys the question by: what it asks (instruction, question line and
    // the number read with it).
    virtual std::string itemKey() const;
    // Objects besides the items, made under groupObject once the items stand.
    virtual void buildExtras() {}

    // The pick has been judged and nothing is pending: counter, end routine (once a question).
    void endQuestionSoon();
    bool waiting(int i) const;  // an item of this question not yet found or dropped
    void markFound(int i);
    void setLabelColor(int i, Color color);
    static void setColliders(GameObject* o, bool enabled);

    // Where found items go, in the order they are found (Found::MovesToAnswerRow).
    std::vector<Vec2> answerRow;

private:
    enum class State { None, Waiting, Found, Dropped };
    void createItem(int i);
    void setOrders(int i, SortingOrders orders);
    void completeTaps();

    const SortingFamily& family_;
    bool complete_ = false;
    SortingQuestion question_;
    std::array<Ref<GameObject>, kMaxSortingItems> items_;
    std::array<Ref<GameObject>, kMaxSortingItems> labels_;
    std::array<State, kMaxSortingItems> state_{};
};

// Up to k different values of `pool`, each ordered k-tuple equally likely (a partial shuffle):
// the same odds as drawing k values again and again until they differ and all lie in the pool,
// without the unbounded loop. Returns fewer when the pool is smaller than k.
std::vector<int> pickDistinct(Random& random, std::vector<int> pool, int k);
// The whole numbers from a to b, both included.
std::vector<int> numbersFrom(int a, int b);
