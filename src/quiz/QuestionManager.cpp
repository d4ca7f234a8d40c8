#include "quiz/QuestionManager.h"

#include <utility>
#include <vector>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace {
GameObject* questionPanel() { return findObject("Title_Question"); }
}  // namespace

void QuestionManager::awake() {
    if (auto* o = instrucTextObj.get()) instructionText = o->get<Text>();
    if (auto* o = titleTextObj.get()) titleText = o->get<Text>();
    if (auto* o = questionTextObj.get()) QuestionText = o->get<Text>();
    current_ = this;
    if (GameObject* b = boardObj.get())
        if (auto* s = b->get<Sprite>()) board_ = {b->worldPosition().y, s->size.y};
    if (GameObject* p = questionPanel())
        if (auto* s = p->get<Sprite>()) panel_ = {p->worldPosition().y, s->size.y};
}

void QuestionManager::setQuestionLines(int lines) {
    QuestionManager* self = current_.get();
    Text* line = QuestionText.get();
    if (!self || !line || lines < 1 || lines > 2 || lines == self->lines_) return;
    self->lines_ = lines;
    const float extra = float(lines - 1) * kLineHeight * line->size;
    // Each grows downwards: its top edge stays, and what it carries stays where it is.
    auto reshape = [extra](GameObject* o, Shape own) {
        auto* s = o ? o->get<Sprite>() : nullptr;
        if (!s) return;
        std::vector<std::pair<GameObject*, Vec2>> kept;
        for (GameObject* child : o->children()) kept.emplace_back(child, child->worldPosition());
        o->setWorldPosition({o->worldPosition().x, own.y - extra / 2});
        s->size.y = own.height + extra;
        if (auto* touch = o->get<Collider>()) touch->size.y = s->size.y;  // the board's tap area grows with it
        for (auto& [child, at] : kept) child->setWorldPosition(at);
    };
    reshape(self->boardObj.get(), self->board_);
    reshape(questionPanel(), self->panel_);
    // The question's lines stand in the middle of its grown panel.
    if (GameObject* panel = questionPanel()) line->gameObject()->setWorldPosition(panel->worldPosition());
}

void QuestionManager::setTitleText(const std::string& text) {
    if (auto* t = titleText.get()) t->text = text;
}

void QuestionManager::setInstructionText(const std::string& text) {
    if (auto* t = instructionText.get()) t->text = text;
}

Routine QuestionManager::setQuestionText(std::string text) {
    co_await wait(0.01);
    if (auto* t = QuestionText.get()) t->text = text;
}

void QuestionManager::showQuestionPanel(bool shown) {
    if (GameObject* panel = findObject("Title_Question"))
        if (auto* plate = panel->get<Sprite>()) plate->visible = shown;
    if (auto* line = QuestionText.get()) line->visible = shown;
}
