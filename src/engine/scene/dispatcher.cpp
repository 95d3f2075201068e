/*
 * Keeps one list of components for each recurring callback and walks it in the order of
 * enlistment. A component that has not started waits in awaitingFirstFrame until RunFirstFrames
 * starts it; after that it joins the lists directly. Each component remembers its position in each
 * list, so leaving blanks an entry without a search, and Run closes the blanks before its next
 * walk.
 */
#include "engine/scene/dispatcher.h"

namespace driftline {

void Dispatcher::Join(Component& component) {
    if (component.started) {
        Enlist(component);
    } else {
        awaitingFirstFrame.emplace_back(component);
    }
}

void Dispatcher::Leave(Component& component) {
    for (std::size_t roster = 0; roster < rosters.size(); ++roster) {
        Strike(component, roster);
    }
}

void Dispatcher::Decline(Component& component, Recurring callback) {
    const auto roster = static_cast<std::size_t>(callback);
    component.callbackSlots[roster].wanted = false;
    Strike(component, roster);
}

void Dispatcher::RunFirstFrames() {
    // The size is read afresh each time, so a component that joins during OnFirstFrame still gets
    // its own first frame in this pass.
    for (std::size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
        Component* component = awaitingFirstFrame[i];
        if (component != nullptr && component->live && !component->started) {
            // This and Enlist come before the callback, so that a component which leaves or joins
            // again inside it is handled as a started one.
            component->started = true;
            Enlist(*component);
            component->Notify(&Component::OnFirstFrame);
        }
    }
    awaitingFirstFrame.clear();
}

void Dispatcher::Run(Recurring callback) {
    // The order must follow the enum Recurring, whose value indexes both this table and the
    // rosters.
    constexpr Component::Operation operations[] = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                   &Component::AfterFrame};
    const auto roster = static_cast<std::size_t>(callback);
    RunFirstFrames();
    CloseGaps(roster);
    const std::vector<Component*>& members = rosters[roster].members;
    // Members that enlist during the walk lie beyond count and wait. Those that leave turn null in
    // place, so no one is skipped or called twice.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (Component* member = members[i]) {
            member->Guarded([&] { (member->*operations[roster])(); });
        }
    }
}

void Dispatcher::Enlist(Component& component) {
    for (std::size_t roster = 0; roster < rosters.size(); ++roster) {
        Component::CallbackSlot& slot = component.callbackSlots[roster];
        if (slot.wanted) {
            // A component must not be in the list already, or its former position would be lost.
            slot.position = Count(rosters[roster].members);
            rosters[roster].members.push_back(&component);
        }
    }
}

void Dispatcher::Strike(Component& component, std::size_t roster) {
    // The -1 marks it as not listed, which makes a second Strike do nothing.
    const int position = std::exchange(component.callbackSlots[roster].position, -1);
    if (position >= 0) {
        rosters[roster].members[position] = nullptr;
        rosters[roster].hasGaps = true;
    }
}

void Dispatcher::CloseGaps(std::size_t roster) {
    if (!std::exchange(rosters[roster].hasGaps, false)) {
        return;
    }
    std::vector<Component*>& members = rosters[roster].members;
    std::erase(members, nullptr);
    for (int position = 0; position < Count(members); ++position) {
        // Closing up shifts the later members: A, null, C becomes A, C, and C's position goes from
        // 2 to 1.
        members[position]->callbackSlots[roster].position = position;
    }
}

}  // namespace driftline
