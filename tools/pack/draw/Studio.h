#pragma once

#include "pack/base/Recipe.h"
#include "pack/draw/Illustrations.h"
#include "pack/draw/Typesetter.h"
#include "pack/source/Node.h"

namespace quarrow::pack {

/// Turns drawings into pixels. It must outlive the recipes that it hands out.
class Studio {
public:
    /// What an element that holds a drawing may say about it.
    static constexpr const char* CANVAS_ATTRIBUTES = "size view origin blank";

    explicit Studio(const std::filesystem::path& contentDirectory);

    /// The canvas's `size`; fails on a canvas without one, or with one too small or too large to draw.
    static Node::Size canvasSize(const Node& canvas);

    /// The element's children drawn on a canvas of its `size`, with `density` pixels to a unit, as an `.atf` file.
    RecipePtr drawing(const Node& canvas, double density = 1) const;

    /// The same, at once.
    Image draw(const Node& canvas, double density = 1) const;

    const Illustrations& illustrations() const { return _illustrations; }
    const Typesetter& typesetter() const { return _typesetter; }

    /// Part of the key of every recipe that draws: it stands for the painter's version and third-party material.
    const std::string& edition() const { return _edition; }

private:
    Illustrations _illustrations;
    Typesetter _typesetter;
    std::string _edition;
};

}
