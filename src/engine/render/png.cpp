/*
 * Saves pictures through stb's image writer, whose function bodies this macro compiles here;
 * defining it in a second source file would duplicate them at link time.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <fstream>

#include "engine/render/texture.h"

namespace driftline {

bool SavePng(const Texture& picture, const std::string& path) {
    if (picture.pixels.empty()) {
        return false;
    }
    const auto write = [](void* file, void* bytes, int count) {
        static_cast<std::ofstream*>(file)->write(static_cast<const char*>(bytes), count);
    };
    constexpr int channels = sizeof(Pixel);
    std::ofstream file(path, std::ios::binary);
    // PNG stores the top row first, while row 0 of a texture is the bottom one.
    stbi_flip_vertically_on_write(1);
    const bool encoded = stbi_write_png_to_func(write, &file, picture.width, picture.height, channels,
                                                picture.pixels.data(), picture.width * channels) != 0;
    // Closing flushes the buffer, so a disk that fills up at the last moment still shows in
    // `good()`.
    file.close();
    return encoded && file.good();
}

}  // namespace driftline
