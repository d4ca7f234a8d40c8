// The shared lifecycle of the language multiple-choice games: right pick, wrong pick, end of question.
#include <gtest/gtest.h>

#include <set>

#include "ChoiceScene.h"
#include "app/Messages.h"
#include "engine/ui/ParticleBurst.h"
#include "quiz/ParticleManager.h"
#include "quiz/QuestionAnswerAudio.h"
#include "quiz/ScoreManager.h"

namespace {
// What sets one game apart from the others in the shared lifecycle. Times are in seconds, and
// endWait runs from the right pick to the QuestionOver message.
struct GameCase {
    const char* game;
    int level;
    int buttons;
    Vec2 moveTarget;
    float moveTime, returnDelay, endWait;
    bool burstAtPick;
    bool encouragement;  // a spoken clip at a wrong pick
};

// Each level belongs to the family its game is drawn from. When the level draws a sibling,
// ChoiceScene replaces that question with one of the named game.
const GameCase kGames[] = {
    {"ContextClues", 2, 4, {1.75f, -1.63f}, 2, 1, 7, false, true},
    {"DictionaryGame", 6, 4, {1.75f, -1.7f}, 2, 1, 4, true, true},
    {"PartOfSpeech1", 10, 3, {1.75f, -1.7f}, 2, 1, 4, true, true},
    {"PartOfSpeech2", 10, 4, {1.75f, -1.7f}, 2, 1, 4, true, true},
    {"Tenses", 14, 4, {1.75f, -1.7f}, 2, 1, 4, true, false},
};

// All the values must match on one and the same tween, so two tweens that each fit in part do not
// count.
bool hasTween(const std::vector<Tweens::Info>& list, Tweens::Kind kind, Vec2 to, float seconds, float delay) {
    for (auto& t : list)
        if (t.kind == kind && std::abs(t.to.x - to.x) < 1e-4f && std::abs(t.to.y - to.y) < 1e-4f &&
            std::abs(t.seconds - seconds) < 1e-4f && std::abs(t.delay - delay) < 1e-4f)
            return true;
    return false;
}

// Entries read "source:clip", so a prefix can pick out a whole source or one folder of its clips.
int countWithPrefix(const std::vector<std::string>& clips, const std::string& prefix) {
    int n = 0;
    for (auto& c : clips) n += startsWith(c, prefix);
    return n;
}
}  // namespace

TEST(ChoiceGame, QuestionIsBuiltUnderGroupObjectWithSlotNumbers) {
    for (const GameCase& c : kGames) {
        SCOPED_TRACE(c.game);
        ChoiceScene s(c.game, c.level);
        ASSERT_NE(s.game, nullptr);
        GameObject* group = s.find("groupObject");
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->children().size(), size_t(c.buttons));
        int right = 0;
        for (int i = 0; i < c.buttons; ++i) {
            GameObject* b = s.button(i);
            ASSERT_EQ(b->parent(), group);
            ASSERT_EQ(s.game->btnText(i)->parent(), b);
            EXPECT_EQ(b->get<NewTouch>()->numberBtn, i);
            EXPECT_FALSE(s.label(i).empty());
            EXPECT_EQ(s.labelColor(i), s.game->textcolor);
            // Adds 1 for each button that carries the correct answer's number; the total must be
            // exactly one.
            right += b->get<NewTouch>()->answerNumber == s.correctAnswer();
        }
        EXPECT_EQ(right, 1);
        // The slot after the last button must give null: rightSlot() and wrongSlot() scan up to
        // kMaxButtons and skip the empty slots this way.
        EXPECT_EQ(s.button(c.buttons), nullptr);
        EXPECT_FALSE(s.question().empty());
    }
}

TEST(ChoiceGame, RightPickPlaysTheFeedbackAndEndsTheQuestionOnceAfterTheEndWait) {
    for (const GameCase& c : kGames) {
        SCOPED_TRACE(c.game);
        ChoiceScene s(c.game, c.level);
        const int right = s.rightSlot();
        ASSERT_GE(right, 0);
        GameObject* b = s.button(right);
        // Read before the tap, because the pick starts moving the button and the burst belongs
        // where it stood.
        Vec2 at = b->worldPosition();
        int solvedBefore = ScoreManager::Instance(s.world())->questionNumber;
        // Cleared first, so a burst found after the tap must come from this pick.
        ParticleManager::bursts(s.world()).particle1 = nullptr;

        ASSERT_EQ(s.tap(b), b);

        EXPECT_EQ(s.owlState(), "Yes");
        EXPECT_EQ(s.labelColor(right), s.game->answerColor);
        auto tweens = s.world().tweens().runningOn(b);
        // Both scale tweens are already on the button right after the tap: it grows to twice its
        // size in one second, then returns to normal after returnDelay, while it travels to the
        // target.
        EXPECT_TRUE(hasTween(tweens, Tweens::Kind::Scale, {2, 2}, 1, 0));
        EXPECT_TRUE(hasTween(tweens, Tweens::Kind::Scale, {1, 1}, 1, c.returnDelay));
        EXPECT_TRUE(hasTween(tweens, Tweens::Kind::Move, c.moveTarget, c.moveTime, 0));
        for (int i = 0; i < c.buttons; ++i) {
            // The right button's collider goes off too, so a second tap cannot count the question
            // twice.
            EXPECT_FALSE(s.colliderOn(i)) << i;
            if (i != right) {
                EXPECT_TRUE(hasTween(s.world().tweens().runningOn(s.button(i)), Tweens::Kind::Scale, {0, 0}, 1, 0));
            }
        }
        GameObject* burst = ParticleManager::bursts(s.world()).particle1.get();
        if (c.burstAtPick) {
            ASSERT_NE(burst, nullptr);
            EXPECT_LT(distance(burst->worldPosition(), at), 1e-4f);
        } else {
            EXPECT_EQ(burst, nullptr);
        }
        // sounds() hands out the clips since its last call, so the list is kept for all three
        // counts.
        auto clips = s.sounds();
        EXPECT_EQ(countWithPrefix(clips, "QuestionAudio:audio/positive/positive-"), 1);
        // Together with the line above, this shows that the praise is the sole clip on
        // QuestionAudio.
        EXPECT_EQ(countWithPrefix(clips, "QuestionAudio:"), 1);
        EXPECT_EQ(countWithPrefix(clips, "AudioFx:"), 1);
        // The question counts as solved at the pick itself, not when the end wait is over.
        EXPECT_EQ(ScoreManager::Instance(s.world())->questionNumber, solvedBefore + 1);

        // A press on a shrinking button is not taken.
        int other = (right + 1) % c.buttons;
        s.tap(s.button(other));
        EXPECT_EQ(s.owlState(), "Yes");

        // This step and the 0.2 below close in on the end: with an endWait of 7, nothing is sent
        // at 6.9 seconds and the message is out by 7.1. The tweens have finished by the first of
        // these times.
        s.advance(c.endWait - 0.1);
        EXPECT_EQ(s.sent(Msg::QuestionOver), 0);
        EXPECT_EQ(s.labelColor(right), s.game->answerColor);
        EXPECT_LT(distance(s.button(right)->worldPosition(), c.moveTarget), 1e-4f);
        EXPECT_LT(distance(s.button(right)->scale, {1, 1}), 1e-4f);
        EXPECT_LT(distance(s.button(other)->scale, {0, 0}), 1e-4f);

        s.advance(0.2);
        ASSERT_EQ(s.sent(Msg::QuestionOver), 1);
        for (auto& m : s.world().bus().sentSoFar())
            if (m.type == Msg::QuestionOver) {
                // The message carries the game's adsPoint as a float, the type its receivers have
                // to read.
                EXPECT_EQ(std::get<float>(m.data), s.game->adsPoint);
            }
        // The next question of the family is up, with fresh buttons.
        GameObject* next = s.find("groupObject");
        ASSERT_NE(next, nullptr);
        EXPECT_FALSE(next->children().empty());
        for (auto* child : next->children()) EXPECT_TRUE(child->get<Collider>()->enabled);

        // Longer than a whole end wait, so a timer that repeated would show up as a second
        // message.
        s.advance(c.endWait + 1);
        EXPECT_EQ(s.sent(Msg::QuestionOver), 1);  // nothing more without a new right pick
    }
}

TEST(ChoiceGame, WrongPicksDropTheirButtonAndKeepTheQuestionUp) {
    for (const GameCase& c : kGames) {
        SCOPED_TRACE(c.game);
        ChoiceScene s(c.game, c.level);
        s.advance(0.1);
        const std::string question = s.question();
        const int right = s.rightSlot();
        // wrongSlot() gives -1 when there are too few wrong buttons; a valid second one implies a
        // valid first.
        const int first = s.wrongSlot(0), second = s.wrongSlot(1);
        ASSERT_GE(second, 0);
        // Throws away the clips heard so far, so the counts below start at the tap.
        s.sounds();

        s.tap(s.button(first));
        EXPECT_EQ(s.owlState(), "No");
        auto clips = s.sounds();
        EXPECT_EQ(countWithPrefix(clips, "QuestionAudio:audio/negative/negative-"), c.encouragement ? 1 : 0);
        EXPECT_EQ(countWithPrefix(clips, "AudioFx:"), 1);  // the button's own wrong sound
        EXPECT_FALSE(s.colliderOn(first));
        // Unlike a right pick, a wrong one switches off just its own button; the others still take
        // presses.
        EXPECT_TRUE(s.colliderOn(second));
        EXPECT_TRUE(s.colliderOn(right));
        Vec2 before = s.button(first)->worldPosition();
        s.advance(1.05);
        // The button falls straight down, far below the visible area, and must have arrived within
        // 1.05 seconds.
        EXPECT_FLOAT_EQ(s.button(first)->worldPosition().y, -15.0f);
        EXPECT_FLOAT_EQ(s.button(first)->worldPosition().x, before.x);

        s.tap(s.button(second));
        EXPECT_EQ(countWithPrefix(s.sounds(), "QuestionAudio:audio/negative/negative-"), c.encouragement ? 1 : 0);
        s.advance(1.05);
        EXPECT_FLOAT_EQ(s.button(second)->worldPosition().y, -15.0f);

        // With the two waits above, 7.1 seconds have passed since the first wrong pick, more than
        // the longest endWait of 7, so a wrong pick that started the end would be noticed.
        s.advance(5);
        EXPECT_EQ(s.sent(Msg::QuestionOver), 0);
        EXPECT_EQ(s.question(), question);
        // Wrong picks add nothing to the solved questions.
        EXPECT_EQ(ScoreManager::Instance(s.world())->questionNumber, 0);

        // The right button is still there to be found.
        s.tap(s.button(right));
        EXPECT_EQ(s.owlState(), "Yes");
    }
}

TEST(ChoiceGame, PicksOutsideTheButtonsMoveNothingButARightOneStillEndsTheQuestion) {
    ChoiceScene s("DictionaryGame", 6);
    Vec2 first = s.button(0)->worldPosition();
    // The slots here are 0 to 3, so 7 and -1 name no button. The owl still shakes its head, but
    // nothing may drop.
    s.game->wrongPick(7);
    s.game->wrongPick(-1);
    s.advance(1.1);
    EXPECT_EQ(s.owlState(), "No");
    EXPECT_EQ(s.button(0)->worldPosition(), first);

    // With no button to move, the rest of the right pick must still happen: colliders off,
    // question counted, and the end sent after this game's 4 seconds.
    s.game->correctPick(9);
    EXPECT_EQ(s.owlState(), "Yes");
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(s.colliderOn(i));
    EXPECT_EQ(ScoreManager::Instance(s.world())->questionNumber, 1);
    s.advance(4.1);
    EXPECT_EQ(s.sent(Msg::QuestionOver), 1);
}

TEST(ChoiceGame, EveryQuestionQueuesTheCommonPromptOnly) {
    for (const GameCase& c : kGames) {
        SCOPED_TRACE(c.game);
        ChoiceScene s(c.game, c.level);
        s.setupAt(GameScene::kSomeTicks + 77);
        // Comparing the whole list also rules out any further clip on this source.
        EXPECT_EQ(s.clipsOn("QuestionAudio"), std::vector<std::string>{"audio/questions/tap-the-correct-answer"});
        EXPECT_EQ(QuestionAnswerAudio::in(s.world())->questionPart2, nullptr);
    }
}

// A second setup while a question is up replaces it; two questions never stack.
TEST(ChoiceGame, SettingUpAgainReplacesTheQuestionThatIsUp) {
    ChoiceScene s("Tenses", 14);
    s.setupAt(GameScene::kSomeTicks + 5);
    // No frame runs between the two setups, so the second has to clear away a question that was
    // only just built.
    s.setupAt(GameScene::kSomeTicks + 6);
    s.advance(0.05);
    int groups = 0;
    // Objects already marked destroyed may still be visited, so they are left out of the count.
    s.world().forEachObject([&](GameObject& o) { groups += o.name == "groupObject" && !o.destroyed(); });
    EXPECT_EQ(groups, 1);
    EXPECT_EQ(s.find("groupObject")->children().size(), 4u);
}

// Over many clocks every row is asked, the right answer stands on every slot and the labels are
// always different.
TEST(ChoiceGame, ManyQuestionsAskEveryRowWithTheAnswerOnEverySlot) {
    for (const GameCase& c : kGames) {
        SCOPED_TRACE(c.game);
        ChoiceScene s(c.game, c.level);
        std::set<int> rows, slots;
        const int n = 1500;
        for (int i = 0; i < n; ++i) {
            // The cast comes before the products: 7919 * 10007 is 79,245,433, which would overflow
            // a 32-bit int from i = 28 on. The clocks are fixed, so each run asks the same
            // questions.
            s.setupAt(GameScene::kSomeTicks + int64_t(i) * 7919 * 10007);
            rows.insert(s.game->questionRow);
            int right = s.rightSlot();
            ASSERT_GE(right, 0);
            // The slot found through the buttons' answer numbers must agree with the one the game
            // recorded.
            ASSERT_EQ(right, s.game->answerSlot);
            slots.insert(right);
            std::set<std::string> labels;
            for (int b = 0; b < c.buttons; ++b) labels.insert(s.label(b));
            // A set drops duplicates, so its size falls short if two buttons share a label.
            ASSERT_EQ(labels.size(), size_t(c.buttons));
            // setupAt() runs no frames, so replaced questions would pile up without a short
            // advance now and then.
            if (i % 200 == 0) s.advance(0.02);  // let the replaced questions go
        }
        // As many different rows as the table has, with 0 the lowest and size - 1 the highest,
        // means none was left out.
        EXPECT_EQ(rows.size(), s.game->content().size());
        EXPECT_EQ(*rows.begin(), 0);
        EXPECT_EQ(*rows.rbegin(), int(s.game->content().size()) - 1);
        EXPECT_EQ(slots.size(), size_t(c.buttons));
    }
}

// A game before this one (the science dictionary, say) may have left the panel hidden; the games
// that show it at their end bring it back, the others leave it as it is.
TEST(ChoiceGame, TheGamesThatShowThePanelAtTheirEndBringItBack) {
    struct Case {
        const char* game;
        int level;
        bool shows;
        float endWait;
    } cases[] = {{"ContextClues", 2, true, 7},  {"DictionaryGame", 6, true, 4}, {"PartOfSpeech2", 10, true, 4},
                 {"PartOfSpeech1", 10, false, 4}, {"Tenses", 14, false, 4}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.game);
        ChoiceScene s(c.game, c.level);
        // Hidden by hand to stand for what an earlier game may leave behind.
        s.find("Title_Question")->get<Sprite>()->visible = false;
        s.tap(s.button(s.rightSlot()));
        s.advance(c.endWait + 0.1);
        ASSERT_EQ(s.sent(Msg::QuestionOver), 1);
        // Read after the end message, since the panel comes back at the end of the question.
        EXPECT_EQ(s.panelShown(), c.shows);
    }
}
