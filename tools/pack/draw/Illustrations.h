#pragma once

#include "pack/draw/Image.h"

#include <map>
#include <mutex>

namespace quarrow::pack {

/// The flat illustrations that drawings place by name, such as "palm-tree". Read on first use, from any thread.
class Illustrations {
public:
    /// Each is drawn in a square of this side.
    static constexpr double SIDE = 32;

    /// From the installed material.
    Illustrations();

    /// The SVG elements of one. Throws for an unknown name, suggesting others.
    const std::string& markup(const std::string& name) const;

    /// The names that contain a word, in order.
    std::vector<std::string> matching(const std::string& word) const;

    /// Stretched over the whole image.
    Image rasterise(const std::string& name, int width, int height) const;

private:
    const std::map<std::string, std::string>& all() const;

    std::filesystem::path _file;
    mutable std::once_flag _loading;
    mutable std::map<std::string, std::string> _markups;
};

}
