#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/device/device_mesh.h"
#include "engine/render/draw_queue.h"

namespace driftline {

/// The device's copies of meshes and textures. A copy follows its source's revision and goes when that does.
class DeviceCache {
public:
    const DeviceMesh& MeshOf(const DrawItem& item);
    /// On the device a texture's colours are multiplied by its alpha, so that filtering leaves no fringe.
    GLuint Bind(const TexturePtr& texture, int unit);

    void SetMipmapBlending(bool on) { blendsMipmaps = on; }
    void DropUnused();
    int ObjectCount() const { return Count(meshes) + Count(textures); }

private:
    template <class Source, class Copy>
    struct Entry {
        /// False when the copy is up to date; otherwise it counts as such from now on.
        bool TakeChange(const std::shared_ptr<Source>& current) {
            const bool changed = source.expired() || revision != current->revision;
            if (changed) {
                source = current;
                revision = current->revision;
            }
            return changed;
        }

        std::weak_ptr<Source> source;
        std::uint32_t revision = 0;
        Copy copy;
    };

    std::unordered_map<const Mesh*, Entry<Mesh, DeviceMesh>> meshes;
    std::unordered_map<const Texture*, Entry<Texture, GlTexture>> textures;
    bool blendsMipmaps = true;
};

}  // namespace driftline
