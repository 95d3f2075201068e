#pragma once

#include <array>
#include <functional>

#include "engine/core/math.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace driftline {

class RunningRoutine;

/// A started routine, for stopping it or asking after it. An empty handle is never running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : routine(routine) {}

    bool IsRunning() const;
    void Stop() const;

private:
    Ref<RunningRoutine> routine;
};

/// A piece of behaviour on a scene object. Settings are public fields with defaults. The constructor runs
/// before the component has an object, so set-up belongs in OnCreate.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Between OnEnable and OnDisable: enabled, on an active object.
    bool IsLive() const { return live; }
    /// Removes this component, and not its object, at the end of the frame; at once while it is being built.
    void Destroy();

    template <class T>
    T* Get() const {
        return object->Get<T>();
    }

    template <class T>
    T* GetInParents() const {
        return object->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        return object->GetInChildren<T>(inactive);
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return object->GetAllInChildren<T>(inactive);
    }

    /// Runs the routine at once up to its first wait. It stops when the object is deactivated or destroyed,
    /// not when the component is disabled, and does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// Delayed calls count game time and end only with the component, or when they are cancelled.
    void CallAfter(float seconds, std::function<void()> call);

    template <class Self>
    void CallAfter(float seconds, void (Self::*operation)()) {
        Schedule(static_cast<Operation>(operation), seconds, 0.0f);
    }

    template <class Self>
    void CallRepeatedly(float firstDelay, float interval, void (Self::*operation)()) {
        Schedule(static_cast<Operation>(operation), firstDelay, interval);
    }

    template <class Self>
    void CancelCalls(void (Self::*operation)()) {
        Cancel(static_cast<Operation>(operation));
    }

    void CancelAllCalls() { Cancel(nullptr); }

    template <class Self>
    bool IsCallPending(void (Self::*operation)()) const {
        return IsPending(static_cast<Operation>(operation));
    }

    /// Runs game code on the engine's behalf. A logic error in it, such as using an empty Ref, is logged with
    /// this component's name, and the frame goes on.
    template <class Work>
    void Guarded(Work&& work) {
        try {
            work();
        } catch (...) {
            ReportFault();
        }
    }

    using Operation = void (Component::*)();

private:
    friend class Dispatcher;
    friend class Hierarchy;
    friend class RunningRoutine;
    friend class SceneIndex;
    friend class SceneObject;
    friend class TypeQuery;

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first OnFrame or OnPhysicsStep.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void AfterFrame();
    virtual void OnDisable() {}
    /// Only after OnCreate. Whatever is destroyed along with it can still be reached.
    virtual void OnDestroy() {}
    virtual void OnMessage(std::string_view /*message*/) {}
    /// The object, or one of its ancestors, has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

    void AttachTo(SceneObject& owner);
    void CreateIfDue();
    void RefreshLive();
    void Notify(Operation callback);
    void NotifyIfLive(Operation callback);
    void ReportFault() const;
    void Schedule(Operation operation, float delay, float interval);
    void Cancel(Operation operation);
    bool IsPending(Operation operation) const;

    /// This component's place in the list of one recurring callback.
    struct CallbackSlot {
        int position = -1;
        bool wanted = true;
    };

    SceneObject* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    bool destroyed = false;
    std::uint32_t routineEpoch = 0;
    std::uint32_t typeNumber = 0;
    std::uint64_t activationOrder = 0;
    std::array<CallbackSlot, 3> callbackSlots;
    ListLink<Component> typeLink{this};
};

}  // namespace driftline
