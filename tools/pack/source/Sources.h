#pragma once

#include "pack/source/Node.h"

namespace quarrow::pack {

/// Every `*.art.xml` file below the content folder, read and expanded.
struct Sources {
    static Sources load(const std::filesystem::path& contentDirectory);

    /// The files' plain top-level elements: the kit's first, then by path.
    std::vector<Node> declarations;
    /// The files and folders whose change calls for a new package.
    std::vector<std::filesystem::path> watched;
};

}
