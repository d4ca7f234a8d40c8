#pragma once
#include <array>

#include "games/choice/ChoiceGame.h"

// The definition of a science term; four terms; tap the term it defines. The definitions are
// long, so they go on the wrapping instruction line and the question panel is hidden meanwhile.
class ScienceDictionary : public ChoiceGame {
public:
    COMPONENT_NAME(ScienceDictionary)
    ScienceDictionary() : ChoiceGame(table()) {}

    // Column 0 the term, 1 its definition.
    static const ContentTable& table();
    const ContentTable& stringAnimals = table();
    const std::array<int, kMaxButtons>& ranAnswer = shownRows;
    Prefab& textPrefab = textprefab;  // this game's name for the label template

    void SetupQuestion() override;

    // While a definition is up its line stands lower, in the room the hidden panel leaves, so
    // that two or three wrapped lines stay clear of the title.
    static constexpr float kDefinitionY = 3.33f;

protected:
    ChoiceValues values() const override;
    std::string instructionText() const override;
    void onQuestionEnd() override;

private:
    void lowerDefinition(bool lower);
    float instructionY_ = 0;
    bool lowered_ = false;
};
