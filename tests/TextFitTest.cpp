// Every text a child reads stays inside its place on screens of 640 x 360, 1280 x 720 and
// 1920 x 1080, measured with the game's own font as the window draws it: the tiles of the level
// screen, the lines of the question board, and the labels on answer buttons, circles and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "GameScene.h"
#include "TextMeasure.h"
#include "engine/core/Clock.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "games/choice/ChoiceGame.h"
#include "quiz/GameRegistry.h"
#include "quiz/QuestionManager.h"
#include "quiz/QuizGame.h"

namespace {
// Pixels per world unit on each screen: the picture is 10 units tall.
constexpr float kScreens[] = {36, 72, 108};

struct Box {
    float left, right, bottom, top;
    bool inside(const Box& o) const { return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top; }
    bool overlaps(const Box& o) const { return bottom < o.top && o.bottom < top; }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "[" << b.left << ", " << b.right << "] x [" << b.bottom << ", " << b.top << "]";
}

// Where a text's letters stand: as wide as the window draws it; as tall as its lines, the first
// and last counted by their letters rather than the font's line gap.
Box inkOf(TextMeasure& m, const Text& t, float ppu) {
    const Vec2 drawn = m.drawn(t, ppu);
    const float oneLine = m.size("Ag", t.size, t.bold, 0, ppu).y;
    const int lines = std::max(1, int(std::lround(drawn.y / oneLine)));
    const GameObject* o = t.gameObject();
    const Vec2 at = o->worldPosition(), scale = o->worldScale();
    const float w = drawn.x * std::abs(scale.x);
    const float h = (float(lines - 1) * oneLine + t.size) * std::abs(scale.y);
    const float left = t.align == Text::Align::Center ? at.x - w / 2 : at.x;
    return {left, left + w, at.y - h / 2, at.y + h / 2};
}

// A picture's light face, where text may stand: clear of its rim and its rounded corners. Its
// share of the picture's width, and of its height from the top and from the bottom edge.
Box faceOf(const GameObject& o) {
    const Sprite& s = *o.get<Sprite>();
    struct Face {
        float width = 0.85f, top = 0.1f, bottom = 0.1f;
    } f;
    if (s.image == "images/panel") f = {0.92f, 0.07f, 0.12f};
    if (s.image == "images/question_strip") f = {0.95f, 0.05f, 0.05f};
    if (s.image == "images/button") f = {0.86f, 0.1f, 0.16f};
    if (s.image.find("circle") != std::string::npos) f = {0.78f, 0.2f, 0.2f};
    if (s.image.rfind("images/key", 0) == 0) f = {0.74f, 0.1f, 0.14f};
    if (s.image == "images/screen") f = {0.9f, 0.15f, 0.15f};
    const Vec2 at = o.worldPosition(), scale = o.worldScale();
    const float w = s.size.x * std::abs(scale.x), h = s.size.y * std::abs(scale.y);
    return {at.x - w * f.width / 2, at.x + w * f.width / 2, at.y - h / 2 + h * f.bottom, at.y + h / 2 - h * f.top};
}

bool shown(const Text* t) { return t && t->visible && !t->text.empty() && t->gameObject()->activeInHierarchy(); }

class Fit {
public:
    Fit() { scene.startLevel(17); }  // a game scene with no question of its own
    GameScene scene;
    TextMeasure measure;

    // The title, the instruction and the question line inside the board, one under the other, the
    // question inside its panel, none of them over an answer object.
    void expectBoardFits(const std::string& what) {
        const Text* lines[] = {QuestionManager::titleLine(scene.world()), QuestionManager::instructionLine(scene.world()),
                               QuestionManager::questionLine(scene.world())};
        const GameObject* board = scene.find("QuestionBoard");
        const GameObject* panel = scene.find("Title_Question");
        ASSERT_TRUE(board && panel);
        const Box boardFace = faceOf(*board);
        const Sprite* strip = panel->get<Sprite>();
        if (strip->visible && shown(lines[2])) {
            // The question's band stands on the board's light face, clear of its rim.
            const Vec2 at = panel->worldPosition(), half = strip->size * 0.5f;
            const Box band{at.x - half.x, at.x + half.x, at.y - half.y, at.y + half.y};
            EXPECT_TRUE(band.inside(boardFace)) << what << ": the question's band " << band << " leaves the board's face "
                                                << boardFace;
        }
        for (float ppu : kScreens) {
            // A child reads the question after the instruction: never in smaller letters.
            if (shown(lines[1]) && shown(lines[2])) {
                EXPECT_GE(measure.size("Ag", lines[2]->size, lines[2]->bold, 0, ppu).y,
                          measure.size("Ag", lines[1]->size, lines[1]->bold, 0, ppu).y)
                    << what << " @" << ppu << ": \"" << lines[2]->text << "\" is smaller than the instruction";
            }
            std::vector<Box> boxes;
            for (const Text* t : lines) {
                if (!shown(t)) continue;
                const Box b = inkOf(measure, *t, ppu);
                EXPECT_TRUE(b.inside(boardFace)) << what << " @" << ppu << ": \"" << t->text << "\" " << b
                                                 << " leaves the board " << boardFace;
                for (const Box& other : boxes)
                    EXPECT_FALSE(b.overlaps(other)) << what << " @" << ppu << ": \"" << t->text << "\" runs into the line above";
                boxes.push_back(b);
                if (t == lines[2] && panel->get<Sprite>()->visible) {
                    EXPECT_TRUE(b.inside(faceOf(*panel))) << what << " @" << ppu << ": \"" << t->text << "\" " << b
                                                          << " leaves its panel " << faceOf(*panel);
                }
                for (const Box& answer : answerBoxes())
                    EXPECT_FALSE(b.overlaps(answer) && b.left < answer.right && answer.left < b.right)
                        << what << " @" << ppu << ": \"" << t->text << "\" runs into an answer";
            }
        }
    }

    // Every label on an answer object (button, circle, key, box) inside that object's face.
    void expectLabelsFit(const std::string& what) {
        GameObject* group = scene.find("groupObject");
        if (!group) return;
        forEachBelow(group, [&](GameObject& o) {
            const Text* t = o.get<Text>();
            const GameObject* holder = o.parent();
            if (!shown(t) || !holder || !holder->get<Sprite>() || t->color.a == 0) return;
            for (float ppu : kScreens) {
                const Box b = inkOf(measure, *t, ppu), face = faceOf(*holder);
                EXPECT_TRUE(b.inside(face)) << what << " @" << ppu << ": \"" << t->text << "\" " << b << " leaves "
                                            << holder->name << " " << face;
            }
        });
    }

private:
    template <class F>
    static void forEachBelow(GameObject* o, const F& f) {
        for (GameObject* child : o->children()) {
            if (child->destroyed()) continue;
            f(*child);
            forEachBelow(child, f);
        }
    }
    std::vector<Box> answerBoxes() {
        std::vector<Box> out;
        if (GameObject* group = scene.find("groupObject"))
            forEachBelow(group, [&](GameObject& o) {
                const Sprite* s = o.get<Sprite>();
                if (!s || !s->visible || !o.activeInHierarchy()) return;
                const Vec2 at = o.worldPosition(), half = s->size * 0.5f;
                out.push_back({at.x - half.x, at.x + half.x, at.y - half.y, at.y + half.y});
            });
        return out;
    }
};
}  // namespace

TEST(TextFit, EveryTileNameStaysOnItsTileBelowItsPicture) {
    TextMeasure measure;
    ASSERT_TRUE(measure.ready());
    GameScene s;
    for (int level = 0; level <= GameRegistry::familyCount(); ++level) {
        GameObject* tile = s.find("Level" + std::to_string(level));
        ASSERT_NE(tile, nullptr) << level;
        const Text* label = nullptr;
        const GameObject* icon = nullptr;
        for (GameObject* child : tile->children()) {
            if (child->name == "Label") label = child->get<Text>();
            if (child->name == "Icon") icon = child;
        }
        ASSERT_TRUE(label && icon) << level;
        // The tile's light face: 8 % of the picture at the sides and the top, 11 % at the bottom.
        const Vec2 at = tile->worldPosition(), size = tile->get<Sprite>()->size;
        const Box face{at.x - size.x * 0.42f, at.x + size.x * 0.42f, at.y - size.y * 0.39f, at.y + size.y * 0.42f};
        const float iconBottom = icon->worldPosition().y - icon->get<Sprite>()->size.y / 2;
        for (float ppu : kScreens) {
            const Box b = inkOf(measure, *label, ppu);
            EXPECT_TRUE(b.inside(face)) << '"' << label->text << "\" @" << ppu << " " << b << " leaves its tile " << face;
            EXPECT_LE(b.top, iconBottom) << '"' << label->text << "\" @" << ppu << " runs into its picture";
        }
    }
}

// Every game, over enough questions to ask every row of its table (and, for the sentence games,
// the completed sentence that replaces the gapped one).
TEST(TextFit, EveryQuestionOfEveryGameFitsTheBoardAndItsButtons) {
    for (const MiniGame& row : GameRegistry::games()) {
        SCOPED_TRACE(row.className);
        Fit fit;  // a scene of its own: no game before it left the board changed
        ASSERT_TRUE(fit.measure.ready());
        QuizGame* game = findQuizGame(fit.scene.world(), row.className);
        ASSERT_NE(game, nullptr);
        auto* choice = dynamic_cast<ChoiceGame*>(game);
        const int rows = choice ? int(choice->content().size()) : 0;
        const bool completes = row.className == std::string("ContextClues") || row.className == std::string("PartOfSpeech2");
        std::set<int> asked;
        for (int64_t k = 0; k < 4000 && (k < 60 || int(asked.size()) < rows); ++k) {
            if (GameObject* old = fit.scene.find("groupObject")) fit.scene.world().destroy(old);
            fit.scene.world().clock().fix(GameScene::kSomeTicks + k * 7919);
            game->SetupQuestion();
            fit.scene.advance(0.05);
            const int questionRow = choice ? choice->questionRow : -1;
            if (choice && rows > 0 && !asked.insert(questionRow).second) continue;  // seen already
            const std::string what = std::string(row.className) + " row " + std::to_string(questionRow);
            fit.expectBoardFits(what);
            fit.expectLabelsFit(what);
            if (completes && questionRow >= 0) {
                Text& line = *QuestionManager::questionLine(fit.scene.world());
                line.text = choice->content()[size_t(questionRow)][1] + choice->content()[size_t(questionRow)][0] +
                            choice->content()[size_t(questionRow)][2];
                fit.expectBoardFits(what + " completed");
            }
        }
        if (rows > 0) {
            EXPECT_EQ(int(asked.size()), rows) << "every row was measured";
        }
    }
}

// The settings menu, the star prompt and the gate: every label on a button or key stays on it.
TEST(TextFit, EveryButtonLabelOfTheParentAreaStaysOnItsButton) {
    TextMeasure measure;
    ASSERT_TRUE(measure.ready());
    GameScene s;
    int measured = 0;
    s.world().forEachObject([&](GameObject& o) {
        const Text* t = o.get<Text>();
        const GameObject* holder = o.parent();
        const Sprite* plate = holder ? holder->get<Sprite>() : nullptr;
        if (!t || t->text.empty() || !plate) return;
        if (plate->image != "images/button" && plate->image.rfind("images/key", 0) != 0) return;
        ++measured;
        for (float ppu : kScreens) {
            const Box b = inkOf(measure, *t, ppu), face = faceOf(*holder);
            EXPECT_TRUE(b.inside(face)) << "@" << ppu << ": \"" << t->text << "\" " << b << " leaves " << holder->name << " "
                                        << face;
        }
    });
    EXPECT_GT(measured, 10) << "the menu's buttons and the gate's keys were found";
}
