#include "quiz/QuestionManager.h"

#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/World.h"

void QuestionManager::awake() {
    if (auto* o = instrucTextObj.get()) instructionText = o->get<Text>();
    if (auto* o = titleTextObj.get()) titleText = o->get<Text>();
    if (auto* o = questionTextObj.get()) QuestionText = o->get<Text>();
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
