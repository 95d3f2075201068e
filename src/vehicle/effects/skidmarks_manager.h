#pragma once

#include "vehicle/singleton.h"

namespace driftline {

class VKTA_Skidmarks;

/// Holds the scene's skid marks, one mesh for each ground.
class VKTA_SkidmarksManager : public VKTA_Singleton<VKTA_SkidmarksManager> {
public:
    static constexpr std::string_view typeName = "VKTA_SkidmarksManager";

    std::vector<Ref<VKTA_Skidmarks>> skidmarks;  ///< By ground index; empty where a ground takes no marks.
    std::vector<int> skidmarksIndexes;

    /// Gives the index to pass as `lastIndex` next time. A request for another ground than the last one, from
    /// whichever wheel, lays nothing and gives -1, so that no strip runs from one mesh into another.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex, int groundIndex);
    void CleanSkidmarks();
    void CleanSkidmarks(int index);

private:
    void OnCreate() override;

    VKTA_Skidmarks* MarksOn(int groundIndex) const;

    int _lastGroundIndex = 0;
};

}  // namespace driftline
