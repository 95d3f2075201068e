#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace driftline::fennic {

/// A state of the player or of the weapon. Every switch makes a new one, so its fields start fresh.
template <class Context, class Factory>
class BaseState {
public:
    using Ptr = std::shared_ptr<BaseState>;

    BaseState(Context& context, Factory& factory) : _ctx(context), _factory(factory) {}
    virtual ~BaseState() = default;

    virtual void EnterState() {}
    virtual void UpdateState() {}
    virtual void FixedUpdateState() {}
    virtual void ExitState() {}
    virtual void CheckSwitchState() {}
    virtual void InitializeSubState() {}

    void UpdateStates() {}

    /// The caller goes on running afterwards, and may switch again.
    void SwitchState(Ptr newState) {
        ExitState();
        newState->EnterState();
        _ctx.SetCurrentState(std::move(newState));
    }

    void SetSuperState(BaseState* newSuperState) { _currentSuperState = newSuperState; }

    void SetSubState(Ptr newSubState) {
        _currentSubState = std::move(newSubState);
        _currentSubState->SetSuperState(this);
    }

protected:
    Context& _ctx;
    Factory& _factory;
    Ptr _currentSubState;
    BaseState* _currentSuperState = nullptr;
};

/// Holds the current state and hands it the frames and physics steps.
template <class Context, class Factory>
class StateMachine : public Component {
public:
    using StatePtr = typename BaseState<Context, Factory>::Ptr;

    /// The machine that was created last.
    static Context* instance() { return _instance; }

    /// A copy, which keeps a state alive while it switches away from itself.
    StatePtr CurrentState() const { return _currentState; }
    void SetCurrentState(StatePtr state) { _currentState = std::move(state); }
    Factory& _States() const { return *_states; }  // NOLINT(bugprone-reserved-identifier)

    template <class State>
    bool IsIn() const {
        return dynamic_cast<State*>(_currentState.get()) != nullptr;
    }

private:
    void OnCreate() override {
        Context& self = static_cast<Context&>(*this);
        _instance = self;
        _states = std::make_unique<Factory>(self);
        _currentState = _states->Default();
        _currentState->EnterState();
    }

    void OnFrame() override { CurrentState()->UpdateState(); }
    void OnPhysicsStep() override { CurrentState()->FixedUpdateState(); }

    static inline Ref<Context> _instance;
    std::unique_ptr<Factory> _states;
    StatePtr _currentState;
};

}  // namespace driftline::fennic
