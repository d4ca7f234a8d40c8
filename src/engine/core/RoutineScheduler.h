#pragma once
#include <vector>

#include "engine/core/Routine.h"

class Component;

// Runs the routines of one world, in the order they were started.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const double* clock) : now_(clock) {}
    ~RoutineScheduler();
    double now() const { return *now_; }
    long frame() const { return frame_; }
    // Called as each world frame begins: what waited for "the next frame" may now resume.
    void beginFrame() { ++frame_; }

    // Runs the routine up to its first wait.
    void start(Component* owner, Routine routine);
    void stopAll(const Component* owner);
    void resumeDue();
    size_t running() const;

private:
    struct Entry {
        Component* owner;
        Routine::Handle h;
        bool stopped = false;
    };
    void step(Entry& e);
    void sweep();
    const double* now_;
    std::vector<Entry> entries_;
    long frame_ = 0;
    int depth_ = 0;  // > 0 while a routine runs: handles are only freed outside
};
