/*
 * Plays dictionary questions through ChoiceScene and checks that the question text is the
 * definition column of the chosen table row, that the row's word stands on the right button, and
 * that the definition stays up after a right tap until QuestionOver is sent.
 */
#include <gtest/gtest.h>

#include "ChoiceScene.h"
#include "app/Messages.h"
#include "games/choice/DictionaryGame.h"

TEST(DictionaryGame, TheDefinitionIsAskedAndItsWordIsOnTheRightButton) {
    ChoiceScene s("DictionaryGame", 6);
    const auto& table = DictionaryGame::table();
    for (int row : {0, 7, 38}) {
        s.setupRow(row);
        s.advance(0.02);
        EXPECT_EQ(s.question(), table[size_t(row)][1]);
        EXPECT_EQ(s.label(s.rightSlot()), table[size_t(row)][0]);
    }
}

TEST(DictionaryGame, TheDefinitionStaysUpUntilTheQuestionEnds) {
    ChoiceScene s("DictionaryGame", 6);
    s.advance(0.02);
    const std::string definition = s.question();
    s.tap(s.button(s.rightSlot()));
    // The 3.9 s and the later 0.2 s bracket the end of the question: nothing sent yet at 3.9 s
    // after the tap, exactly one message by 4.1 s.
    s.advance(3.9);
    EXPECT_EQ(s.question(), definition);
    EXPECT_EQ(s.sent(Msg::QuestionOver), 0);
    s.advance(0.2);
    EXPECT_EQ(s.sent(Msg::QuestionOver), 1);
}
