/*
 * Renders a mesh to a square picture on the processor. Thumbnail turns the mesh, fits it to the
 * canvas and gives each triangle one flat shade, and DepthCanvas keeps the nearest surface at each
 * pixel. After the turn, x and y become pixels and a smaller z is nearer to the viewer.
 */
#include "content/kit/thumbnail.h"

#include <array>

#include "content/kit/mesh_builder.h"

namespace driftline {
namespace {

constexpr float filledShare = 0.96f;
constexpr float ambient = 0.7f;
constexpr float sunlight = 0.5f;
// Close enough to unit length for its dot product with a normal to serve as a cosine; brightness
// thus runs from 0.7 to about 1.2.
constexpr Vec3 towardSun{-0.4f, 0.7f, -0.6f};

// Reads x and y alone, and its sign follows the winding.
float TwiceArea(Vec3 a, Vec3 b, Vec3 c) {
    return Cross(b - a, c - a).z;
}

class DepthCanvas {
public:
    explicit DepthCanvas(int pixels)
        : picture(Texture::Filled(pixels, pixels, Color::clear)), depths(picture.pixels.size(), infinity) {}

    /// The corners' x and y are pixels.
    void Fill(const std::array<Vec3, 3>& corners, Color color) {
        const auto [a, b, c] = corners;
        const float area = TwiceArea(a, b, c);
        // A triangle seen edge-on covers nothing and would divide by zero below.
        if (area == 0.0f) {
            return;
        }
        const Bounds box = Bounds::Around(corners);
        for (int y = Within(box.Low().y); y <= Within(box.High().y); ++y) {
            for (int x = Within(box.Low().x); x <= Within(box.High().x); ++x) {
                const Vec3 middle{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0.0f};
                // Dividing by the signed area makes the weights positive inside for either
                // winding. They sum to 1, so they also blend the corners' depths.
                const Vec3 weights =
                    Vec3{TwiceArea(middle, b, c), TwiceArea(a, middle, c), TwiceArea(a, b, middle)} / area;
                if (std::min({weights.x, weights.y, weights.z}) >= 0.0f) {
                    Plot(x, y, Dot(weights, {a.z, b.z, c.z}), color);
                }
            }
        }
    }

    Texture picture;

private:
    // The width serves both axes because the canvas is square.
    int Within(float pixel) const { return ClampInt(FloorToInt(pixel), 0, picture.width - 1); }

    void Plot(int x, int y, float depth, Color color) {
        // Depths start at infinity, so the first surface wins; at equal depth the earlier triangle
        // stays.
        if (float& nearest = depths[y * picture.width + x]; depth < nearest) {
            nearest = depth;
            picture.Set(x, y, color);
        }
    }

    std::vector<float> depths;
};

}  // namespace

TexturePtr Thumbnail(const Mesh& mesh, Quat turn, int pixels) {
    const Mesh turned = Transformed(mesh, {}, turn);
    const Bounds bounds = Bounds::Around(turned.vertices);
    const float half = static_cast<float>(pixels) / 2.0f;
    // One scale for all axes keeps proportions and normals. At 128 pixels, extents of 2 and 1 give
    // 30.72 pixels per unit. The turned mesh must have some width or height.
    const float scale = half * filledShare / std::max(bounds.extents.x, bounds.extents.y);
    const auto corner = [&](int index) {
        return (turned.vertices[turned.indices[index]] - bounds.center) * scale + Vec3{half, half, 0.0f};
    };

    DepthCanvas canvas(pixels);
    for (int first = 0; first < Count(turned.indices); first += 3) {
        const std::array corners{corner(first), corner(first + 1), corner(first + 2)};
        const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]).Normalized();
        // The first corner's colour stands for the whole triangle.
        const Color color = turned.colors.empty() ? Color::white : turned.colors[turned.indices[first]];
        canvas.Fill(corners, color * (ambient + sunlight * Clamp01(Dot(normal, towardSun))));
    }
    return std::make_shared<Texture>(std::move(canvas.picture));
}

}  // namespace driftline
