/*
 * Checks how players in a room are given starting places. Starts are numbered from 1, and the
 * answer depends on who is listed, which start each one holds and how many the level has. Each row
 * asks for one player and names the start expected.
 */
#include "career/start_spots.h"

#include <gtest/gtest.h>

namespace driftline {
namespace {

/// A player by number, holding the start given, or none for 0.
NetworkPlayer Holding(int number, int spot) {
    NetworkPlayer player{.number = number};
    if (spot != 0) {
        // A player without a start lacks the property altogether, rather than storing 0.
        player.properties[std::string(startSpotKey)] = spot;
    }
    return player;
}

TEST(StartSpots, EveryPlayerPresentHasAStartOfTheirOwnAndKeepsIt) {
    struct Case {
        const char* room;
        std::vector<NetworkPlayer> players;
        int asking;
        int spot;
        int spots = 8;
    };
    const Case cases[] = {
        {"numbers beyond the starts", {Holding(1, 0), Holding(8, 0), Holding(9, 0)}, 9, 3},
        {"a start freed by a leaver", {Holding(4, 1), Holding(6, 3), Holding(7, 0)}, 7, 2},
        {"a held start outlasts lower numbers", {Holding(2, 0), Holding(5, 1)}, 5, 1},
        {"and pushes them on", {Holding(2, 0), Holding(5, 1)}, 2, 2},
        {"the lower number wins a start held twice", {Holding(3, 2), Holding(6, 2)}, 6, 1},
        {"a start beyond the level is no start", {Holding(1, 0), Holding(2, 40)}, 2, 2},
        {"more players than starts share the last", {Holding(1, 1), Holding(2, 2), Holding(3, 0)}, 3, 2, 2},
        {"a player not yet listed", {Holding(1, 1)}, 5, 2},
    };
    // In the first row nobody holds a start, so players 1, 8 and 9 get 1, 2 and 3 by rank. In the
    // seventh both starts are held, and player 3 shares number 2.
    for (const Case& c : cases) {
        EXPECT_EQ(StartSpotOf(c.asking, c.players, c.spots), c.spot) << c.room;
    }
}

}  // namespace
}  // namespace driftline
