#include "engine/core/FixedStep.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

void FixedStep::post(double at, std::function<void()> input) { inputs_.push_back({at, std::move(input)}); }

int FixedStep::advance(World& world, double now) {
    int ran = 0;
    while (stepEnd(next_) <= now) {
        if (ran == kMaxSteps) {
            // A stall: skip to the step under way now; what came in meanwhile reaches that one.
            next_ = std::max(next_, long(std::floor((now - start_) / kStep)));
            break;
        }
        const double end = stepEnd(next_);
        // Taken one at a time: an input may post another.
        while (!inputs_.empty() && inputs_.front().at < end) {
            auto apply = std::move(inputs_.front().apply);
            inputs_.pop_front();
            apply();
        }
        world.frame(kStep);
        ++next_;
        ++ran;
    }
    return ran;
}

double FixedStep::untilNextStep(double now) const { return std::max(0.0, stepEnd(next_) - now); }
