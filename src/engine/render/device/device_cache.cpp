/*
 * Hands out the device's copy of a mesh or texture, uploading it on first use and again when the
 * source's revision has changed. Entries are keyed by address but watch their source through a
 * weak pointer, so a new object at a dead one's address is uploaded afresh. DropUnused removes the
 * entries whose source is gone, and references from MeshOf to those end with them.
 */
#include "engine/render/device/device_cache.h"

namespace driftline {

namespace {

std::vector<Pixel> Premultiplied(std::span<const Pixel> straight) {
    std::vector<Pixel> pixels(straight.begin(), straight.end());
    for (Pixel& pixel : pixels) {
        // The product is an int, so it does not overflow a byte; 200 at alpha 128 gives 100,
        // rounded down.
        pixel.r = static_cast<std::uint8_t>(pixel.r * pixel.a / 255);
        pixel.g = static_cast<std::uint8_t>(pixel.g * pixel.a / 255);
        pixel.b = static_cast<std::uint8_t>(pixel.b * pixel.a / 255);
    }
    return pixels;
}

// Anisotropic filtering stays off: it can stall a software rasteriser for minutes.
void UploadToBound(const Texture& texture) {
    // With too few pixels for its size, a texture gets storage of undefined content.
    const bool hasPixels = Count(texture.pixels) >= texture.width * texture.height;
    const std::vector<Pixel> pixels = Premultiplied(texture.pixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 hasPixels ? pixels.data() : nullptr);
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void UploadRowsNewerThan(std::uint32_t revision, const Texture& texture) {
    const auto width = static_cast<std::size_t>(texture.width);
    for (int row = 0; row < texture.height; ++row) {
        if (texture.rowRevisions[row] > revision) {
            const std::vector<Pixel> pixels =
                Premultiplied(std::span(texture.pixels).subspan(row * width, width));
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, texture.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels.data());
        }
    }
}

}  // namespace

const DeviceMesh& DeviceCache::MeshOf(const DrawItem& item) {
    if (item.IsScenery()) {
        return *item.deviceMesh;
    }
    const MeshPtr& mesh = *item.mesh;
    auto& entry = meshes[mesh.get()];
    if (entry.TakeChange(mesh)) {
        PackedMesh packed;
        packed.Append(*mesh);
        entry.copy.Upload(packed);
    }
    return entry.copy;
}

GLuint DeviceCache::Bind(const TexturePtr& texture, int unit) {
    auto& entry = textures[texture.get()];
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, entry.copy);
    // This and canBePatched are read before TakeChange overwrites what they rest on. Patching
    // needs storage from an earlier full upload; a copy at revision 4 then receives the rows at 5
    // and 6 and keeps the rest.
    const std::uint32_t copied = entry.revision;
    const bool canBePatched = !entry.source.expired() && !texture->rowRevisions.empty();
    if (entry.TakeChange(texture)) {
        canBePatched ? UploadRowsNewerThan(copied, *texture) : UploadToBound(*texture);
        if (texture->mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
    }
    const GLint betweenMipmaps = blendsMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    // Set on every bind, as blendsMipmaps can change without a new revision. A texture without
    // mipmaps must not ask for them, or it counts as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture->mipmaps ? betweenMipmaps : GL_LINEAR);
    return entry.copy;
}

void DeviceCache::DropUnused() {
    const auto isOrphan = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(meshes, isOrphan);
    std::erase_if(textures, isOrphan);
}

}  // namespace driftline
