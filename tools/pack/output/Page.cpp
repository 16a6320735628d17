/*
 * Packs rectangles onto a page by tracking the free areas and giving each rectangle the topmost
 * free corner that has room. Arranging tries square pages of growing size until everything fits,
 * and packing then cuts the page down to the part in use before copying the images. Each box is
 * placed with a border on all sides, which is filled by repeating the image's edge.
 */
#include "pack/output/Page.h"

#include <algorithm>
#include <fmt/format.h>

namespace quarrow::pack {
namespace {

constexpr int SMALLEST_SIDE = 256;
constexpr int BORDERS = 2 * Page::ORIGIN;

// Shared edges count as inside, so equal boxes contain each other.
bool contains(const Box& outer, const Box& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

/// The largest empty rectangles of a page, which may overlap one another.
class FreeSpace {
public:
    FreeSpace(int width, int height) : _free{{0, 0, width, height}} {}

    /// The highest place, and then the leftmost, that has room.
    std::optional<Box> take(int width, int height) {
        std::optional<Box> best;
        for (const Box& room : _free) {
            if (room.width >= width && room.height >= height &&
                (!best || std::tie(room.y, room.x) < std::tie(best->y, best->x))) {
                best = Box{room.x, room.y, width, height};
            }
        }
        if (best) {
            cutOut(*best);
        }
        return best;
    }

private:
    // Replaces each room that the box overlaps by what is left of it. Taking 100x50 from the
    // corner of an empty 256x256 page leaves 156x256 at (100, 0) and 256x206 at (0, 50), which
    // overlap in the lower right.
    void cutOut(const Box& used) {
        const int right = used.x + used.width, bottom = used.y + used.height;
        std::vector<Box> remains;
        std::erase_if(_free, [&](const Box& room) {
            const int roomRight = room.x + room.width, roomBottom = room.y + room.height;
            // Boxes that merely touch do not overlap, so such a room stays whole.
            if (used.x >= roomRight || right <= room.x || used.y >= roomBottom || bottom <= room.y) {
                return false;
            }
            // Where the box reaches the room's edge or passes it, the strip's size is zero or
            // negative, and the test for emptiness below has to drop it.
            remains.push_back({room.x, room.y, used.x - room.x, room.height});
            remains.push_back({right, room.y, roomRight - right, room.height});
            remains.push_back({room.x, room.y, room.width, used.y - room.y});
            remains.push_back({room.x, bottom, room.width, roomBottom - bottom});
            return true;
        });
        for (const Box& rest : remains) {
            // Keeps the list free of rooms that lie within others, which would only slow the
            // search; the next step removes the older rooms that this one covers.
            if (rest.empty() || std::ranges::any_of(_free, [&](const Box& room) { return contains(room, rest); })) {
                continue;
            }
            std::erase_if(_free, [&](const Box& room) { return contains(rest, room); });
            _free.push_back(rest);
        }
    }

    std::vector<Box> _free;
};

// With no regions the page is still 1x1. A single 100x50 image at (1, 1) needs 102x52, borders
// included.
Box extentOf(const std::vector<Box>& regions) {
    Box extent{0, 0, 1, 1};
    for (const Box& region : regions) {
        extent.width = std::max(extent.width, region.x + region.width + Page::ORIGIN);
        extent.height = std::max(extent.height, region.y + region.height + Page::ORIGIN);
    }
    return extent;
}

/// Gives the boxes their places on a square page, tallest first. False if one finds none.
bool placeAll(std::vector<Box>& boxes, int side, bool pinFirst) {
    // Sorts pointers, so the boxes themselves stay in the caller's order and still match its
    // images.
    std::vector<Box*> order;
    order.reserve(boxes.size());
    for (Box& box : boxes) {
        order.push_back(&box);
    }
    // A pinned box is left out of the sort and placed first, on the empty page, which puts it in
    // the corner. The stable sort keeps equal sizes in their given order.
    std::stable_sort(order.begin() + (pinFirst && !order.empty()), order.end(), [](const Box* a, const Box* b) {
        return std::tie(a->height, a->width) > std::tie(b->height, b->width);
    });

    FreeSpace space(side, side);
    // Stops at the first box without room, leaving earlier ones already moved. Another attempt may
    // reuse them, as only width and height are read.
    return std::ranges::all_of(order, [&](Box* box) {
        const auto place = space.take(box->width + BORDERS, box->height + BORDERS);
        if (place) {
            *box = {place->x + Page::ORIGIN, place->y + Page::ORIGIN, box->width, box->height};
        }
        return place.has_value();
    });
}

}

std::optional<std::vector<Box>> Page::arrange(std::vector<Box> sizes, int longestSide, bool pinFirst) {
    // For a limit of 2048 the sides are 256, 384, 576, 864, 1296, 1944 and 2048. A limit below 256
    // is tried at once and alone.
    for (int side = std::min(SMALLEST_SIDE, longestSide);; side = std::min(side * 3 / 2, longestSide)) {
        if (placeAll(sizes, side, pinFirst)) {
            return sizes;
        }
        if (side == longestSide) {
            return std::nullopt;
        }
    }
}

bool Page::fits(std::vector<Box> sizes, int longestSide) {
    // Goes straight to the largest page, where `arrange` may first try several smaller ones.
    return placeAll(sizes, longestSide, false);
}

Page Page::pack(const std::vector<Image>& images, int longestSide, bool pinFirst) {
    std::vector<Box> sizes;
    sizes.reserve(images.size());
    for (const Image& image : images) {
        sizes.push_back({0, 0, image.width, image.height});
    }
    const auto regions = arrange(sizes, longestSide, pinFirst);
    if (!regions) {
        throw std::runtime_error(
            fmt::format("its {0} pictures do not fit on {1}x{1} pixels", images.size(), longestSide));
    }

    const Box extent = extentOf(*regions);
    Page page{Image(extent.width, extent.height), *regions};
    for (std::size_t i = 0; i < images.size(); ++i) {
        page.image.paste(images[i], page.regions[i].x, page.regions[i].y);
        // Needs the pasted pixels, whose edge it repeats into the border. Neighbours lie two
        // pixels apart, one for each border.
        page.image.extrude(page.regions[i]);
    }
    return page;
}

}
