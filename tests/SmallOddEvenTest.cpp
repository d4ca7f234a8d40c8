// Small odd or even: how the five numbers are put together, what is asked, where the right one
// stands, and what a right pick leaves on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ScienceMathChoiceScene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Sprite.h"
#include "games/choice/SmallOddEven.h"
#include "games/choice/SmallOddEvenContent.h"
#include "quiz/QuestionManager.h"

using namespace SmallOddEvenContent;

TEST(SmallOddEven, PutsTheAskedNumbersAtTheirPositionsAndMarksTheRightOne) {
    ChoiceScene scene;
    auto* game = scene.game<SmallOddEven>();
    struct Case {
        bool biggest;
        std::array<int, 5> answers;
    };
    for (const Case& c : {Case{false, {1, 0, 0, 0, 0}}, Case{true, {0, 0, 0, 1, 0}}}) {
        // The asked numbers go to the listed positions: 17 to 2, 5 to 0 and 33 to 3. Positions 1
        // and 4 stay free and take the other list's entries of the same index, 44 and 26; 12, 8
        // and 70 go unused.
        game->place({17, 5, 33}, {12, 44, 8, 70, 26}, {2, 0, 3}, c.biggest);
        EXPECT_EQ(game->nonOddEven, (std::array<int, 5>{5, 44, 17, 33, 26}));
        // Of 17, 5 and 33 the smallest is 5, at position 0, and the biggest is 33, at position 3.
        // The even 44 is bigger but does not count, as its parity was not asked for.
        EXPECT_EQ(game->answerArray, c.answers) << (c.biggest ? "biggest" : "smallest");
    }
    // The first flag chooses even, the second smallest. That second flag runs opposite to the last
    // argument of place(), where true means biggest.
    EXPECT_EQ(SmallOddEven::instructionFor(false, true), "Identify the smallest odd number.");
    EXPECT_EQ(SmallOddEven::instructionFor(true, false), "Identify the biggest even number.");
}

TEST(SmallOddEven, EveryQuestionShowsFiveDifferentNumbersWithOneRightAnswer) {
    ChoiceScene scene;
    auto* game = scene.game<SmallOddEven>();
    std::map<std::string, int> asked;  // instruction -> how often
    std::set<int> rightPositions;
    std::set<std::pair<float, float>> rightPlaces;
    const int questions = 4000;
    for (int i = 0; i < questions; ++i) {
        // A different tick count for each round, so the rounds do not repeat one and the same
        // question.
        scene.askOnly(game, GameScene::kSomeTicks + i * 9973);
        const std::string instruction = QuestionManager::instructionLine(scene.s.world())->text;
        asked[instruction]++;
        // What was asked is read from the line the child sees, not from the game's fields, so a
        // wrong instruction is caught as well.
        const bool odd = instruction.find(" odd ") != std::string::npos;
        const bool biggest = instruction.find("biggest") != std::string::npos;
        ASSERT_EQ(scene.correctAnswer(), 1);

        auto buttons = scene.buttons(game);
        ASSERT_EQ(buttons.size(), 5u);
        std::set<int> numbers;
        std::vector<int> ofAskedParity;
        GameObject* right = nullptr;
        for (GameObject* b : buttons) {
            const int n = std::stoi(ChoiceScene::label(b));
            ASSERT_TRUE(n >= kLowest && n <= kHighest) << n;
            numbers.insert(n);
            // The remainder is 1 for odd numbers only as long as they are not negative, so kLowest
            // has to stay at zero or above for this test.
            if ((n % 2 == 1) == odd) ofAskedParity.push_back(n);
            if (ChoiceScene::touch(b)->answerNumber == 1) {
                ASSERT_EQ(right, nullptr) << "one right button";
                right = b;
            } else {
                EXPECT_EQ(ChoiceScene::touch(b)->answerNumber, 0);
            }
        }
        ASSERT_EQ(numbers.size(), 5u);
        // Three numbers fit the question and two do not, so the right one has to be found among
        // three.
        ASSERT_EQ(ofAskedParity.size(), 3u) << instruction;
        ASSERT_NE(right, nullptr);
        const int expected = biggest ? *std::max_element(ofAskedParity.begin(), ofAskedParity.end())
                                     : *std::min_element(ofAskedParity.begin(), ofAskedParity.end());
        ASSERT_EQ(std::stoi(ChoiceScene::label(right)), expected) << instruction;

        // The slot and the place on screen are collected apart: the slot comes from numberBtn, the
        // place from where the button stands.
        const int position = ChoiceScene::touch(right)->numberBtn;
        rightPositions.insert(position);
        const int last = std::stoi(ChoiceScene::label(buttons[4]));
        EXPECT_NE(last % 2 == 1, odd) << "the fifth number always has the other parity";
        rightPlaces.insert({right->worldPosition().x, right->worldPosition().y});
    }
    EXPECT_EQ(asked.size(), 4u);
    // A quarter of 4000 is 1000, and the tolerance allows 880 to 1120. Fair draws spread by about
    // 27, so a miss points to a skewed choice and not to chance.
    for (auto& [instruction, count] : asked)
        EXPECT_NEAR(double(count) / questions, 0.25, 0.03) << instruction << ": odd and even, smallest and biggest alike";
    EXPECT_EQ(rightPositions, (std::set<int>{0, 1, 2, 3})) << "never the fifth button";
    // The layouts spread the slots over the screen, so a child cannot learn a place that is never
    // right, although the fifth slot never is.
    EXPECT_EQ(rightPlaces.size(), 5u) << "but every place on screen";
}

TEST(SmallOddEven, ButtonsStandAtThePlacesOfOneOfSixLayouts) {
    ChoiceScene scene;
    auto* game = scene.game<SmallOddEven>();
    std::set<int> layouts;
    // If the six layouts are equally likely, 300 rounds leave practically no chance that one of
    // them goes unseen.
    for (int i = 0; i < 300; ++i) {
        scene.askOnly(game, GameScene::kSomeTicks + i * 9973);
        layouts.insert(game->ranPlace);
        auto buttons = scene.buttons(game);
        for (size_t slot = 0; slot < buttons.size(); ++slot) {
            // Two steps: the layout drawn gives a place for each slot, and the place picks the
            // coordinates. numberBtn keeps the slot, so picks do not depend on the layout.
            const size_t place = size_t(kLayouts[size_t(game->ranPlace)][slot]);
            EXPECT_FLOAT_EQ(buttons[slot]->worldPosition().x, kXPos[place]);
            EXPECT_FLOAT_EQ(buttons[slot]->worldPosition().y, kYPos[place]);
            EXPECT_EQ(ChoiceScene::touch(buttons[slot])->numberBtn, int(slot));
        }
    }
    EXPECT_EQ(layouts.size(), kLayouts.size());
}

TEST(SmallOddEven, RightPickRaisesThePickedNumberAndLeavesTheOthersLocked) {
    ChoiceScene scene(11);
    auto* game = scene.game<SmallOddEven>();
    scene.ask(game);
    EXPECT_EQ(QuestionManager::titleLine(scene.s.world())->text, "NUMBERS");
    EXPECT_FALSE(scene.panelShown());
    EXPECT_FALSE(QuestionManager::questionLine(scene.s.world())->visible) << "this game has no question line";

    GameObject* right = scene.rightButton(game);
    // Filled in by the listener at the moment of the message; looking at the panel after advance()
    // could not tell which of the two came first.
    bool shownWhenSent = false;
    scene.onQuestionOver([&] { shownWhenSent = scene.panelShown(); });
    scene.s.tap(right);
    // Raised at once by the tap, with the label one order above its button so that the number
    // stays readable on it.
    EXPECT_EQ(right->get<Sprite>()->order, 3);
    EXPECT_EQ(ChoiceScene::labelText(right)->order, 4);
    scene.s.advance(2.5);
    // Empties the record of the right pick's own sounds, so the check after the loop hears only
    // the taps on the locked numbers.
    scene.s.sounds();
    for (GameObject* b : scene.buttons(game)) {
        EXPECT_FALSE(ChoiceScene::pressable(b));
        // The right button is locked too, but it was raised, so the checks on order and scale
        // below do not apply to it.
        if (b == right) continue;
        EXPECT_EQ(b->scale.x, 1.0f) << "still in view";
        EXPECT_LT(b->get<Sprite>()->order, 3);
        EXPECT_LT(ChoiceScene::labelText(b)->order, 4);
        EXPECT_EQ(scene.s.tap(b), nullptr) << "a press finds nothing to take it";
    }
    EXPECT_TRUE(scene.s.sounds().empty()) << "no wrong-pick sounds from the locked numbers";
    EXPECT_NE(scene.s.component<Animator>("CharacterAvatarUI")->state(), "No");
    // Together with the 2.5 seconds before, this is 4.1 seconds after the pick, and the message
    // must have gone out exactly once by then.
    scene.s.advance(1.6);
    ASSERT_EQ(scene.s.sent("QUESTIONOVER"), 1);
    EXPECT_TRUE(shownWhenSent) << "the panel is back before the message";
}
