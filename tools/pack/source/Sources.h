#pragma once

#include "pack/base/Cache.h"
#include "pack/source/Node.h"
#include "pack/source/Value.h"

namespace quarrow::pack {

/// Names that the sources can use without defining them, and the files that these come from.
struct Given {
    Scope names;
    std::vector<std::filesystem::path> files;
};

/// Every `*.art.xml` file below the content folder, read and expanded.
struct Sources {
    static Sources load(const std::filesystem::path& contentDirectory, const Cache& cache, const Given& given = {});

    /// The files' plain top-level elements: the kit's first, then by path.
    std::vector<Node> declarations;
    /// The files and folders whose change calls for a new package.
    std::vector<std::filesystem::path> watched;
};

}
