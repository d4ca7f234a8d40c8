/*
 * Replays the question on a press, wherever the press lands.
 */
#include "quiz/RepeatQuestion.h"

#include "quiz/QuestionAnswerAudio.h"

void RepeatQuestion::onPointerDown(Vec2) { QuestionAnswerAudio::repeatQuestion(world()); }
