/*
 * Sets up questions of two word games on a headless scene, by clock or by table row, then reads
 * the labels, the sentence line and the buttons as a player would see them. One game asks which
 * part of speech a word in capitals is; the other asks which word fills a gap. Tests over many
 * clocks look at how labels are dealt out, and tests on fixed rows compare whole sentences. After
 * a row is set up, a short advance comes before its sentence is read.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

#include "ChoiceScene.h"
#include "app/Messages.h"
#include "games/choice/PartOfSpeech1.h"
#include "games/choice/PartOfSpeech2.h"

TEST(PartOfSpeech1, EveryQuestionShufflesTheThreeLabelsAndTheirAnswerNumbersFollowThem) {
    ChoiceScene s("PartOfSpeech1", 10);
    const auto& table = PartOfSpeech1::table();
    // Right slots seen for each part of speech, and the label orders seen.
    std::map<std::string, std::set<int>> rightSlots;
    // Three labels can stand in 3 x 2 x 1 = 6 orders, and all of them have to turn up over the 600
    // clocks. A shuffle that only rotated the labels would give three.
    std::set<std::string> orders;
    for (int64_t k = 0; k < 600; ++k) {
        s.setupAt(GameScene::kSomeTicks + k * 7919);
        const std::string asked = table[size_t(s.game->questionRow)][3];
        SCOPED_TRACE(asked);
        std::set<std::string> labels;
        for (int slot = 0; slot < 3; ++slot) {
            labels.insert(s.label(slot));
            // The two numbers follow different things: the answer number moves with the label in
            // the shuffle, while the button number stays with the slot.
            EXPECT_EQ(s.button(slot)->get<NewTouch>()->answerNumber, PartOfSpeech1::answerNumberOf(s.label(slot)));
            EXPECT_EQ(s.button(slot)->get<NewTouch>()->numberBtn, slot);
        }
        EXPECT_EQ(labels.size(), 3u) << "each part of speech once";
        EXPECT_EQ(s.correctAnswer(), PartOfSpeech1::answerNumberOf(asked));
        // The slot is checked before it is used, since a negative one would mean that no button is
        // right.
        ASSERT_GE(s.rightSlot(), 0);
        EXPECT_EQ(s.label(s.rightSlot()), asked);
        rightSlots[asked].insert(s.rightSlot());
        orders.insert(s.label(0) + s.label(1) + s.label(2));
    }
    // Where the right answer stands tells nothing: every part of speech is right on every button.
    for (const char* name : PartOfSpeech1::partsOfSpeech())
        EXPECT_EQ(rightSlots[name], (std::set<int>{0, 1, 2})) << name;
    EXPECT_EQ(orders.size(), 6u);
}

TEST(PartOfSpeech1, TheWordStandsInCapitalsEvenAtTheStartOfTheSentence) {
    ChoiceScene s("PartOfSpeech1", 10);
    // Row 10 has the asked word at the start of its sentence and row 0 has it in the middle; both
    // must come out fully in capitals.
    s.setupRow(10);
    s.advance(0.02);
    EXPECT_EQ(s.question(), "OUR family goes to church together every Sunday.");
    s.setupRow(0);
    s.advance(0.02);
    EXPECT_EQ(s.question(), "The children ran AND played in the park.");
}

TEST(PartOfSpeech1, TheTwoWrongButtonsFallAndTheRightOneWaitsUntilPressed) {
    ChoiceScene s("PartOfSpeech1", 10);
    const int right = s.rightSlot(), wrong1 = s.wrongSlot(0), wrong2 = s.wrongSlot(1);
    // All three slots must be found before any button is looked up by them, so a failed search
    // stops the test here.
    ASSERT_TRUE(right >= 0 && wrong1 >= 0 && wrong2 >= 0);
    s.tap(s.button(wrong1));
    s.tap(s.button(wrong2));
    s.advance(1.1);
    EXPECT_FLOAT_EQ(s.button(wrong1)->worldPosition().y, -15.0f);
    EXPECT_FLOAT_EQ(s.button(wrong2)->worldPosition().y, -15.0f);
    // Even with both wrong answers gone, the last button has to be pressed: it still takes touches
    // and the question is not over.
    EXPECT_TRUE(s.colliderOn(right));
    EXPECT_EQ(s.sent(Msg::QuestionOver), 0);
    s.tap(s.button(right));
    EXPECT_EQ(s.owlState(), "Yes");
}

TEST(PartOfSpeech1, TheInstructionWrapsDuringTheQuestionOnlyAndFitsThePanel) {
    ChoiceScene s("PartOfSpeech1", 10);
    Text* instruction = QuestionManager::instructionLine(s.world());
    EXPECT_EQ(s.instruction(), "Is the word in capitals a pronoun, a preposition or a conjunction?");
    EXPECT_TRUE(instruction->wrap);
    bool wrapAtMessage = false;
    // The handler notes the wrap setting while the message is being delivered. Reading it after
    // the advance would show only the later state, when the setting may already have been switched
    // off.
    s.world().bus().add(Msg::QuestionOver, {&s, &wrapAtMessage, [&](const Value&) { wrapAtMessage = instruction->wrap; }});
    s.tap(s.button(s.rightSlot()));
    s.advance(4.1);
    ASSERT_EQ(s.sent(Msg::QuestionOver), 1);
    EXPECT_TRUE(wrapAtMessage);  // switched off after the message
    // The next question of the family starts from the line's own settings, or wraps again.
    bool again = bool(s.gameOnManager("PartOfSpeech1")->groupObject);
    // What comes next depends on the draw. If this game is up again, its group object is set and
    // the line wraps; if not, the line must be back to no wrapping and its size of 0.42.
    EXPECT_EQ(instruction->wrap, again);
    if (!again) {
        EXPECT_FLOAT_EQ(instruction->size, 0.42f);
    }
}

TEST(PartOfSpeech2, TheGapCountsEveryCharacterOfTheWordSpacesIncluded) {
    ChoiceScene s("PartOfSpeech2", 10);
    // "Oh well" gives seven underscores, six for the letters and one for the space; "floppy" gives
    // six.
    s.setupRow(17);  // "Oh well"
    s.advance(0.02);
    EXPECT_EQ(s.question(), "I missed the ball. _______! I will try again.");
    s.setupRow(0);
    s.advance(0.02);
    EXPECT_EQ(s.question(), "The elephant has big, ______ ears.");
}

TEST(PartOfSpeech2, TheCompletedSentenceShowsAtThePickWhileTheButtonsStillMove) {
    ChoiceScene s("PartOfSpeech2", 10);
    s.setupRow(15);  // "Oops"
    s.advance(0.02);
    EXPECT_EQ(s.question(), "____! She spilled the milk.");
    // A wrong pick comes first to show that the gap stays: only the right word completes the
    // sentence.
    s.tap(s.button(s.wrongSlot()));
    s.advance(0.5);
    EXPECT_EQ(s.question(), "____! She spilled the milk.");
    GameObject* right = s.button(s.rightSlot());
    s.tap(right);
    s.advance(0.05);
    EXPECT_EQ(s.question(), "Oops! She spilled the milk.");
    // A tween still running on the picked button proves that the sentence did not wait for the
    // movement to end.
    EXPECT_FALSE(s.world().tweens().runningOn(right).empty());
}

TEST(PartOfSpeech2, FourDifferentWordsOneOfThemTheQuestionsWord) {
    ChoiceScene s("PartOfSpeech2", 10);
    const auto& table = PartOfSpeech2::table();
    // The labels show a word that starts its sentence without its capital.
    auto shown = [](std::string word) {
        word[0] = char(std::tolower(static_cast<unsigned char>(word[0])));
        return word;
    };
    for (int i = 0; i < 300; ++i) {
        s.setupAt(GameScene::kSomeTicks + int64_t(i) * 99991);
        std::set<std::string> words;
        int matches = 0;
        const std::string asked = shown(table[size_t(s.game->questionRow)][0]);
        for (int slot = 0; slot < 4; ++slot) {
            words.insert(s.label(slot));
            matches += s.label(slot) == asked;
        }
        // Four different labels with exactly one match mean that the three others all differ from
        // the right word, so no second button repeats it.
        ASSERT_EQ(words.size(), 4u);
        ASSERT_EQ(matches, 1);
        ASSERT_EQ(s.label(s.rightSlot()), asked);
    }
}

TEST(PartOfSpeech2, AWordKeepsItsCapitalOnlyInTheSentenceItStarts) {
    ChoiceScene s("PartOfSpeech2", 10);
    for (int i = 0; i < 300; ++i) {
        s.setupAt(GameScene::kSomeTicks + int64_t(i) * 7919);
        for (int slot = 0; slot < 4; ++slot) {
            const std::string label = s.label(slot);
            // An empty label has no first letter to judge, so the test stops here before looking
            // at it.
            ASSERT_FALSE(label.empty());
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(label[0]))) << label;
        }
    }
    // The label reads "our" like every other button, but the completed sentence takes the word
    // with its capital, as it stands at the start.
    s.setupRow(27);  // "Our"
    s.tap(s.button(s.rightSlot()));
    s.advance(0.05);
    EXPECT_EQ(s.question(), "Our family goes to church together every Sunday.");
}
