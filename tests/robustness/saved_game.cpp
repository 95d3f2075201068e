/*
 * These helpers let the robustness tests play a shopping session through the menu's own controls
 * and then check what reached the disk. OpenMenu() comes first, since it restarts the game,
 * OpenStore() then attaches a folder, and GoShopping() clicks. ReadSavedGame() goes round the
 * game's store and reads the table straight through SQLite.
 */
#include "robustness/saved_game.h"

#include <sqlite3.h>

#include "content/content.h"
#include "engine/scene/scenes.h"

namespace driftline {

SavedGame ReadSavedGame(const std::string& folder) {
    SavedGame game;
    sqlite3* database = nullptr;
    // A missing file opens as a new, empty database, so the query below then fails for want of its
    // table.
    sqlite3_open((folder + "/settings.db").c_str(), &database);
    const auto keep = [](void* into, int, char** columns, char**) {
        (*static_cast<SavedGame*>(into))[columns[0]] = columns[1];
        // Anything but zero would stop the query at this row.
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(database, "SELECT key, value FROM settings", keep, &game, nullptr), SQLITE_OK);
    sqlite3_close(database);
    return game;
}

bool IsSoaking() {
    return std::getenv("DRIFTLINE_SOAK") != nullptr;
}

void ShoppingTest::OpenMenu() {
    Restart();
    RegisterContent();
    Scenes::LoadNow("MainMenu");
    RunSeconds(0.5f);
}

void ShoppingTest::OpenStore(const std::string& folder) {
    Store().Open(folder);
    Store().SetInt("Currency", startCoins);
    RunFrames();
}

void ShoppingTest::GoShopping(const std::function<void()>& afterClick) {
    constexpr int goodsPerShelf = 4;
    const auto click = [&](std::string_view name) {
        Click(name);
        RunFrames(3);
        afterClick();
    };
    click("BuyCar");
    // What is clickable before a shelf is opened is not goods, and is subtracted from each shelf's
    // list below.
    const std::vector<std::string> alwaysThere = ClickableControlNames();
    for (const char* shelf : {"Upgrades", "Paint", "Wheels", "Spoilers", "Decals", "Neon", "Sirens"}) {
        click(shelf);
        std::vector<std::string> goods = ClickableControlNames();
        std::erase_if(goods,
                      [&](const std::string& name) { return std::ranges::count(alwaysThere, name) > 0; });
        // Takes the last four goods, or fewer: a shelf of two gives two clicks.
        std::for_each(goods.end() - std::min(goodsPerShelf, Count(goods)), goods.end(), click);
    }
    click("NextCar");
    click("BuyCar");
}

}  // namespace driftline
