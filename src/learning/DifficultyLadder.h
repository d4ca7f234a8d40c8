#pragma once

// How far up its ladder of number ranges a child is in one arithmetic game. Everyone starts on
// today's ranges (kStart); kUpAfter right first tries in a row step up, kDownAfter missed first
// tries in a row step down, and either run starts afresh on a new step.
class DifficultyLadder {
public:
    // Every game's ladder: easier than free play, as in free play, beyond.
    static constexpr int kSteps = 3;
    static constexpr int kStart = 1;
    static constexpr int kUpAfter = 5;
    static constexpr int kDownAfter = 2;

    void answered(bool rightFirstTry);
    int step() const { return step_; }

private:
    int step_ = kStart;
    int rightRun_ = 0, missRun_ = 0;
};
