/*
 * Each answer extends one run and clears the other, so step_ moves by at most one, within bounds.
 */
#include "learning/DifficultyLadder.h"

void DifficultyLadder::answered(bool rightFirstTry) {
    rightRun_ = rightFirstTry ? rightRun_ + 1 : 0;
    missRun_ = rightFirstTry ? 0 : missRun_ + 1;
    if (rightRun_ >= kUpAfter && step_ + 1 < kSteps) {
        ++step_;
        rightRun_ = 0;
    } else if (missRun_ >= kDownAfter && step_ > 0) {
        --step_;
        missRun_ = 0;
    }
}
