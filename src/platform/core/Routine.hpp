#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

namespace hb {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame };
    Kind kind = Kind::None;
    double until = 0;        // scaled or real time, by kind
    std::uint64_t frame = 0; // NextFrame: the frame from which it may resume
};

// The return type of a routine: a member function written as a C++20 coroutine,
//   Routine gearbox() { while (true) { co_await seconds(0.1f); ... } }
// started with Behaviour::startRoutine. The runtime owns it from then on.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept
        : handle_(other.handle_) {
        other.handle_ = nullptr;
    }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) {
            handle_.destroy();
        }
    }

    // Hands the coroutine over to its new owner.
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h)
        : handle_(h) {}
    Handle handle_;
};

// The four waits. Scaled seconds stand still while the time scale is 0; the others go on.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};

RoutineAwaiter seconds(float t);
RoutineAwaiter realtimeSeconds(float t);
RoutineAwaiter nextFrame();
RoutineAwaiter endOfFrame();

using RoutineId = std::uint64_t;

} // namespace hb
