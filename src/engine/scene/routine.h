#pragma once

#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace umber {

class Operation;

enum class RoutinePhase { Frame, EndOfFrame };

/// What a suspended routine is waiting for.
struct Wait {
    RoutinePhase phase = RoutinePhase::Frame;
    std::int64_t firstFrame = 0;
    float (*clock)() = nullptr;
    float deadline = 0;
    bool (*test)(const void*) = nullptr;
    const void* subject = nullptr;

    bool isOver(RoutinePhase now) const;
};

/// A timed sequence, written as a coroutine and run with Component::startRoutine. It can `co_await` the waits below,
/// an Operation or another Routine. Take parameters by value: the caller's are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        Routine* nested = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs up to the next wait; true when the routine has ended.
    bool resume();
    /// Resumes if the wait is over; true when the routine has ended. `stopped` may be set while it runs.
    bool advance(RoutinePhase phase, const bool& stopped);

    bool await_ready() const { return false; }
    void await_suspend(Handle outer);
    void await_resume() const {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Names a started routine so that it can be stopped alone.
enum class RoutineId : std::uint64_t { None };

struct [[nodiscard]] Pause {
    Wait wait;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const { routine.promise().wait = wait; }
    void await_resume() const {}
};

Pause nextFrame();
/// Resumes after the frame is drawn.
Pause endOfFrame();
Pause seconds(float scaledSeconds);
Pause realSeconds(float unscaledSeconds);
Pause operator co_await(const Operation& operation);

template <class Predicate>
struct [[nodiscard]] PauseUntil {
    Predicate predicate;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const {
        Wait& wait = routine.promise().wait = nextFrame().wait;
        wait.test = [](const void* subject) { return bool((*static_cast<const Predicate*>(subject))()); };
        wait.subject = &predicate;
    }
    void await_resume() const {}
};

template <class Predicate>
PauseUntil<Predicate> until(Predicate predicate) {
    static_assert(std::is_trivially_copyable_v<Predicate>,
                  "g++ 12 frees owning temporaries twice inside co_await: capture by reference");
    return {predicate};
}

}  // namespace umber
