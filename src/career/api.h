#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace driftline {

/// The player's coins, and what they own.
class ZK_API {
public:
    static inline Event<> OnPlayerCoinsChanged;

    enum class Sale {
        Sold,
        Owned,  ///< Nothing was charged.
        TooFewCoins,
        NotSaved,  ///< The saved game could not take it; nothing changed.
    };

    static int GetCurrency();
    /// Does not check the balance. Here and in AddCurrency the change goes onto the balance that the saved
    /// game holds when it is saved, which may be later when another program holds the file; the balance shown
    /// has it at once. It stops at the ends of an int's range.
    static void ConsumeCurrency(int consume);
    static void AddCurrency(int add);
    /// Charges the price and delivers, as one step against the saved game: the balance and `isOwned` are
    /// asked of the file as it is at that moment, so that another copy of the game on it can not be paid
    /// twice. Unless the file could not take it, OnPlayerCoinsChanged follows, whatever came of it.
    static Sale Sell(int price, const std::function<bool()>& isOwned, const std::function<void()>& deliver);

    /// These give the ownership keys that exist, whatever they hold.
    static std::vector<std::string> GetUnlockedVehicles();
    static std::vector<std::string> GetUnlockedPaints();
    static std::vector<std::string> GetUnlockedWheels();
};

}  // namespace driftline
