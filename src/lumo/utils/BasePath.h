#pragma once

#include "platform/core/Runtime.h"

#include <string>
#include <string_view>

namespace quarrow::inline lumo {

/// The folder that the program counts as its own.
struct BasePath {
    static BasePath& instance() { return Runtime::get<BasePath>(); }

    /// Keeps the address that the program was loaded from up to its last "/"; one without any changes nothing.
    void setPathFromStage(std::string_view contentUrl) {
        if (const std::size_t slash = contentUrl.rfind('/'); slash != std::string_view::npos) {
            basePath = contentUrl.substr(0, slash + 1);
        }
    }

    std::string basePath;
};

}
