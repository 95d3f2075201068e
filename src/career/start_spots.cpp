/*
 * Works out the starts of the whole room from the player list alone, then returns the one asked
 * for. Held starts are settled in a first pass, so that the second can't give them away.
 */
#include "career/start_spots.h"

#include <map>
#include <set>

namespace driftline {
namespace {

int LowestFree(const std::set<int>& taken, int spots) {
    for (int spot = 1; spot <= spots; ++spot) {
        if (!taken.contains(spot)) {
            return spot;
        }
    }
    return spots;
}

}  // namespace

int StartSpotOf(int playerNumber, const std::vector<NetworkPlayer>& players, int spots) {
    std::map<int, const NetworkPlayer*> byNumber;
    for (const NetworkPlayer& player : players) {
        // The map sorts by number, so the order of the list has no effect.
        byNumber.emplace(player.number, &player);
    }
    std::map<int, int> spotOf;
    std::set<int> taken;
    for (const auto& [number, player] : byNumber) {
        const int held = PropertyOr<std::int32_t>(player->properties, startSpotKey);
        // If players 2 and 5 both hold start 3, the insert fails for 5, who then gets start 1 if
        // it is free.
        if (held >= 1 && held <= spots && taken.insert(held).second) {
            spotOf[number] = held;
        }
    }
    for (const auto& [number, player] : byNumber) {
        if (!spotOf.contains(number)) {
            spotOf[number] = LowestFree(taken, spots);
            taken.insert(spotOf[number]);
        }
    }
    const auto found = spotOf.find(playerNumber);
    return found != spotOf.end() ? found->second : LowestFree(taken, spots);
}

}  // namespace driftline
