/*
 * Keeps calls that fall due at a point in game time and runs them from RunDue. An entry is
 * cancelled by clearing its owner and stays in the list until the end of RunDue, which also drops
 * entries whose owners have died.
 */
#include "engine/scene/delayed_calls.h"

namespace driftline {
namespace {

bool Matches(const DelayedCall& call, Identity owner, Component::Operation operation) {
    return call.owner == owner && (operation == nullptr || call.operation == operation);
}

}  // namespace

void DelayedCalls::Add(DelayedCall call, float delay) {
    call.dueAt = Time::PreciseNow() + delay;
    calls.push_back(std::make_unique<DelayedCall>(std::move(call)));
}

void DelayedCalls::Cancel(Identity owner, Component::Operation operation) {
    for (const auto& call : calls) {
        if (Matches(*call, owner, operation)) {
            call->owner = {};
        }
    }
}

bool DelayedCalls::IsPending(Identity owner, Component::Operation operation) const {
    return std::ranges::any_of(calls, [&](const auto& call) { return Matches(*call, owner, operation); });
}

void DelayedCalls::RunDue() {
    // The count is fixed first, so a call added by a callback waits for the next RunDue. Entries
    // live on the heap, so the reference survives growth of the list.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& call = *calls[i];
        if (!Tracked::IsAlive(call.owner) || Time::PreciseNow() + timeTolerance < call.dueAt) {
            continue;
        }
        // Counting on from the due time keeps the rhythm: due at 2.0 with interval 0.5 gives 2.5,
        // even if run at 2.1.
        call.dueAt += call.interval;
        if (call.interval <= 0.0f) {
            call.owner = {};
        }
        call.call();
    }
    std::erase_if(calls, [](const auto& call) { return !Tracked::IsAlive(call->owner); });
}

}  // namespace driftline
