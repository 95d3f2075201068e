/*
 * Checks references that empty when their target dies, and events whose handlers belong to such
 * targets. Listener records what reaches it, so the order and number of calls can be read from its
 * list.
 */
#include "engine/core/event.h"

#include <gmock/gmock.h>

namespace driftline {
namespace {

using testing::ElementsAre;

struct Listener : Tracked {
    std::vector<int> heard;

    void Hear(int value) { heard.push_back(value); }
    void Nod() { heard.push_back(-1); }
};

TEST(Ref, EmptiesWithItsTargetAndNeverPointsAtTheNextTenantOfItsSlot) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> ref = *first;
    const Ref<Tracked> asBase = ref;
    first.reset();
    const Listener second;
    // Makes sure that the slot really was used again; otherwise the checks below would not test
    // that case.
    ASSERT_EQ(second.Id().index, ref.Id().index);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(asBase, nullptr);
    EXPECT_THROW(ref->Nod(), std::logic_error);
}

TEST(Event, CallsEveryKindOfHandlerInOrder) {
    Event<int> event;
    Listener listener;
    event.Subscribe(listener, &Listener::Hear);
    event.Subscribe(listener, &Listener::Nod);
    // Bind fixes the argument, so this handler hears 99 whatever is raised.
    event.Subscribe(Bind(listener, &Listener::Hear, 99));
    event.Subscribe(listener, [&](int value) { listener.Hear(2 * value); });
    event.Raise(4);
    EXPECT_THAT(listener.heard, ElementsAre(4, -1, 99, 8));

    event.Unsubscribe(listener);
    EXPECT_EQ(event.ListenerCount(), 0);
}

TEST(Event, SurvivesHandlersThatChangeItWhileItIsRaised) {
    auto event = std::make_unique<Event<int>>();
    Listener meddler;
    Listener late;
    Listener last;
    auto doomed = std::make_unique<Listener>();
    // Subscribed first, so all of this happens before the others have their turn. The raise must
    // still reach `last`, though the event itself is gone, but not `late`, which joined during it.
    event->Subscribe(meddler, [&] {
        event->Unsubscribe(meddler);
        event->Subscribe(late, &Listener::Hear);
        doomed.reset();
        event.reset();
    });
    event->Subscribe(*doomed, [] { FAIL() << "its owner has gone"; });
    event->Subscribe(last, &Listener::Hear);
    event->Raise(1);
    EXPECT_THAT(late.heard, ElementsAre());
    EXPECT_THAT(last.heard, ElementsAre(1));
}

}  // namespace
}  // namespace driftline
