#pragma once

#include "pack/draw/Image.h"

#include <optional>

namespace quarrow::pack {

/// Several images packed into one, each with its edge repeated once around it.
struct Page {
    /// Where the first image lands when it is pinned.
    static constexpr int ORIGIN = 1;

    /// Finds a place for each image on a page of at most `longestSide` pixels each way, or gives none.
    /// With `pinFirst` the first image goes to (`ORIGIN`, `ORIGIN`) whatever the others are.
    static std::optional<std::vector<Box>> arrange(std::vector<Box> sizes, int longestSide, bool pinFirst = false);

    /// Whether `arrange` would succeed, at a fraction of its cost.
    static bool fits(std::vector<Box> sizes, int longestSide);

    /// Throws if they do not fit.
    static Page pack(const std::vector<Image>& images, int longestSide, bool pinFirst = false);

    Image image;
    /// In the order of the images.
    std::vector<Box> regions;
};

}
