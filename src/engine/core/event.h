#pragma once

#include <functional>

#include "engine/core/callback_list.h"

namespace driftline {

/// A function together with the owner that it dies with. It may take the event's arguments, or none.
template <class... Args>
class Handler {
public:
    Handler() = default;

    template <class Function>
    Handler(Ref<const Tracked> owner, Function function) : owner(owner.Id()) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            call = std::move(function);
        } else {
            call = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    explicit operator bool() const { return Tracked::IsAlive(owner); }
    Identity Owner() const { return owner; }

    void operator()(Args... args) const {
        if (*this) {
            call(args...);
        }
    }

private:
    Identity owner;
    std::function<void(Args...)> call;
};

/// What Bind returns: it becomes a Handler of whichever event it is given to.
template <class Function>
struct Binding {
    Ref<const Tracked> owner;
    Function function;

    template <class... Args>
    operator Handler<Args...>() const {
        return {owner, function};
    }
};

/// Binds an operation, and optionally its first arguments: `Bind(race, &Race::Pause)`,
/// `Bind(panel, &SceneObject::SetActive, false)`. The target is a reference or a Ref; a lambda does as well
/// as a member, and then the target only gives it its lifetime.
template <class T, class Operation, class... Fixed>
auto Bind(Ref<T> target, Operation operation, Fixed... fixed) {
    if constexpr (std::is_member_function_pointer_v<Operation>) {
        auto call = [=]<class... Rest>(
            Rest && ... rest) requires std::is_invocable_v<Operation, T&, const Fixed&..., Rest...> {
            std::invoke(operation, *target, fixed..., std::forward<Rest>(rest)...);
        };
        return Binding<decltype(call)>{target, call};
    } else {
        static_assert(sizeof...(Fixed) == 0, "a lambda captures what it needs");
        return Binding<Operation>{target, operation};
    }
}

template <class T, class Operation, class... Fixed>
requires std::is_base_of_v<Tracked, T>
auto Bind(T& target, Operation operation, Fixed... fixed) {
    return Bind(Ref<T>(target), operation, fixed...);
}

/// A callback list. Handlers run in the order in which they subscribed and die with their owners, so a static
/// event carries nothing from one scene or run to the next. A raise works on the list as it was at its start.
template <class... Args>
class Event {
public:
    void Subscribe(Handler<Args...> handler) {
        const Identity owner = handler.Owner();
        list.Add({owner, std::make_shared<const Handler<Args...>>(std::move(handler))});
    }

    /// `Subscribe(*this, &Hud::ShowScore)` or `Subscribe(*this, [this] { ... })`.
    template <class Owner, class Operation>
    void Subscribe(Owner&& owner, Operation operation) {
        Subscribe(Bind(owner, operation));
    }

    /// Removes every handler of that owner.
    void Unsubscribe(const Tracked& owner) { list.Remove(owner.Id()); }
    void Clear() { list.Clear(); }
    int ListenerCount() const { return list.CountAlive(); }

    void Raise(Args... args) const {
        if (const CallbackList::Snapshot entries = list.Entries()) {
            for (const CallbackList::Entry& entry : *entries) {
                (*static_cast<const Handler<Args...>*>(entry.function.get()))(args...);
            }
        }
    }

private:
    CallbackList list;
};

}  // namespace driftline
