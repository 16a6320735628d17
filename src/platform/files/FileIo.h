#pragma once

#include "platform/files/Bytes.h"

#include <filesystem>

namespace quarrow::inline platform {

/// A file or an address that cannot be read or written.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a whole file at once, or throws IoError.
Bytes readFile(const std::filesystem::path& file);
/// Replaces a file, or throws IoError.
void writeFile(const std::filesystem::path& file, ByteView bytes);

}
