#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace driftline {

/// The points of a frame at which routines go on.
enum class ResumePoint { PhysicsStep, Frame, EndOfFrame };

/// What a routine is waiting for.
struct Wait {
    ResumePoint point = ResumePoint::Frame;
    std::int64_t earliestFrame = 0;
    double earliestTime = 0.0;
    bool unscaled = false;
    std::function<bool()> condition;

    bool IsOverAt(ResumePoint now) const;
};

/// The result of a function that waits with co_await. It does nothing until Component::StartRoutine takes it
/// or another routine awaits it. Give such a function its arguments by value, a Ref for anything in the
/// scene, and never make it a capturing lambda: all of those would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        Routine* awaited = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool IsDone() const { return handle.done(); }
    const Wait& CurrentWait() const;
    /// Runs up to the next wait.
    void Resume();

    bool await_ready();
    void await_suspend(Handle caller) { caller.promise().awaited = this; }
    void await_resume() {}

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

class Awaitable {
public:
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) { routine.promise().wait = std::move(wait); }
    void await_resume() const {}

protected:
    Wait wait;
};

struct NextFrame : Awaitable {
    NextFrame();
};

/// Game time, and at least until the next frame.
struct Seconds : NextFrame {
    explicit Seconds(float seconds);
};

/// Goes on while the game is paused.
struct UnscaledSeconds : NextFrame {
    explicit UnscaledSeconds(float seconds);
};

/// Until the physics has next been simulated.
struct NextPhysicsStep : Awaitable {
    NextPhysicsStep() { wait.point = ResumePoint::PhysicsStep; }
};

struct EndOfFrame : Awaitable {
    EndOfFrame() { wait.point = ResumePoint::EndOfFrame; }
};

/// The condition is asked once a frame, from the next frame on.
struct Until : NextFrame {
    explicit Until(std::function<bool()> condition) { wait.condition = std::move(condition); }
};

}  // namespace driftline
