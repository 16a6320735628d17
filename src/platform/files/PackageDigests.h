#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quarrow::inline platform {

/// The MD5 digest of each file of the package, as the build wrote them into its "digests" file. A file that no longer
/// matches has been damaged since, and is refused before a decoder reads it. Without that list nothing is checked,
/// which is told as a warning.
class PackageDigests {
public:
    static constexpr std::string_view FILE_NAME = "digests";

    static PackageDigests& instance();

    /// The digest that a file of the package should have, if the list holds it.
    std::optional<std::string> expected(const std::filesystem::path& file);

private:
    void read(const std::filesystem::path& package);

    std::optional<std::filesystem::path> _package;
    std::map<std::filesystem::path, std::string> _digests;
};

}
