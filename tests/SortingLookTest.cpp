// How the sorting games read on screen: every label they can show fits inside its item, and every
// instruction fits on its line.
#if __has_include(<SDL.h>)

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SortingTestScene.h"
#include "TextMeasure.h"
#include "engine/sdl/SdlTextCache.h"
#include "games/sorting/AnimalGroup.h"
#include "games/sorting/AnimalGroupContent.h"
#include "games/sorting/Factors.h"
#include "games/sorting/FoodGroup.h"
#include "games/sorting/FoodGroupContent.h"
#include "games/sorting/InDecrease.h"
#include "games/sorting/OddEven.h"
#include "games/sorting/Vocabulary.h"
#include "games/sorting/VocabularyContent.h"
#include "quiz/QuestionManager.h"

namespace {
// Room for a label on an item as the scene makes it: clear of a button's rounded ends, or of a
// circle's rim.
Vec2 roomOn(GameObject* item) {
    const Sprite* picture = item->get<Sprite>();
    // The two factors keep the corners of the label's box inside a round picture: 0.78 squared
    // plus 0.6 squared is about 0.97, just under 1. Larger factors would let the corners cross the
    // rim.
    if (item->get<Collider>()->shape == Collider::Shape::Circle)
        return {picture->size.x * 0.78f, picture->size.y * 0.6f};
    return {picture->size.x - 0.5f, picture->size.y * 0.75f};
}

// Both ends are included: numbers(5, 89) runs from "5" to "89". It is empty when a is greater than
// b.
std::vector<std::string> numbers(int a, int b) {
    std::vector<std::string> out;
    for (int n = a; n <= b; ++n) out.push_back(std::to_string(n));
    return out;
}

// Measures each text in the style of the label given, without writing it there, so one item can
// stand in for every label its game may show. A failed assertion leaves only this helper; the
// calling test goes on.
void expectFits(TextMeasure& measure, const std::vector<std::string>& labels, GameObject* item, GameObject* label) {
    ASSERT_TRUE(item && label);
    const Vec2 room = roomOn(item);
    for (const std::string& text : labels) {
        Vec2 size = measure.size(text, *label->get<Text>());
        EXPECT_LE(size.x, room.x) << '"' << text << "\" is too wide";
        EXPECT_LE(size.y, room.y) << '"' << text << "\" is too tall";
    }
}
}  // namespace

TEST(SortingLook, EveryLabelAGameCanShowFitsInsideItsItem) {
    TextMeasure measure;
    ASSERT_TRUE(measure.ready());
    SortingScene sc;

    std::vector<std::string> animals, foods, words;
    for (auto& r : kAnimalRows) animals.push_back(r.name);
    for (auto& r : kFoodRows) foods.push_back(r.name);
    // Only columns 1 to 3 are taken as labels; column 0 is left out.
    for (auto& r : kVocabularyRows)
        for (int c = 1; c <= 3; ++c) words.push_back(r[size_t(c)]);
    struct Case {
        SortingGame* game;
        std::vector<std::string> labels;
    } cases[] = {
        {sc.game<AnimalGroup>(), animals},    {sc.game<FoodGroup>(), foods},
        {sc.game<Vocabulary>(), words},       {sc.game<OddEven>(), numbers(5, 89)},
        {sc.game<Factors>(), numbers(1, 49)}, {sc.game<InDecrease>(), numbers(0, 99)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.game->typeName());
        // The items exist only once a question is up, so this must come before btn(0) is measured.
        ASSERT_TRUE(sc.setUp(c.game));
        expectFits(measure, c.labels, c.game->btn(0), c.game->btnText(0));
    }
    // Factors also shows a number on its question picture, which the loop above does not measure.
    // Only the width is checked, against 70 percent of the picture.
    auto* factors = sc.game<Factors>();
    ASSERT_TRUE(sc.setUp(factors));
    const Vec2 room = factors->quesImage->get<Sprite>()->size * 0.7f;
    for (const std::string& n : numbers(20, 49))
        EXPECT_LE(measure.size(n, *factors->quesImagetext->get<Text>()).x, room.x);
}

TEST(SortingLook, EveryInstructionFitsOnOneLineAcrossThePanel) {
    TextMeasure measure;
    ASSERT_TRUE(measure.ready());
    SortingScene sc;
    // Taken from the live scene, so the texts are measured in the style the instruction line
    // really has.
    const Text& line = *QuestionManager::instructionLine(sc.s.world());
    // Leaves 14.4 units for the text.
    const float panelWidth = 15.2f, margin = 0.8f;
    // Apart from the Vocabulary line, which is read from the game, these are copies: a change of
    // wording in a game must be repeated here, or the old text is measured.
    std::vector<std::string> instructions = {sc.game<Vocabulary>()->OnQuestionText,
                                             "Identify three odd numbers.",
                                             "Identify three even numbers.",
                                             "Tap the factors of the number shown.",
                                             "Arrange the numbers in increasing order.",
                                             "Arrange the numbers in decreasing order."};
    for (const char* g : {"amphibians", "mammals", "birds", "fish", "insects", "reptiles"})
        instructions.push_back(std::string("Tap the animals that are ") + g + ".");
    for (const char* g : {"Fruit", "Vegetable", "Grain", "Protein", "Dairy"})
        instructions.push_back(std::string("Tap the foods that belong to the ") + g + " group.");
    for (const std::string& text : instructions) EXPECT_LE(measure.size(text, line).x, panelWidth - margin) << text;
}

#endif
