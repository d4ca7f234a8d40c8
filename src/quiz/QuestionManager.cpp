#include "quiz/QuestionManager.h"

#include <utility>
#include <vector>

#include "app/Names.h"
#include "engine/ui/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"

namespace {
GameObject* questionPanel(World& world) { return Names::need(world, Obj::TitleQuestion); }
}  // namespace

QuestionManager* QuestionManager::in(World& world) { return SingleInstance<QuestionManager>::in(world); }

Text* QuestionManager::titleLine(World& world) {
    QuestionManager* q = in(world);
    return q ? q->titleText.get() : nullptr;
}
Text* QuestionManager::instructionLine(World& world) {
    QuestionManager* q = in(world);
    return q ? q->instructionText.get() : nullptr;
}
Text* QuestionManager::questionLine(World& world) {
    QuestionManager* q = in(world);
    return q ? q->QuestionText.get() : nullptr;
}

void QuestionManager::awake() {
    // A copy that fails the claim stops here, with its text references and shapes unset.
    if (!SingleInstance<QuestionManager>::claim(this, Keep::WithScene)) return;
    if (auto* o = instrucTextObj.get()) instructionText = o->get<Text>();
    if (auto* o = titleTextObj.get()) titleText = o->get<Text>();
    if (auto* o = questionTextObj.get()) QuestionText = o->get<Text>();
    // Centre height and size are recorded before any stretching. setQuestionLines works from these
    // values, so switching between one and two lines does not drift.
    if (GameObject* b = boardObj.get())
        if (auto* s = b->get<Sprite>()) board_ = {b->worldPosition().y, s->size.y};
    if (GameObject* p = questionPanel(world()))
        if (auto* s = p->get<Sprite>()) panel_ = {p->worldPosition().y, s->size.y};
}

void QuestionManager::setQuestionLines(World& world, int lines) {
    QuestionManager* self = in(world);
    Text* line = questionLine(world);
    if (!self || !line || lines < 1 || lines > 2 || lines == self->lines_) return;
    self->lines_ = lines;
    const float extra = float(lines - 1) * kLineHeight * line->size;
    // Each grows downwards: its top edge stays, and what it carries stays where it is.
    auto reshape = [](GameObject* o, Shape own, float grown) {
        auto* s = o ? o->get<Sprite>() : nullptr;
        if (!s) return;
        std::vector<std::pair<GameObject*, Vec2>> kept;
        for (GameObject* child : o->children()) kept.emplace_back(child, child->worldPosition());
        o->setWorldPosition({o->worldPosition().x, own.y - grown / 2});
        s->size.y = own.height + grown;
        if (auto* touch = o->get<Collider>()) touch->size.y = s->size.y;  // the board's tap area grows with it
        for (auto& [child, at] : kept) child->setWorldPosition(at);
    };
    // The board's picture stretches, its rim with it: the band grows a little less, so it stays on
    // the board's light face.
    reshape(self->boardObj.get(), self->board_, extra);
    reshape(questionPanel(world), self->panel_, extra * kBandGrowth);
    // The question's lines stand in the middle of its grown panel.
    if (GameObject* panel = questionPanel(world)) line->gameObject()->setWorldPosition(panel->worldPosition());
}

void QuestionManager::setTitleText(World& world, const std::string& text) {
    if (auto* t = titleLine(world)) t->text = text;
}

void QuestionManager::setInstructionText(World& world, const std::string& text) {
    if (auto* t = instructionLine(world)) t->text = text;
}

// The routine ends with its owner, so its world is still there when it resumes.
Routine QuestionManager::setQuestionText(World& world, std::string text) {
    co_await wait(0.01);
    // The line is looked up after the wait, so one that has gone by then is skipped.
    if (auto* t = questionLine(world)) t->text = text;
}

void QuestionManager::showQuestionPanel(World& world, bool shown) {
    // Hides the plate's sprite alone rather than the object, which questionPanel has to find by
    // name again.
    if (GameObject* panel = questionPanel(world))
        if (auto* plate = panel->get<Sprite>()) plate->visible = shown;
    if (auto* line = questionLine(world)) line->visible = shown;
}
