#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace driftline {

/// A run lasts as long as its World. Clean-ups run last in, first out, once every scene object has gone.
void AtEndOfRun(std::function<void()> cleanUp);
void EndRun();

/// The run's one T, made on first use. The engine's systems live here, so a run pays only for those it uses.
template <class T>
T& PerRun() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        AtEndOfRun([] { instance.reset(); });
    }
    return *instance;
}

/// A static value that starts afresh in every run: `static inline RunStatic<bool> isPaused;`.
/// A static Ref or Event needs no such wrapper, as it empties by itself.
template <class T>
class RunStatic {
public:
    RunStatic() = default;
    explicit RunStatic(T initial) : initial(std::move(initial)) {}

    T& operator*() {
        if (!value) {
            value = initial;
            AtEndOfRun([this] { value.reset(); });
        }
        return *value;
    }

    T* operator->() { return &**this; }

private:
    T initial{};
    std::optional<T> value;
};

}  // namespace driftline
