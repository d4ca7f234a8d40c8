#pragma once
#include <deque>
#include <functional>

class World;

// Runs a world on fixed logical steps of 1/60 s from a real clock read at any rate, as the tests
// and the driver step it. Real time gathers until whole steps are due; one call runs them, at
// most kMaxSteps (time lost to a longer stall is dropped, so the game never races to catch up).
// An input is applied just before the first step that ends after the moment it happened, so the
// same inputs at the same moments give the same world whatever the presentation rate.
class FixedStep {
public:
    static constexpr double kStep = 1.0 / 60;
    static constexpr int kMaxSteps = 8;

    // `start`: the real time, in seconds, at which step 0 begins.
    explicit FixedStep(double start = 0) : start_(start) {}

    // Holds `input` until the step that covers `at`; inputs keep the order they came in.
    void post(double at, std::function<void()> input);
    // Runs the steps due by `now`; returns how many ran.
    int advance(World& world, double now);
    // Seconds from `now` until the next step is due (0 when one is due already).
    double untilNextStep(double now) const;
    size_t waitingInputs() const { return inputs_.size(); }

private:
    double stepEnd(long index) const { return start_ + double(index + 1) * kStep; }
    struct Input {
        double at;
        std::function<void()> apply;
    };
    double start_;
    long next_ = 0;  // index of the next step to run; its end is stepEnd(next_)
    std::deque<Input> inputs_;
};
