#pragma once

#include <map>

#include "engine/store/settings_store.h"
#include "support/ui_test.h"

namespace driftline {

using SavedGame = std::map<std::string, std::string>;

/// Reads the folder's file as another program would, with every value as text.
SavedGame ReadSavedGame(const std::string& folder);

/// Whether the long forms of these tests are asked for, as scripts/soak does.
bool IsSoaking();

/// The real main menu, and a player with deep pockets.
class ShoppingTest : public UiTest {
protected:
    static constexpr int startCoins = 5'000'000;

    /// The store stays in memory.
    void OpenMenu();
    void OpenStore(const std::string& folder);
    /// Buys the first car, some of everything in its garage, and then the next car.
    void GoShopping(const std::function<void()>& afterClick);
};

}  // namespace driftline
