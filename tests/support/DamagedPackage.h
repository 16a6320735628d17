#pragma once

#include "drive/Driver.h"
#include "platform/files/FileIo.h"

#include <functional>

namespace quarrow::inline tests {

/// A stand-in for the built package, in which files can be removed or replaced.
class DamagedPackage {
public:
    DamagedPackage() {
        namespace fs = std::filesystem;
        const fs::path original = Driver::defaults().game.packageDir;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(original)) {
            const fs::path copy = _folder.path() / entry.path().lexically_relative(original);
            if (entry.is_directory()) {
                fs::create_directory(copy);
            } else {
                fs::create_symlink(entry.path(), copy);
            }
        }
    }

    /// Removes every file whose path holds that text.
    void remove(std::string_view text) const {
        for (const std::filesystem::path& file : filesWith(text)) {
            std::filesystem::remove(file);
        }
    }

    void replace(std::string_view text, std::string_view content) const {
        damage(text, [&](const Bytes&) { return toBytes(content); });
    }

    /// Replaces every file whose path holds that text by what the function makes of it.
    void damage(std::string_view text, const std::function<Bytes(const Bytes&)>& change) const {
        for (const std::filesystem::path& file : filesWith(text)) {
            const Bytes original = readFile(file);
            std::filesystem::remove(file);
            writeFile(file, change(original));
        }
    }

    /// The number of files whose path holds that text.
    std::size_t count(std::string_view text) const { return filesWith(text).size(); }

    DriverOptions options() const {
        DriverOptions options = Driver::defaults();
        options.game.packageDir = _folder.path();
        return options;
    }

private:
    std::vector<std::filesystem::path> filesWith(std::string_view text) const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder.path())) {
            if (entry.is_symlink() && entry.path().string().find(text) != std::string::npos) {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    TemporaryFolder _folder;
};

}
