/*
 * Gives each tracked object a slot and that slot's current generation, and reuses slots once they
 * are free.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace driftline {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

constinit std::vector<std::uint32_t> Tracked::generations;

Tracked::Tracked() {
    if (freeSlots.empty()) {
        // The first growth makes two slots, so that slot 0 stays unused.
        generations.resize(generations.empty() ? 2 : generations.size() + 1);
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size() - 1));
    }
    identity = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    // Raised before the slot is reused, so identities of the old object stop matching.
    ++generations[identity.index];
    freeSlots.push_back(identity.index);
}

void ThrowEmptyRef() {
    throw std::logic_error("an empty reference was used");
}

}  // namespace driftline
