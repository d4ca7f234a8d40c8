// The science dictionary: its definitions, the hidden panel and the wrapping definition while a
// question is up, and how both are set back for the next game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "ScienceMathChoiceScene.h"
#include "games/choice/ScienceDictionary.h"
#include "quiz/QuestionManager.h"

namespace {
// Column 0 holds the term shown on a button, column 1 the definition shown as the instruction.
const ContentTable& terms() { return ScienceDictionary::table(); }

std::string lower(std::string s) {
    // tolower is undefined for negative values other than EOF, which a plain char can hold for
    // bytes above 127, hence the cast.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

Text& instruction(World& world) { return *QuestionManager::instructionLine(world); }
bool questionLineShown(World& world) { return QuestionManager::questionLine(world)->visible; }
}  // namespace

TEST(ScienceDictionaryContent, FiftySixTermsInOrderEachWithItsOwnDefinition) {
    ASSERT_EQ(terms().size(), 56u);
    std::set<std::string> definitions;
    for (size_t i = 0; i < terms().size(); ++i) {
        const auto& row = terms()[i];
        // Asserted, not just expected, because row[1] is read right after; the empty check below
        // guards d[0] and d.back() in the same way.
        ASSERT_EQ(row.size(), 2u) << i;
        if (i > 0) {
            // Strictly less, ignoring case, so a repeated term fails here as well as a misplaced
            // one.
            EXPECT_LT(lower(terms()[i - 1][0]), lower(row[0])) << "the terms run from A to F";
        }
        const std::string& d = row[1];
        definitions.insert(d);
        ASSERT_FALSE(d.empty()) << row[0];
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(d[0])) && d.back() == '.') << row[0] << ": " << d;
        // Searches for the letters anywhere, so a longer word built on the term counts too:
        // "absorbing" would give away "Absorb".
        EXPECT_EQ(lower(d).find(lower(row[0])), std::string::npos) << row[0] << ": the definition gives the term away";
    }
    // The set drops repeats, so 56 entries mean that no two terms share a definition.
    EXPECT_EQ(definitions.size(), 56u);

    EXPECT_EQ(terms()[0][0], "Absorb");
    EXPECT_EQ(terms()[0][1], "To take something up or in.");
    EXPECT_EQ(terms()[5][0], "Arid");
    // Arid is very dry, hot or cold; the scale is named Celsius now.
    EXPECT_EQ(terms()[5][1], "A place that is ___ is very dry: little rain falls there and few plants grow.");
    EXPECT_EQ(terms()[19][0], "Celsius");
    EXPECT_EQ(terms()[10][0], "Balance");
    EXPECT_EQ(terms()[10][1], "A tool that we use to find the mass of an object.");
    EXPECT_EQ(terms()[55][0], "Fault");
}

TEST(ScienceDictionary, QuestionHidesThePanelAndWrapsTheDefinitionUntilItEnds) {
    ChoiceScene scene(9);  // the periodic table comes next
    auto* game = scene.game<ScienceDictionary>();
    // Taken before the question moves the line, to check both that it is lowered and that it
    // returns to this height.
    const float instructionY = instruction(scene.s.world()).gameObject()->worldPosition().y;
    ASSERT_TRUE(scene.panelShown());
    // A colour chosen to stand out, so that the check after asking can tell whether any label has
    // already taken it.
    game->textcolor = Color{200, 0, 200, 255};

    // Also empties the recorded sounds and messages, so the count of QUESTIONOVER below starts
    // from zero.
    scene.ask(game);
    EXPECT_FALSE(scene.panelShown());
    EXPECT_FALSE(questionLineShown(scene.s.world()));
    EXPECT_TRUE(instruction(scene.s.world()).wrap);
    EXPECT_TRUE(instruction(scene.s.world()).visible) << "the definition stays in view";
    EXPECT_EQ(instruction(scene.s.world()).text, terms()[size_t(game->questionRow)][1]);
    EXPECT_EQ(QuestionManager::titleLine(scene.s.world())->text, "SCIENCE DICTIONARY");
    EXPECT_LT(instruction(scene.s.world()).gameObject()->worldPosition().y, instructionY) << "lowered into the panel's room";
    for (GameObject* b : scene.buttons(game)) EXPECT_NE(ChoiceScene::labelText(b)->color, game->textcolor);

    bool hiddenWhenSent = false;
    // Samples the panel while the message is being delivered. It must be registered before the
    // tap, and a look after the advance would come too late, with the panel shown again.
    scene.onQuestionOver([&] { hiddenWhenSent = !scene.panelShown(); });
    scene.s.tap(scene.rightButton(game));
    // Together with the 0.2 s below, this brackets the end of the question between 3.9 and 4.1 s
    // after the right answer.
    scene.s.advance(3.9);
    EXPECT_FALSE(scene.panelShown()) << "hidden until the end of the question";
    EXPECT_TRUE(instruction(scene.s.world()).wrap);
    scene.s.advance(0.2);
    ASSERT_EQ(scene.s.sent("QUESTIONOVER"), 1);
    EXPECT_TRUE(hiddenWhenSent) << "the panel comes back after the message";

    // The next game has its panel and a one-line instruction in its usual place.
    EXPECT_EQ(QuestionManager::titleLine(scene.s.world())->text, "PERIODIC TABLE");
    EXPECT_TRUE(scene.panelShown());
    EXPECT_TRUE(questionLineShown(scene.s.world()));
    EXPECT_FALSE(instruction(scene.s.world()).wrap);
    EXPECT_FLOAT_EQ(instruction(scene.s.world()).gameObject()->worldPosition().y, instructionY);
}

TEST(ScienceDictionary, EveryTermCanBeAskedAndItsButtonStandsInEverySlot) {
    ChoiceScene scene;
    auto* game = scene.game<ScienceDictionary>();
    std::set<int> asked, slots;
    for (int i = 0; i < 2000; ++i) {
        // Moves the fixed clock on by 9973 ticks each round to vary the question. With 2000 rounds
        // for 56 rows, an even spread asks each row about 36 times, so a row that cannot come up
        // shows as a gap in the set.
        scene.askOnly(game, GameScene::kSomeTicks + i * 9973);
        const int row = game->questionRow;
        // Checked before the row is used as an index into the table.
        ASSERT_TRUE(row >= 0 && row < 56);
        asked.insert(row);
        ASSERT_EQ(instruction(scene.s.world()).text, terms()[size_t(row)][1]);
        std::set<std::string> labels;
        int showingTheTerm = 0;
        for (GameObject* b : scene.buttons(game)) {
            labels.insert(ChoiceScene::label(b));
            if (ChoiceScene::label(b) == terms()[size_t(row)][0]) {
                ++showingTheTerm;
                // Ties the label to the scoring: the button that shows the term must carry the
                // number that counts as correct.
                EXPECT_EQ(ChoiceScene::touch(b)->answerNumber, scene.correctAnswer());
            }
        }
        // Four different labels rule out a missing button and a repeated wrong choice; the next
        // check rules out a question without its right answer.
        ASSERT_EQ(labels.size(), 4u);
        ASSERT_EQ(showingTheTerm, 1);
        slots.insert(scene.correctAnswer());
    }
    EXPECT_EQ(asked.size(), 56u) << "Fault, the last row, too";
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3}));
}

TEST(ScienceDictionary, EachWrongPickPlaysOneEncouragement) {
    ChoiceScene scene;
    auto* game = scene.game<ScienceDictionary>();
    scene.ask(game);
    int wrongs = 0;
    for (GameObject* b : scene.buttons(game)) {
        // Passes over the right button, since tapping it would end the question before the other
        // wrong picks are made.
        if (ChoiceScene::touch(b)->answerNumber == scene.correctAnswer()) continue;
        scene.s.tap(b);
        ++wrongs;
        int clips = 0;
        // The count starts anew for each pick, which relies on sounds() handing over only what
        // played since it was last called. Clips are told apart by the prefix alone, so whichever
        // encouragement is picked counts.
        for (auto& sound : scene.s.sounds())
            if (sound.rfind("QuestionAudio:audio/negative/", 0) == 0) ++clips;
        EXPECT_EQ(clips, 1) << "after wrong pick " << wrongs;
    }
    // Four buttons less the right one; without this the loop could pass having tapped nothing.
    EXPECT_EQ(wrongs, 3);
    EXPECT_FALSE(scene.panelShown()) << "the question is still up";
}
