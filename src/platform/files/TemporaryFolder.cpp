/*
 * Creates a uniquely named folder and deletes it on destruction.
 */
#include "platform/files/TemporaryFolder.h"

#include <cstdlib>

namespace quarrow::inline platform {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quarrow-XXXXXX";
    // Replaces the X's in place, so the pattern then holds the real name.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot create a temporary folder");
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}
