#include <gtest/gtest.h>

#include "ChoiceScene.h"
#include "app/Messages.h"
#include "games/choice/ContextClues.h"
#include "quiz/ParticleManager.h"
#include "scenes/Look.h"

namespace {
std::string completed(int row) {
    const auto& t = ContextClues::table();
    return t[size_t(row)][1] + t[size_t(row)][0] + t[size_t(row)][2];
}
}  // namespace

TEST(ContextClues, TheGapHasOneUnderscoreForEachLetterOfTheAnswer) {
    ChoiceScene s("ContextClues", 2);
    const auto& t = ContextClues::table();
    for (int row = 0; row < int(t.size()); ++row) {
        SCOPED_TRACE(t[size_t(row)][0]);
        s.setupRow(row);
        s.advance(0.02);
        const auto& r = t[size_t(row)];
        const std::string q = s.question();
        EXPECT_EQ(q, r[1] + std::string(r[0].size(), '_') + r[2]);
        EXPECT_EQ(std::count(q.begin(), q.end(), '_'), long(r[0].size()));
        EXPECT_EQ(s.label(s.rightSlot()), r[0]);
    }
}

TEST(ContextClues, AFullStopAfterTheGapFollowsTheUnderscores) {
    ChoiceScene s("ContextClues", 2);
    s.setupRow(14);  // "tranquil"
    s.advance(0.02);
    EXPECT_TRUE(s.question().ends_with(" ________."));
}

TEST(ContextClues, TheCompletedSentenceAndTheBurstComeThreeSecondsAfterTheRightPick) {
    ChoiceScene s("ContextClues", 2);
    s.advance(0.1);
    const std::string gapped = s.question();
    const int row = s.game->questionRow;

    s.tap(s.button(s.wrongSlot()));
    s.advance(1.0);
    EXPECT_EQ(s.question(), gapped);

    ParticleManager::bursts(s.world()).particle1 = nullptr;
    s.tap(s.button(s.rightSlot()));
    s.advance(2.9);
    EXPECT_EQ(s.question(), gapped);
    EXPECT_EQ(ParticleManager::bursts(s.world()).particle1.get(), nullptr);

    s.advance(0.15);
    EXPECT_EQ(s.question(), completed(row));
    ASSERT_NE(ParticleManager::bursts(s.world()).particle1.get(), nullptr);
    EXPECT_LT(distance(ParticleManager::bursts(s.world()).particle1->worldPosition(), {1.75f, -1.63f}), 1e-3f);

    s.advance(3.8);  // 6.85 s: the sentence is still up, the question too
    EXPECT_EQ(s.question(), completed(row));
    EXPECT_EQ(s.sent(Msg::QuestionOver), 0);
    s.advance(0.2);
    EXPECT_EQ(s.sent(Msg::QuestionOver), 1);
    EXPECT_TRUE(s.panelShown());
}

// The longest sentence takes two smaller lines in a panel (and board) grown to hold them; the next
// question gets the line's own size and the panel its own height back.
TEST(ContextClues, ALongSentenceFitsThePanelAndTheLineIsSetBackAfterwards) {
    ChoiceScene s("ContextClues", 2);
    Text* line = QuestionManager::questionLine(s.world());
    Sprite* panel = s.find("Title_Question")->get<Sprite>();
    Sprite* board = s.find("QuestionBoard")->get<Sprite>();
    const float own = Look::kQuestionSize, panelHeight = panel->size.y, boardHeight = board->size.y;
    const float titleY = QuestionManager::titleLine(s.world())->gameObject()->worldPosition().y;
    s.setupRow(14);  // "tranquil", the longest
    EXPECT_LT(line->size, own);
    EXPECT_TRUE(line->wrap);
    EXPECT_GT(panel->size.y, panelHeight + line->size);
    EXPECT_GT(board->size.y, boardHeight + line->size);
    EXPECT_FLOAT_EQ(QuestionManager::titleLine(s.world())->gameObject()->worldPosition().y, titleY) << "the title stays put";
    EXPECT_EQ(line->gameObject()->worldPosition(), panel->gameObject()->worldPosition());
    s.setupRow(27);  // "remorse", short
    EXPECT_FLOAT_EQ(line->size, own);
    EXPECT_FALSE(line->wrap);
    EXPECT_FLOAT_EQ(panel->size.y, panelHeight);
    EXPECT_FLOAT_EQ(board->size.y, boardHeight);
    s.setupRow(14);
    s.tap(s.button(s.rightSlot()));
    s.advance(7.1);
    ASSERT_EQ(s.sent(Msg::QuestionOver), 1);
    // The next question's line is sized for its own sentence, not left from the long one: the
    // same as when that row follows a short sentence.
    const int next = s.game->questionRow;
    const float size = line->size;
    const bool wrap = line->wrap;
    s.setupRow(27);
    s.setupRow(next);
    EXPECT_FLOAT_EQ(line->size, size) << "row " << next;
    EXPECT_EQ(line->wrap, wrap) << "row " << next;
}
