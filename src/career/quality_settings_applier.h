#pragma once

#include "engine/scene/find_cached.h"

namespace driftline {

/// Puts the stored options into effect, when its scene starts and whenever they change.
class ZK_QualitySettingsApplier : public Component {
public:
    static ZK_QualitySettingsApplier* Instance() { return FindCached(_instance); }

    void Check() const;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    static inline Ref<ZK_QualitySettingsApplier> _instance;
};

}  // namespace driftline
