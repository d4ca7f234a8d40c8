// The science and number multiple-choice games through a whole question: the right pick and its
// feedback, the end of the question and the next one, the wrong pick; and their labels on screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ScienceMathChoiceScene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Sprite.h"
#include "TextMeasure.h"
#include "engine/sdl/SdlTextCache.h"
#include "games/choice/Percentage1.h"
#include "games/choice/Percentage2.h"
#include "games/choice/PeriodicTable.h"
#include "games/choice/ScienceDictionary.h"
#include "games/choice/SmallOddEven.h"
#include "quiz/ParticleManager.h"
#include "quiz/QuestionManager.h"
#include "quiz/ScoreManager.h"

namespace {
// Plays the science and number choice games through the ChoiceScene fixture and checks what a
// child would see and hear. Each PickCase row goes through two tests, one tapping the right button
// and one a wrong button. Both ask a question, tap, read the tweens and sounds the tap started,
// then advance the clock to see how the question ends or stays up. Further tests collect the
// labels and definitions and measure them against the room on screen. The last test starts from a
// level instead of asking a game directly, so it also covers the choice of game.
struct PickCase {
    const char* game;
    const char* key;  // NewTouch.currentGame of its buttons
    int nextFamily;   // what plays after the question (the game's own family where it is fixed)
    int buttons;
    // Where the right button travels after a right pick. It is checked twice: as the tween's
    // target at the tap, and as the button's world position once moveTime has passed.
    Vec2 moveTarget;
    float moveTime;
    // Delay of the tween that brings the right button back to its own size. Growing takes 1
    // second, so a delay of 1 shrinks it straight away and a delay of 2 keeps it large for another
    // second.
    float returnDelay;
    // When true, each other button must be shrinking to nothing; when false, the others must have
    // no tween at all.
    bool othersShrink;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PickCase. Failure messages then show the game's name instead of raw bytes.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.game; }

// The first field does two jobs: gameNamed compares it with component type names, and the suite
// uses it as the test name. It must therefore be unique and hold only letters, digits or
// underscores.
const PickCase kPickCases[] = {
    {"ScienceDictionary", "sciencedictionary", 13, 4, {1.75f, 0.0f}, 2.0f, 1.0f, true},
    {"PeriodicTable", "periodictable", 9, 4, {1.75f, -1.65f}, 1.0f, 2.0f, true},
    {"Percentage1", "percentage1", 12, 4, {1.75f, -1.52f}, 1.0f, 1.0f, true},
    {"Percentage2", "percentage2", 12, 4, {1.75f, -1.52f}, 1.0f, 1.0f, true},
    // Family 11 also holds number games of their own kind; the periodic table stands in as "next".
    {"SmallOddEven", "smalloddeven", 9, 5, {1.75f, -1.52f}, 1.0f, 1.0f, false},
};

// Gives null both when no component has the name and when the one that has it is not a ChoiceGame,
// so the pick tests assert on the result before using it.
ChoiceGame* gameNamed(ChoiceScene& scene, const std::string& name) {
    GameObject* manager = scene.s.find("GameManager");
    for (auto& c : manager->components())
        if (name == c->typeName()) return dynamic_cast<ChoiceGame*>(c.get());
    return nullptr;
}

// Matches target, length and delay within 1e-4, because float sums rarely compare equal. For a
// MoveY tween the target's x is expected to be 0.
bool hasTween(const GameObject* o, Tweens::Kind kind, Vec2 to, float seconds, float delay) {
    for (const auto& t : o->world().tweens().runningOn(o))
        if (t.kind == kind && std::abs(t.to.x - to.x) < 1e-4f && std::abs(t.to.y - to.y) < 1e-4f &&
            std::abs(t.seconds - seconds) < 1e-4f && std::abs(t.delay - delay) < 1e-4f)
            return true;
    return false;
}

// rfind with start position 0 can only match at the very beginning, so this is a starts-with test
// that does not search the rest of the string.
int countStartingWith(const std::vector<std::string>& sounds, const std::string& prefix) {
    int n = 0;
    for (auto& s : sounds)
        if (s.rfind(prefix, 0) == 0) ++n;
    return n;
}

std::string companionState(ChoiceScene& scene) {
    return scene.s.component<Animator>("CharacterAvatarUI")->state();
}

class ScienceMathPick : public ::testing::TestWithParam<PickCase> {};
}  // namespace

TEST_P(ScienceMathPick, RightPickPlaysTheFeedbackAndEndsTheQuestionOnceAfterFourSeconds) {
    const PickCase& c = GetParam();
    ChoiceScene scene(c.nextFamily);
    ChoiceGame* game = gameNamed(scene, c.game);
    ASSERT_NE(game, nullptr);
    // A recognisable value that has to come back as the data of the QUESTIONOVER message at the
    // end.
    game->adsPoint = 2.5f;
    scene.ask(game);

    auto buttons = scene.buttons(game);
    ASSERT_EQ(int(buttons.size()), c.buttons);
    for (GameObject* b : buttons) {
        EXPECT_EQ(ChoiceScene::touch(b)->currentGame, c.key);
        EXPECT_EQ(b->parent(), scene.s.find("groupObject"));
    }
    GameObject* right = scene.rightButton(game);
    ASSERT_NE(right, nullptr);
    // Size and place are read before the tap, since the tap starts tweens that change both. The
    // later checks need the starting values.
    const Vec2 own = right->scale;
    const Vec2 at = right->worldPosition();
    const int solvedBefore = ScoreManager::Instance(scene.s.world())->questionNumber;
    // The button is destroyed with its question. The Ref then reads as null, while the plain
    // pointer must not be used any more.
    Ref<GameObject> oldRight = right;

    // tap returns the object it hit, so this also fails if something else lies over the button.
    ASSERT_EQ(scene.s.tap(right), right);
    EXPECT_EQ(companionState(scene), "Yes");
    EXPECT_EQ(ChoiceScene::labelText(right)->color, game->answerColor);
    EXPECT_TRUE(hasTween(right, Tweens::Kind::Scale, {own.x * 2, own.y * 2}, 1.0f, 0.0f));
    EXPECT_TRUE(hasTween(right, Tweens::Kind::Scale, own, 1.0f, c.returnDelay));
    EXPECT_TRUE(hasTween(right, Tweens::Kind::Move, c.moveTarget, c.moveTime, 0.0f));
    for (GameObject* b : buttons) {
        EXPECT_FALSE(ChoiceScene::pressable(b));
        // The right button has tweens of its own, checked above, so only the pressable check
        // applies to it.
        if (b == right) continue;
        if (c.othersShrink)
            EXPECT_TRUE(hasTween(b, Tweens::Kind::Scale, {0, 0}, 1.0f, 0.0f));
        else
            EXPECT_TRUE(b->world().tweens().runningOn(b).empty()) << "the other numbers stay in view";
    }
    GameObject* burst = ParticleManager::bursts(scene.s.world()).particle1.get();
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->worldPosition().x, at.x, 1e-4);
    EXPECT_NEAR(burst->worldPosition().y, at.y, 1e-4);
    auto sounds = scene.s.sounds();
    // The prefix stops before the clip's number, so any of the praise clips counts, but exactly
    // one must have played.
    EXPECT_EQ(countStartingWith(sounds, "QuestionAudio:audio/positive/positive-"), 1);
    EXPECT_EQ(countStartingWith(sounds, "QuestionAudio:audio/negative/"), 0);
    EXPECT_EQ(ScoreManager::Instance(scene.s.world())->questionNumber, solvedBefore + 1);

    scene.s.advance(c.moveTime + 0.05);
    EXPECT_NEAR(right->worldPosition().x, c.moveTarget.x, 1e-3);
    EXPECT_NEAR(right->worldPosition().y, c.moveTarget.y, 1e-3);

    // Brings the clock to 3.9 seconds after the tap whatever moveTime is: with 2 seconds, 2.05
    // have passed and 1.85 are added. The next 0.2 then step across the four-second end.
    scene.s.advance(3.9 - (c.moveTime + 0.05));
    EXPECT_EQ(scene.s.sent("QUESTIONOVER"), 0) << "not before the end wait";
    scene.s.advance(0.2);
    ASSERT_EQ(scene.s.sent("QUESTIONOVER"), 1);
    for (auto& m : scene.s.world().bus().sentSoFar())
        if (m.type == "QUESTIONOVER") {
            EXPECT_EQ(m.data, Value{2.5f});
        }

    EXPECT_EQ(oldRight.get(), nullptr) << "the question's buttons are gone";
    // Looked up again by name, because the group of the finished question is gone and this one
    // belongs to the next.
    GameObject* next = scene.s.find("groupObject");
    ASSERT_NE(next, nullptr) << "the next question is up";
    ASSERT_FALSE(next->children().empty());
    for (GameObject* b : next->children()) EXPECT_TRUE(ChoiceScene::pressable(b));

    // Longer than the four-second wait, so an ending that fired twice, or a next question that
    // ended untouched, would show up as a second message.
    scene.s.advance(5.0);
    EXPECT_EQ(scene.s.sent("QUESTIONOVER"), 1) << "one message a question, and the next one is still up";
}

TEST_P(ScienceMathPick, WrongPickDropsTheButtonAndKeepsTheQuestionUp) {
    const PickCase& c = GetParam();
    ChoiceScene scene(c.nextFamily);
    ChoiceGame* game = gameNamed(scene, c.game);
    ASSERT_NE(game, nullptr);
    scene.ask(game);
    GameObject* group = scene.s.find("groupObject");
    GameObject* wrong = scene.aWrongButton(game);
    GameObject* right = scene.rightButton(game);
    ASSERT_NE(wrong, nullptr);
    // The drop may change only the height, so x is kept for comparison after the fall.
    const float x = wrong->worldPosition().x;

    ASSERT_EQ(scene.s.tap(wrong), wrong);
    EXPECT_EQ(companionState(scene), "No");
    EXPECT_TRUE(hasTween(wrong, Tweens::Kind::MoveY, {0, -15.0f}, 1.0f, 0.0f));
    auto sounds = scene.s.sounds();
    EXPECT_EQ(countStartingWith(sounds, "QuestionAudio:audio/negative/negative-"), 1);
    EXPECT_EQ(countStartingWith(sounds, "QuestionAudio:audio/positive/"), 0);

    scene.s.advance(1.1);
    EXPECT_FLOAT_EQ(wrong->worldPosition().y, -15.0f);
    EXPECT_FLOAT_EQ(wrong->worldPosition().x, x);
    // Together with the 1.1 seconds above this is well past the four seconds that end a rightly
    // answered question.
    scene.s.advance(6.0);
    EXPECT_EQ(scene.s.sent("QUESTIONOVER"), 0);
    EXPECT_EQ(scene.s.find("groupObject"), group);
    EXPECT_TRUE(ChoiceScene::pressable(right)) << "the right button waits to be found";
    EXPECT_EQ(ScoreManager::Instance(scene.s.world())->questionNumber, 0);
}

// The name generator makes the suffix readable, as in Games/ScienceMathPick.<test>/PeriodicTable,
// so one game can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Games, ScienceMathPick, ::testing::ValuesIn(kPickCases),
                         [](const auto& c) { return std::string(c.param.game); });

// ---------------------------------------------------------------- on screen

namespace {
// Every label a game shows over many questions, with its button and label as the scene makes them.
struct Shown {
    std::set<std::string> labels;
    Vec2 inside;  // room for a label inside the button
    float letterHeight = 0;
    bool bold = false;
};

// Gathers the labels of many questions, then takes the size, font and shape from the first button
// of the last one. That button stands for all, so a game's buttons must share one look, and at
// least one question must be asked.
Shown labelsOf(ChoiceScene& scene, ChoiceGame* game, int questions) {
    Shown out;
    for (int i = 0; i < questions; ++i) {
        // The second argument grows by 7919 each round, so the rounds do not all ask with the same
        // value.
        scene.askOnly(game, GameScene::kSomeTicks + i * 7919);
        for (GameObject* b : scene.buttons(game)) out.labels.insert(ChoiceScene::label(b));
    }
    GameObject* b = scene.buttons(game).at(0);
    const Sprite* picture = b->get<Sprite>();
    const Collider* area = b->get<Collider>();
    out.letterHeight = ChoiceScene::labelText(b)->size;
    out.bold = ChoiceScene::labelText(b)->bold;
    // A circle picture 2 units across leaves 1.56 by 1.2 for the label; a bar of 4 by 1 leaves 3.5
    // by 0.75.
    if (area->shape == Collider::Shape::Circle)
        out.inside = {picture->size.x * 0.78f, picture->size.y * 0.6f};  // the round face, clear of the rim
    else
        out.inside = {picture->size.x - 0.5f, picture->size.y * 0.75f};  // clear of the rounded ends
    return out;
}
}  // namespace

// Measures the labels drawn in 2000 questions plus the table's own: column 1 for the periodic
// table, column 0 for the other games.
TEST(ScienceMathChoiceLook, EveryLabelFitsInsideItsButton) {
    TextMeasure measure;
    ASSERT_TRUE(measure.ready());
    ChoiceScene scene;
    for (const char* name : {"ScienceDictionary", "PeriodicTable", "Percentage1", "Percentage2", "SmallOddEven"}) {
        SCOPED_TRACE(name);
        ChoiceGame* game = gameNamed(scene, name);
        Shown shown = labelsOf(scene, game, 2000);
        // The tables' own entries, in case a draw never showed one.
        for (int row = 0; row < int(game->content().size()); ++row)
            shown.labels.insert(game->content()[size_t(row)][name == std::string("PeriodicTable") ? 1 : 0]);
        for (const std::string& label : shown.labels) {
            Vec2 size = measure.size(label, shown.letterHeight, shown.bold);
            EXPECT_LE(size.x, shown.inside.x) << '"' << label << "\" is too wide";
            EXPECT_LE(size.y, shown.inside.y) << '"' << label << "\" is too tall";
        }
    }
}

TEST(ScienceMathChoiceLook, EveryDefinitionWrapsBetweenTheTitleAndTheButtons) {
    TextMeasure measure;
    ASSERT_TRUE(measure.ready());
    ChoiceScene scene;
    auto* game = scene.game<ScienceDictionary>();
    scene.ask(game);
    const Text& instruction = *QuestionManager::instructionLine(scene.s.world());
    const Text& title = *QuestionManager::titleLine(scene.s.world());
    // Text is centred on its object and y grows upwards, so the lower edge is the centre minus
    // half the measured height.
    const float titleBottom = title.gameObject()->worldPosition().y - measure.size(title.text, title.size, title.bold).y / 2;
    // Starts far below the buttons, so the first one always replaces it and the loop ends with the
    // highest upper edge.
    float buttonsTop = -100;
    for (GameObject* b : scene.buttons(game))
        buttonsTop = std::max(buttonsTop, b->worldPosition().y + b->get<Sprite>()->size.y / 2);
    const float centre = instruction.gameObject()->worldPosition().y;

    // The block reaches half its height above and below the centre. With centre 1 and height 2 it
    // spans 0 to 2, so the title's lower edge must be at 1.9 or higher and the buttons' top at
    // -0.2 or lower.
    for (const auto& row : ScienceDictionary::table()) {
        Vec2 block = measure.size(row[1], instruction.size, instruction.bold, instruction.wrapWidth);
        EXPECT_LE(block.x, instruction.wrapWidth + 0.01f) << row[0];
        EXPECT_LE(centre + block.y / 2, titleBottom + 0.1f) << row[0] << ": the definition runs into the title";
        EXPECT_GE(centre - block.y / 2, buttonsTop + 0.2f) << row[0] << ": the definition runs into the buttons";
    }
}

// The level buttons reach these games through the question flow.
TEST(ScienceMathChoiceFlow, EachFamilyStartsItsGames) {
    struct FamilyCase {
        int level;
        std::set<std::string> keys;
    };
    // The keys seen must equal the set exactly: family 12 has to show both percentage games within
    // twelve questions, and no family may show a game from outside its set.
    for (const FamilyCase& f : {FamilyCase{9, {"periodictable"}}, FamilyCase{13, {"sciencedictionary"}},
                                FamilyCase{12, {"percentage1", "percentage2"}}}) {
        SCOPED_TRACE(f.level);
        GameScene s;
        s.startLevel(f.level);
        std::set<std::string> seen;
        for (int question = 0; question < 12; ++question) {
            GameObject* group = s.find("groupObject");
            ASSERT_NE(group, nullptr);
            ASSERT_FALSE(group->children().empty());
            // Read afresh for each question, then matched against answerNumber to find the button
            // to tap.
            int correct = s.component<AnswerVars>("GameManager")->correctAnswer;
            GameObject* right = nullptr;
            for (GameObject* b : group->children()) {
                seen.insert(b->get<NewTouch>()->currentGame);
                if (b->get<NewTouch>()->answerNumber == correct) right = b;
            }
            ASSERT_NE(right, nullptr);
            s.tap(right);
            // Just over the four-second wait, so the next question is up when the loop looks for
            // its group.
            s.advance(4.1);
        }
        EXPECT_EQ(seen, f.keys);
    }
}
