#pragma once
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"

class RoutineScheduler;

// A timed routine: a coroutine that waits seconds, a frame, or for a condition (a download, say),
// and resumes on a later frame. It belongs to the component that started it and ends with it.
class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        double wakeAt = 0;               // world time to resume at
        std::function<bool()> until;     // resume once this holds
        long suspendedInFrame = -1;      // never resumed in the frame it suspended in
        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failed = std::current_exception(); }
        std::exception_ptr failed;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }
    Handle handle() const { return h_; }
    Handle release() { return std::exchange(h_, {}); }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

double routineNow(RoutineScheduler* s);
long routineFrame(RoutineScheduler* s);

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wakeAt = routineNow(p.scheduler) + seconds;
        p.until = nullptr;
        p.suspendedInFrame = routineFrame(p.scheduler);
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) const {
        auto& p = h.promise();
        p.wakeAt = 0;
        p.until = condition;
        p.suspendedInFrame = routineFrame(p.scheduler);
    }
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) { return {seconds}; }
// Resumes on the next frame.
inline WaitSeconds nextFrame() { return {0}; }
inline WaitUntil waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }
