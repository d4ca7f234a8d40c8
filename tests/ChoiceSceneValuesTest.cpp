// The scene values of the language games: templates, keys, colours, and that every label the game
// can show fits inside its button and the buttons keep clear of each other and of the owl.
#include <gtest/gtest.h>

#include <algorithm>

#include <cctype>

#include "ChoiceScene.h"
#include "engine/ui/Sprite.h"
#include "games/choice/PartOfSpeech1.h"
#include "scenes/SceneTemplates.h"

namespace {
// About how wide a label is: this font's bold capitals are about two thirds of their height wide,
// other letters about half, spaces a third.
float labelWidth(const std::string& s, float size) {
    float w = 0;
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        w += (std::isupper(c) ? 0.68f : ch == ' ' ? 0.3f : 0.52f) * size;
    }
    return w;
}

struct Built {
    Sprite* sprite;
    Collider* collider;
    NewTouch* touch;
    Text* text;
};
}  // namespace

TEST(ChoiceSceneValues, TemplatesKeysAndLabelsFitTheirButtons) {
    struct Case {
        const char* game;
        const char* currentGame;
        int labelColumn;  // -1: the three part-of-speech names
    } cases[] = {{"ContextClues", "contextclues", 0}, {"DictionaryGame", "dictionarygame", 0},
                 {"PartOfSpeech1", "partsfspeech1", -1}, {"PartOfSpeech2", "partsfspeech2", 0},
                 {"Tenses", "tenses", 1}};
    GameScene s;
    s.startLevel(6);
    for (auto& c : cases) {
        SCOPED_TRACE(c.game);
        ChoiceGame* game = nullptr;
        for (auto& comp : s.find("GameManager")->components())
            if (std::string(comp->typeName()) == c.game) game = dynamic_cast<ChoiceGame*>(comp.get());
        ASSERT_NE(game, nullptr);

        GameObject* button = s.world().instantiate(game->btnPrefab, {0, 0});
        GameObject* label = s.world().instantiate(game->textprefab, {0, 0});
        ASSERT_NE(button, nullptr);
        ASSERT_NE(label, nullptr);
        Built b{button->get<Sprite>(), button->get<Collider>(), button->get<NewTouch>(), label->get<Text>()};
        ASSERT_TRUE(b.sprite && b.collider && b.touch && b.text);
        EXPECT_EQ(b.sprite->image, "images/button");
        EXPECT_EQ(b.collider->shape, Collider::Shape::Box);
        // The touch area is the picture, made a finger high where the picture is lower.
        EXPECT_EQ(b.collider->size, (Vec2{b.sprite->size.x, std::max(b.sprite->size.y, Scenes::kFinger)}));
        EXPECT_EQ(b.touch->currentGame, c.currentGame);
        EXPECT_STREQ(NewTouch::routeFor(b.touch->currentGame), c.game);
        EXPECT_GT(b.text->order, b.sprite->order);
        EXPECT_LT(b.text->order, 5);  // the burst draws over both
        EXPECT_NE(game->answerColor, game->textcolor);
        EXPECT_GT(game->adsPoint, 0.0f);

        std::vector<std::string> labels;
        if (c.labelColumn < 0) {
            for (const char* name : PartOfSpeech1::partsOfSpeech()) labels.push_back(name);
        } else {
            for (auto& row : game->content()) labels.push_back(row[size_t(c.labelColumn)]);
        }
        const Vec2 size = b.sprite->size;
        for (auto& text : labels)
            EXPECT_LE(labelWidth(text, b.text->size), size.x - 0.5f) << text;  // clear of the rounded ends
        EXPECT_LE(b.text->size * 1.2f, size.y * 0.6f);

        // The question is up for this game: its buttons do not touch and keep clear of the owl,
        // and the right one, twice its size at the move target, stays on screen.
        const auto& layout = game->settings().layout;
        for (size_t i = 0; i < layout.size(); ++i) {
            EXPECT_GT(layout[i].x - size.x / 2, -5.7f);
            EXPECT_GT(layout[i].y - size.y / 2, -5.0f);
            EXPECT_LT(layout[i].y + size.y / 2, 2.45f);  // below the panel
            for (size_t j = 0; j < i; ++j) {
                bool apartX = std::abs(layout[i].x - layout[j].x) >= size.x + 0.05f;
                bool apartY = std::abs(layout[i].y - layout[j].y) >= size.y + 0.05f;
                EXPECT_TRUE(apartX || apartY) << i << " and " << j;
            }
        }
        Vec2 target = game->settings().moveTarget;
        EXPECT_GT(target.x - size.x, -5.7f);
        EXPECT_LT(target.x + size.x, 8.89f);
        EXPECT_GT(target.y - size.y, -5.0f);

        s.world().destroy(button);
        s.world().destroy(label);
    }
}
