/*
 * Creates the folder with mkdtemp, which replaces the six X characters in place with a unique
 * ending.
 */
#include "engine/store/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace driftline {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "driftline-XXXXXX") {
    if (mkdtemp(path.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "a temporary folder cannot be made");
    }
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace driftline
