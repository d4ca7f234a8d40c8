#include <gtest/gtest.h>

#include <set>

#include "ChoiceScene.h"
#include "app/Messages.h"
#include "games/choice/PartOfSpeech1.h"
#include "games/choice/PartOfSpeech2.h"

TEST(PartOfSpeech1, TheRowsPartOfSpeechIsOnTheFirstButtonAndTheOthersFollowInOrder) {
    struct Case {
        const char* partOfSpeech;
        const char* labels[3];
        int answers[3];
    } cases[] = {{"Conjunction", {"Conjunction", "Preposition", "Pronoun"}, {0, 1, 2}},
                 {"Preposition", {"Preposition", "Conjunction", "Pronoun"}, {1, 0, 2}},
                 {"Pronoun", {"Pronoun", "Preposition", "Conjunction"}, {2, 1, 0}}};
    ChoiceScene s("PartOfSpeech1", 10);
    const auto& table = PartOfSpeech1::table();
    for (int row = 0; row < int(table.size()); ++row) {
        SCOPED_TRACE(row);
        s.setupRow(row);
        const Case* c = nullptr;
        for (auto& k : cases)
            if (table[size_t(row)][3] == k.partOfSpeech) c = &k;
        ASSERT_NE(c, nullptr);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(s.label(slot), c->labels[slot]);
            EXPECT_EQ(s.button(slot)->get<NewTouch>()->answerNumber, c->answers[slot]);
            EXPECT_EQ(s.button(slot)->get<NewTouch>()->numberBtn, slot);
        }
        EXPECT_EQ(s.correctAnswer(), c->answers[0]);
        EXPECT_EQ(s.rightSlot(), 0);
    }
}

TEST(PartOfSpeech1, TheWordStandsInCapitalsEvenAtTheStartOfTheSentence) {
    ChoiceScene s("PartOfSpeech1", 10);
    s.setupRow(10);
    s.advance(0.02);
    EXPECT_EQ(s.question(), "OUR family goes to church together every Sunday.");
    s.setupRow(0);
    s.advance(0.02);
    EXPECT_EQ(s.question(), "The children ran AND played in the park.");
}

TEST(PartOfSpeech1, SecondAndThirdButtonsAreWrongAndTheFirstWaitsUntilPressed) {
    ChoiceScene s("PartOfSpeech1", 10);
    s.tap(s.button(1));
    s.tap(s.button(2));
    s.advance(1.1);
    EXPECT_FLOAT_EQ(s.button(1)->worldPosition().y, -15.0f);
    EXPECT_FLOAT_EQ(s.button(2)->worldPosition().y, -15.0f);
    EXPECT_TRUE(s.colliderOn(0));
    EXPECT_EQ(s.sent(Msg::QuestionOver), 0);
    s.tap(s.button(0));
    EXPECT_EQ(s.owlState(), "Yes");
}

TEST(PartOfSpeech1, TheInstructionWrapsDuringTheQuestionOnlyAndFitsThePanel) {
    ChoiceScene s("PartOfSpeech1", 10);
    Text* instruction = QuestionManager::instructionText.get();
    EXPECT_EQ(s.instruction(), "Identify if the word in capital letters in a Pronoun, Preposition, or Conjuction.");
    EXPECT_TRUE(instruction->wrap);
    EXPECT_LT(instruction->size, 0.42f);  // one line at a smaller size rather than two over the title
    bool wrapAtMessage = false;
    s.world().bus().add(Msg::QuestionOver, {&s, &wrapAtMessage, [&](const Value&) { wrapAtMessage = instruction->wrap; }});
    s.tap(s.button(0));
    s.advance(4.1);
    ASSERT_EQ(s.sent(Msg::QuestionOver), 1);
    EXPECT_TRUE(wrapAtMessage);  // switched off after the message
    // The next question of the family starts from the line's own settings, or wraps again.
    bool again = bool(s.gameOnManager("PartOfSpeech1")->groupObject);
    EXPECT_EQ(instruction->wrap, again);
    if (!again) {
        EXPECT_FLOAT_EQ(instruction->size, 0.42f);
    }
}

TEST(PartOfSpeech2, TheGapCountsEveryCharacterOfTheWordSpacesIncluded) {
    ChoiceScene s("PartOfSpeech2", 10);
    s.setupRow(17);  // "Oh well"
    s.advance(0.02);
    EXPECT_EQ(s.question(), "_______, we will play outside another day.");
    s.setupRow(0);
    s.advance(0.02);
    EXPECT_EQ(s.question(), "The elephant's ears are ______.");
}

TEST(PartOfSpeech2, TheCompletedSentenceShowsAtThePickWhileTheButtonsStillMove) {
    ChoiceScene s("PartOfSpeech2", 10);
    s.setupRow(15);  // "Oops"
    s.advance(0.02);
    EXPECT_EQ(s.question(), "____! She spilled the milk.");
    s.tap(s.button(s.wrongSlot()));
    s.advance(0.5);
    EXPECT_EQ(s.question(), "____! She spilled the milk.");
    GameObject* right = s.button(s.rightSlot());
    s.tap(right);
    s.advance(0.05);
    EXPECT_EQ(s.question(), "Oops! She spilled the milk.");
    EXPECT_FALSE(s.world().tweens().runningOn(right).empty());
}

TEST(PartOfSpeech2, FourDifferentWordsOneOfThemTheQuestionsWord) {
    ChoiceScene s("PartOfSpeech2", 10);
    const auto& table = PartOfSpeech2::table();
    for (int i = 0; i < 300; ++i) {
        s.setupAt(GameScene::kSomeTicks + int64_t(i) * 99991);
        std::set<std::string> words;
        int matches = 0;
        for (int slot = 0; slot < 4; ++slot) {
            words.insert(s.label(slot));
            matches += s.label(slot) == table[size_t(s.game->questionRow)][0];
        }
        ASSERT_EQ(words.size(), 4u);
        ASSERT_EQ(matches, 1);
        ASSERT_EQ(s.label(s.rightSlot()), table[size_t(s.game->questionRow)][0]);
    }
}
