#include "engine/render/device/device_cache.h"

namespace driftline {

namespace {

std::vector<Pixel> Premultiplied(std::vector<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        pixel.r = static_cast<std::uint8_t>(pixel.r * pixel.a / 255);
        pixel.g = static_cast<std::uint8_t>(pixel.g * pixel.a / 255);
        pixel.b = static_cast<std::uint8_t>(pixel.b * pixel.a / 255);
    }
    return pixels;
}

// Anisotropic filtering stays off: it can stall a software rasteriser for minutes.
void UploadToBound(const Texture& texture) {
    const bool hasPixels = Count(texture.pixels) >= texture.width * texture.height;
    const std::vector<Pixel> pixels = Premultiplied(texture.pixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 hasPixels ? pixels.data() : nullptr);
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    if (texture.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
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
    if (entry.TakeChange(texture)) {
        UploadToBound(*texture);
    }
    const GLint betweenMipmaps = blendsMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture->mipmaps ? betweenMipmaps : GL_LINEAR);
    return entry.copy;
}

void DeviceCache::DropUnused() {
    const auto isOrphan = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(meshes, isOrphan);
    std::erase_if(textures, isOrphan);
}

}  // namespace driftline
