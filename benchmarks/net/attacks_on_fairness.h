#pragma once

#include "net/attacks.h"

namespace driftline::net {

/// An attack on the door or on the bounds that must stay fair to a newcomer and to an honest member of a
/// full room; it lasts so many seconds once it has gathered.
struct LastingAttack {
    std::string name;
    Attack attack;
    double seconds = 0.0;
    /// The loopback addresses that it comes from, each a run; none for one without a crowd.
    std::vector<int> spreads;
    /// It starts on a server that has just started, and the honest players come in beside it.
    bool onAnEmptyServer = false;
};

std::vector<LastingAttack> AttacksOnFairness();

}  // namespace driftline::net
