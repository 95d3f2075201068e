#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net_support/hostile_crowd.h"

namespace driftline::net {

using Crowds = std::vector<std::unique_ptr<HostileCrowd>>;
/// Gathers crowds from so many loopback addresses and sets them going; they stop when they are destroyed.
using Attack = std::function<Crowds(const NetAddress& server, int addresses)>;

struct NamedAttack {
    std::string name;
    Attack attack;
};

/// The honest pair's room, which some crowds go for.
inline constexpr std::string_view honestRoom = "Honest";

/// Each within what the server allows one connection.
std::vector<NamedAttack> Attacks();

}  // namespace driftline::net
