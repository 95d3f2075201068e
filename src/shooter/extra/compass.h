#pragma once

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace driftline::fennic {

/// Marks its object on the compass.
class CompassElement : public Component {
public:
    TexturePtr icon;
    Ref<Image> image;  ///< On the strip, while it is marked.
    int id = 0;
    bool addOnStart = false;

    void Add();
    void Remove();
    /// On the ground plane: x and z.
    Vec2 GetVector2Pos() const { return {Object().Position().x, Object().Position().z}; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override { Remove(); }
};

/// A strip that shows a whole turn across its width, with the heading in the middle.
class Compass : public Component {
public:
    static inline Ref<Compass> Instance;

    Ref<RawImage> compass;
    Ref<SceneObject> player;
    Ref<Label> compassText;
    Template compassElementIcon;  ///< Its first child holds an image.
    std::vector<Ref<CompassElement>> compassElements;

    void AddCompassElement(CompassElement& element);
    void RemoveCompassElement(CompassElement& element);

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Degrees to the right of the heading, in -180..180.
    float BearingOf(const CompassElement& element) const;
};

}  // namespace driftline::fennic
