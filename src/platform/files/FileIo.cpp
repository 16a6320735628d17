#include "platform/files/FileIo.h"

#include <fstream>

namespace quarrow::inline platform {

Bytes readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    Bytes bytes(error ? 0 : size);
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        throw IoError("cannot read " + file.string());
    }
    return bytes;
}

void writeFile(const std::filesystem::path& file, ByteView bytes) {
    std::ofstream stream(file, std::ios::binary);
    if (!stream.write(asText(bytes).data(), std::ssize(bytes)).flush()) {
        throw IoError("cannot write " + file.string());
    }
}

}
