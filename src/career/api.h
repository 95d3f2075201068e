#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace driftline {

/// The player's coins, and what they own.
class ZK_API {
public:
    static inline Event<> OnPlayerCoinsChanged;

    static int GetCurrency();
    /// Does not check the balance. Here and in AddCurrency it stops at the ends of an int's range.
    static void ConsumeCurrency(int consume);
    static void AddCurrency(int add);

    /// These give the ownership keys that exist, whatever they hold.
    static std::vector<std::string> GetUnlockedVehicles();
    static std::vector<std::string> GetUnlockedPaints();
    static std::vector<std::string> GetUnlockedWheels();
};

}  // namespace driftline
