/*
 * Fills and shows one of three message panels, then starts a routine that hides all three after
 * three seconds. The routine doesn't know which message started it: one shown two seconds after
 * another is gone a second later.
 */
#include "career/info_displayer.h"

#include <fmt/core.h>

#include "career/api.h"
#include "engine/scene/showing.h"

namespace driftline {
namespace {

constexpr float shownSeconds = 3.0f;

}  // namespace

void ZK_InfoDisplayer::ShowShortfall(int price, std::string_view goods) {
    if (ZK_InfoDisplayer* popUp = Instance()) {
        // Worked out in 64 bits, so the difference cannot overflow an int. A price of 500 with 120
        // coins in hand gives 380.
        const std::int64_t lacking = static_cast<std::int64_t>(price) - ZK_API::GetCurrency();
        popUp->ShowInfo("Not Enough Coins",
                        fmt::format("You have to earn {} more coins to purchase this {}", lacking, goods),
                        InfoType::NotEnoughMoney);
    }
}

void ZK_InfoDisplayer::ShowInfo(std::string_view /*title*/, std::string_view description, InfoType type) {
    switch (type) {
        case InfoType::NotEnoughMoney: Show(*notEnoughMoney, *notEnoughMoneyDescText, description); break;
        case InfoType::Rewarded: Show(*reward, *rewardDescText, description); break;
        case InfoType::Info: Show(*info, *infoDescText, description); break;
    }
}

void ZK_InfoDisplayer::CloseInfo() {
    notEnoughMoney->SetActive(false);
}

void ZK_InfoDisplayer::Show(SceneObject& panel, Label& label, std::string_view description) {
    label.text = description;
    panel.SetActive(true);
    StartRoutine(CloseLater());
}

Routine ZK_InfoDisplayer::CloseLater() {
    // Waits without blocking the frame; the panels stay up until the routine resumes.
    co_await Seconds{shownSeconds};
    for (SceneObject* panel : {notEnoughMoney, reward, info}) {
        ShowIfLinked(panel, false);
    }
}

}  // namespace driftline
