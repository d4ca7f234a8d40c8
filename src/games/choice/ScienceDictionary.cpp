#include "games/choice/ScienceDictionary.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "games/choice/ScienceDictionaryContent.h"
#include "quiz/QuestionManager.h"

const ContentTable& ScienceDictionary::table() { return scienceDictionaryContent(); }

ChoiceValues ScienceDictionary::values() const {
    ChoiceValues v;
    v.readsChoices = true;
    // Higher than the other games: the question panel is hidden and the definition needs room.
    v.layout = {{-0.74f, 0.56f}, {3.75f, 0.56f}, {-0.74f, -1.15f}, {3.75f, -1.15f}};
    v.labelColumn = 0;
    v.labelsColoured = false;
    v.hasQuestionLine = false;
    v.wrapInstruction = true;
    v.fitInstruction = true;  // a long definition on two smaller lines, clear of the board's edge
    v.hidePanel = true;
    v.panelAtEnd = ChoiceValues::Panel::ShowAfterMessage;
    v.moveTarget = {1.75f, 0.0f};
    return v;
}

// The definition is the instruction.
std::string ScienceDictionary::instructionText() const { return cell(questionRow, 1); }

void ScienceDictionary::SetupQuestion() {
    ChoiceGame::SetupQuestion();
    lowerDefinition(true);
}

// Back in its own place for the next game, with the panel and the wrapping.
void ScienceDictionary::onQuestionEnd() { lowerDefinition(false); }

void ScienceDictionary::lowerDefinition(bool lower) {
    Text* text = QuestionManager::instructionLine(world());
    GameObject* line = text ? text->gameObject() : nullptr;
    if (!line || lower == lowered_) return;
    Vec2 at = line->worldPosition();
    if (lower) instructionY_ = at.y;
    line->setWorldPosition({at.x, lower ? kDefinitionY : instructionY_});
    lowered_ = lower;
}
