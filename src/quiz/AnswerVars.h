#pragma once
#include <string>

#include "engine/core/Component.h"

// Holds the right answer of the current question, on "GameManager".
class AnswerVars : public Component {
public:
    COMPONENT_NAME(AnswerVars)
    void dump(nlohmann::json& out) const override;
    void newQuestion() { ++questionNumber; }

    int correctAnswer = 0;
    int questionNumber = 0;
    std::string questionType;
};
