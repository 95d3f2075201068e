#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/curve.h"
#include "engine/scene/scene_object.h"

namespace driftline {

struct VectorKey {
    float time = 0.0f;
    Vec3 value;
};

enum class Easing { Smooth, Linear };

/// Keyframes for an object and its descendants. A target is the name of a descendant, or "" for the animated
/// object itself. Poses count from the rest pose, which is how the target stood when it was first animated:
///
///     AnimationClip("Kick").Move("Slide", {{0, {}}, {0.03f, {0, 0, -0.04f}}, {0.1f, {}}}).Share()
class AnimationClip {
public:
    enum class Channel { Position, Rotation, Scale, Property };
    using Setter = std::function<void(SceneObject& target, float value)>;

    struct Track {
        std::string target;
        Channel channel = Channel::Position;
        std::array<Curve, 3> axes{};  ///< A property uses the first only.
        std::string property{};
        Setter set{};

        Vec3 Evaluate(float time) const;
    };

    explicit AnimationClip(std::string name) : name(std::move(name)) {}

    /// Offsets along the parent's axes.
    AnimationClip& Move(std::string target, const std::vector<VectorKey>& keys,
                        Easing easing = Easing::Smooth);
    /// Euler angles about the target's own axes; they may go beyond a full turn.
    AnimationClip& Turn(std::string target, const std::vector<VectorKey>& keys,
                        Easing easing = Easing::Smooth);
    /// Factors.
    AnimationClip& Scale(std::string target, const std::vector<VectorKey>& keys,
                         Easing easing = Easing::Smooth);
    /// Any other number. Clips that give it the same name fade into each other. A property has no rest value:
    /// it stays as it is while the clip that is playing has no track for it.
    AnimationClip& Property(std::string target, std::string property, Curve values, Setter set);

    /// A field of a component: `Property("", "alpha", curve, &CanvasGroup::alpha)`.
    template <class T>
    AnimationClip& Property(std::string target, std::string property, Curve values, float T::*field) {
        const auto set = [field](SceneObject& object, float value) {
            if (T* component = object.Get<T>()) {
                component->*field = value;
            }
        };
        return Property(std::move(target), std::move(property), std::move(values), set);
    }

    AnimationClip& Loop();
    /// Makes it last at least this long; otherwise it ends with its last key.
    AnimationClip& Hold(float seconds);
    std::shared_ptr<const AnimationClip> Share() const { return std::make_shared<AnimationClip>(*this); }

    const std::string& Name() const { return name; }
    float Length() const { return length; }
    bool Loops() const { return loops; }
    const std::vector<Track>& Tracks() const { return tracks; }

private:
    AnimationClip& Add(Track track);

    std::string name;
    float length = 0.0f;
    bool loops = false;
    std::vector<Track> tracks;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace driftline
