#pragma once

#include "engine/scene/find_cached.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace driftline {

/// The pop-up that closes by itself. Each message starts its own timer, and the first to run out closes it.
class ZK_InfoDisplayer : public Component {
public:
    enum class InfoType { NotEnoughMoney = 0, Rewarded = 1, Info = 2 };

    static ZK_InfoDisplayer* Instance() { return FindCached(_instance); }
    /// Tells the player, where the scene has a pop-up, how many coins they lack for a "car" or the like.
    static void ShowShortfall(int price, std::string_view goods);

    InfoType infoType = InfoType::NotEnoughMoney;
    Ref<SceneObject> notEnoughMoney, reward, info;
    Ref<Label> notEnoughMoneyDescText, rewardDescText, infoDescText;
    Ref<Button> close;

    /// Each panel has its own heading, so the title is not shown.
    void ShowInfo(std::string_view title, std::string_view description, InfoType type);
    void CloseInfo();

private:
    void Show(SceneObject& panel, Label& label, std::string_view description);
    Routine CloseLater();

    static inline Ref<ZK_InfoDisplayer> _instance;
};

}  // namespace driftline
