#pragma once

#include "platform/files/FileIo.h"
#include "platform/files/PackageDigests.h"
#include "platform/files/TemporaryFolder.h"

namespace quarrow::inline tests {

/// A package that a test fills with a few files of its own. Like every package that the build makes, it has a list
/// of digests, empty here, so that none of its files is checked.
class SmallPackage {
public:
    SmallPackage() { writeFile(_folder.path() / PackageDigests::FILE_NAME, {}); }

    const std::filesystem::path& path() const { return _folder.path(); }

private:
    TemporaryFolder _folder;
};

}
