/*
 * Looks up the expected digest of a package file in a list that is read on first use. The list is
 * kept until the launch options name another package. Its keys are normalized paths relative to
 * the package, so expected() makes its argument relative before searching.
 */
#include "platform/files/PackageDigests.h"

#include "platform/core/LaunchOptions.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/files/FileIo.h"

#include <fmt/format.h>

#include <sstream>

namespace quarrow::inline platform {
namespace {

constexpr std::size_t DIGEST_LENGTH = 32;

}

PackageDigests& PackageDigests::instance() {
    return Runtime::get<PackageDigests>();
}

std::optional<std::string> PackageDigests::expected(const std::filesystem::path& file) {
    const std::filesystem::path& package = LaunchOptions::current().packageDir;
    // An unset _package differs from any path, even an empty one, so the first call always reads.
    if (_package != package) {
        read(package);
    }
    const auto found = _digests.find(file.lexically_relative(package));
    return found == _digests.end() ? std::nullopt : std::optional(found->second);
}

void PackageDigests::read(const std::filesystem::path& package) {
    // Set before reading, so a missing list is tried and warned about once, not at every lookup.
    _package = package;
    _digests.clear();
    std::string list;
    try {
        list = asText(readFile(package / FILE_NAME));
    } catch (const IoError& error) {
        Log::warning(
            fmt::format("The package has no list of its files' digests, so none is checked: {}", error.what()));
        return;
    }
    // One "digest path" a line. A damaged line only fails the file that it names.
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        // Needs 32 characters, a space and at least one character of path. If a path comes twice,
        // the later line wins.
        if (line.size() > DIGEST_LENGTH + 1 && line[DIGEST_LENGTH] == ' ') {
            _digests.insert_or_assign(std::filesystem::path(line.substr(DIGEST_LENGTH + 1)).lexically_normal(),
                                      line.substr(0, DIGEST_LENGTH));
        }
    }
}

}
