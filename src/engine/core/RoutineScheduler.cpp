/*
 * Runs coroutines in steps: start() takes over a routine's handle and runs it to its first wait,
 * and resumeDue() continues those whose time or condition has come. Both go through step(), which
 * marks an entry stopped once its routine ends or throws. Stopping only sets a flag; sweep()
 * destroys the handles later, since a coroutine must not be destroyed while it is running.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"

double routineNow(RoutineScheduler* s) { return s ? s->now() : 0.0; }
long routineFrame(RoutineScheduler* s) { return s ? s->frame() : 0; }

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.h) e.h.destroy();
}

void RoutineScheduler::start(Component* owner, Routine routine) {
    auto h = routine.release();
    if (!h) return;
    h.promise().scheduler = this;
    entries_.push_back({owner, h, false});
    // Index, not reference: the routine may start more routines and grow the list.
    size_t index = entries_.size() - 1;
    ++depth_;
    // A copy, because step() may grow entries_ and move the original; the handle inside is the
    // same. stopAll() marks the listed entry and step() marks the copy, so the two flags are
    // merged afterwards.
    Entry copy = entries_[index];
    step(copy);
    entries_[index].stopped = entries_[index].stopped || copy.stopped;
    --depth_;
    if (depth_ == 0) sweep();
}

void RoutineScheduler::step(Entry& e) {
    e.h.resume();
    if (e.h.promise().failed) {
        try {
            std::rethrow_exception(e.h.promise().failed);
        } catch (const std::exception& ex) {
            Log::line(std::string("routine stopped: ") + ex.what());
        } catch (...) {
            Log::line("routine stopped");
        }
        e.stopped = true;
    }
    if (e.h.done()) e.stopped = true;
}

void RoutineScheduler::stopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.stopped = true;
    if (depth_ == 0) sweep();
}

void RoutineScheduler::resumeDue() {
    ++depth_;
    // World time is a sum of small steps and can fall a hair short: ten steps of 0.1 give
    // 0.9999999999999999, which must still reach a wakeAt of 1.0.
    const double t = now() + 1e-9;
    size_t count = entries_.size();  // routines started now wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        auto& p = entries_[i].h.promise();
        bool due = p.until ? p.until() : p.wakeAt <= t;
        if (!due || p.suspendedInFrame == frame_) continue;
        Entry copy = entries_[i];
        step(copy);
        if (copy.stopped) entries_[i].stopped = true;
    }
    --depth_;
    sweep();
}

void RoutineScheduler::sweep() {
    for (auto& e : entries_)
        if (e.stopped && e.h) {
            e.h.destroy();
            e.h = {};
        }
    std::erase_if(entries_, [](const Entry& e) { return !e.h; });
}

size_t RoutineScheduler::running() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}
