#pragma once

#include "engine/core/mesh.h"
#include "engine/render/drawable.h"
#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace driftline {

/// Unlit text in the world, in its object's x-y plane. It reads rightly to a camera that looks along the
/// object's forward axis, and is not seen from behind.
class WorldText : public Drawable, public Visual {
public:
    static constexpr float metresPerUnit = 0.1f;  ///< Of the font size.

    std::string text;
    float fontSize = 10.0f;  ///< The em in tenths of a metre, before the object's scale.
    FontFace face = FontFace::Bold;
    Color color = Color::white;
    /// Which side of the text lies at the object.
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool facesCamera = false;

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;
    void CopyVisualTo(SceneObject& copy) const override;

private:
    struct Wording {
        std::string text;
        float fontSize = 0.0f;
        FontFace face{};
        TextAlign align{};
        TextVerticalAlign verticalAlign{};
        std::int64_t lookups = 0;  ///< Of characters' fonts: one that was a box may have its letter now.

        bool operator==(const Wording&) const = default;
    };

    /// The letters that lie on one page of glyphs.
    struct Piece {
        MeshPtr mesh;
        Material material;
    };

    void RebuildIfChanged() const;

    mutable Wording built;
    mutable std::vector<Piece> pieces;
    mutable Bounds localBounds;
};

}  // namespace driftline
