/*
 * Reports the current question's number and right answer as JSON.
 */
#include "quiz/AnswerVars.h"

#include <nlohmann/json.hpp>

void AnswerVars::dump(nlohmann::json& out) const {
    out = {{"correctAnswer", correctAnswer}, {"questionNumber", questionNumber}};
}
