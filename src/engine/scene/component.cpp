/*
 * Carries a component through its life: attached, created once, then live or not as its enabled
 * state and its object change. RefreshLive alone switches the live state, and keeps the dispatcher
 * and the OnEnable and OnDisable callbacks in step with it. Callbacks and delayed calls run
 * through Guarded, so a logic error in one is logged and does not end the frame.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace driftline {
namespace {

std::uint32_t NumberOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::uint32_t> numbers;
    // The size is read before the insertion, so new types get 0, 1, 2 and so on, and a known type
    // keeps its number.
    return numbers.try_emplace(type, numbers.size()).first->second;
}

std::string ReadableName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
    // raw name then serves.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

}  // namespace

void Component::SetEnabled(bool on) {
    enabled = on;
    RefreshLive();
}

void Component::Destroy() {
    Runtime::Current().hierarchy.Destroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return object->IsActive() ? Runtime::Current().routines.Start(*this, std::move(routine))
                              : RoutineHandle();
}

void Component::CallAfter(float seconds, std::function<void()> call) {
    auto guarded = [this, call = std::move(call)] { Guarded(call); };
    Runtime::Current().delayedCalls.Add({.owner = Id(), .call = std::move(guarded)}, seconds);
}

// A recurring callback that is not overridden takes itself off its list the first time it is called.
void Component::OnPhysicsStep() {
    Runtime::Current().dispatcher.Decline(*this, Recurring::PhysicsStep);
}

void Component::OnFrame() {
    Runtime::Current().dispatcher.Decline(*this, Recurring::Frame);
}

void Component::AfterFrame() {
    Runtime::Current().dispatcher.Decline(*this, Recurring::AfterFrame);
}

void Component::AttachTo(SceneObject& owner) {
    object = &owner;
    // Gives the most derived type only once construction is over; within a base constructor it
    // would name the base.
    typeNumber = NumberOf(typeid(*this));
}

void Component::CreateIfDue() {
    if (!created && !destroyed && object->IsActive()) {
        // Set before the callback, so that OnCreate cannot be entered twice, even if it throws.
        created = true;
        Notify(&Component::OnCreate);
    }
}

void Component::RefreshLive() {
    // `created` is tested before the object is touched, so SetEnabled also works on a component
    // that has no object yet.
    const bool shouldBeLive = enabled && created && !destroyed && object->IsActive();
    if (shouldBeLive == live) {
        return;
    }
    // Updated before the callbacks, which may call SetEnabled themselves: an OnEnable that
    // disables the component gets its OnDisable at once, nested inside it.
    live = shouldBeLive;
    if (live) {
        Runtime::Current().dispatcher.Join(*this);
        Notify(&Component::OnEnable);
    } else {
        Runtime::Current().dispatcher.Leave(*this);
        Notify(&Component::OnDisable);
    }
}

void Component::Notify(Operation callback) {
    Guarded([&] { (this->*callback)(); });
}

void Component::NotifyIfLive(Operation callback) {
    if (live) {
        Notify(callback);
    }
}

void Component::ReportFault() const {
    try {
        // Rethrows the exception that Guarded is handling, so this may be called only from a catch
        // block. Anything but a logic error passes on to Guarded's caller.
        throw;
    } catch (const std::logic_error& error) {
        Log::Error("{} on \"{}\": {}", ReadableName(typeid(*this)), object->Name(), error.what());
    }
}

void Component::Schedule(Operation operation, float delay, float interval) {
    auto call = [this, operation] { Notify(operation); };
    // The operation goes along with the call because Cancel and IsPending find calls by owner and
    // operation.
    Runtime::Current().delayedCalls.Add(
        {.owner = Id(), .call = call, .operation = operation, .interval = interval}, delay);
}

void Component::Cancel(Operation operation) {
    Runtime::Current().delayedCalls.Cancel(Id(), operation);
}

bool Component::IsPending(Operation operation) const {
    return Runtime::Current().delayedCalls.IsPending(Id(), operation);
}

}  // namespace driftline
