#pragma once

#include "career/upgrades/car_keys.h"

namespace driftline {

class MeshRenderer;

/// Shows one of the options below it, or none, and remembers which. An index that names no option is ignored.
class OptionManager : public Component {
public:
    int selectedIndex = car_key::none;

    void Initialize() { CheckUpgrades(); }
    /// Shows the saved choice.
    void CheckUpgrades();
    /// Shows and saves a choice, and marks it as owned.
    void Upgrade(int index);
    /// These two save nothing.
    void DisableAll() { ShowOnly(car_key::none); }
    void ShowOnly(int index);

protected:
    explicit OptionManager(std::string_view selectionKey) : selectionKey(selectionKey) {}

    /// Fills the list, and gives the options' objects in its order.
    template <class Option>
    std::vector<SceneObject*> CollectInto(std::vector<Ref<Option>>& options) const {
        options = ToRefs(GetAllInChildren<Option>(Inactive::Include));
        std::vector<SceneObject*> objects;
        objects.reserve(options.size());
        for (const Option* option : options) {
            objects.push_back(&option->Object());
        }
        return objects;
    }

private:
    virtual std::vector<SceneObject*> Collect() = 0;
    /// Runs while `selectedIndex` is still the old choice.
    virtual void MarkOwned(int index) const = 0;

    std::string_view selectionKey;
};

class ZK_VehicleUpgrade_Spoiler : public Component {
public:
    Ref<MeshRenderer> bodyRenderer;
    int index = 0;  ///< Which of the renderer's materials takes paint; -1 for none.
    Color color = Color::gray;

    void UpdatePaint(Color newColor);

private:
    void OnEnable() override;

    void Show(Color paint) const;
};

class ZK_VehicleUpgrade_SpoilerManager : public OptionManager {
public:
    std::vector<Ref<ZK_VehicleUpgrade_Spoiler>> spoiler;

    ZK_VehicleUpgrade_SpoilerManager() : OptionManager(car_key::selectedSpoiler) {}

    void Paint(Color color) const;

private:
    std::vector<SceneObject*> Collect() override { return CollectInto(spoiler); }
    void MarkOwned(int index) const override;
};

class ZK_VehicleUpgrade_Neon : public Component {};

class ZK_VehicleUpgrade_NeonManager : public OptionManager {
public:
    std::vector<Ref<ZK_VehicleUpgrade_Neon>> neon;
    // The ends of the ownership keys.
    std::string red = "Neon_Red";
    std::string green = "Neon_Green";
    std::string blue = "Neon_Blue";
    std::string white = "Neon_White";
    std::string orange = "Neon_Orange";
    std::string yellow = "Neon_Yellow";

    ZK_VehicleUpgrade_NeonManager() : OptionManager(car_key::selectedNeon) {}

    /// The options run red, green, blue, yellow, orange, white. Null for any other index.
    const std::string* KeySuffix(int index) const;

private:
    std::vector<SceneObject*> Collect() override { return CollectInto(neon); }
    void MarkOwned(int index) const override;
};

class ZK_VehicleUpgrade_Siren : public Component {};

class ZK_VehicleUpgrade_SirenManager : public OptionManager {
public:
    std::vector<Ref<ZK_VehicleUpgrade_Siren>> sirens;

    ZK_VehicleUpgrade_SirenManager() : OptionManager(car_key::selectedSiren) {}

private:
    std::vector<SceneObject*> Collect() override { return CollectInto(sirens); }
    void MarkOwned(int index) const override;
};

}  // namespace driftline
