#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace driftline::net {

/// The rooms that a random join may take, by kind, so that it picks one without looking at the others.
class FreeRooms {
public:
    /// Empty when the room is gone, or a random join may not take it.
    void Update(const std::string& room, std::optional<std::string> kind);
    /// Null when there is none.
    const std::string* Pick(std::string_view kind, RandomSource& chance) const;

private:
    struct Place {
        std::string kind;
        std::size_t index = 0;
    };

    void Remove(const std::string& room);

    std::map<std::string, std::vector<std::string>, std::less<>> byKind;
    std::map<std::string, Place, std::less<>> places;
};

}  // namespace driftline::net
