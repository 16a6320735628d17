/*
 * Checks a canvas, fits its coordinates to its size and renders its children. The drawing method
 * wraps that work in a recipe whose key is made from the edition, the density and the canvas's
 * content, while draw does it immediately.
 */
#include "pack/draw/Studio.h"

#include "pack/draw/Codecs.h"
#include "pack/draw/Svg.h"
#include "pack/draw/SvgWriter.h"

#include <cmath>
#include <fmt/format.h>

namespace quarrow::pack {
namespace {

// Goes into every key through the edition, so raising it gives all drawings new keys.
constexpr int PAINTER_VERSION = 2;
constexpr double LONGEST_SIDE = 16384;

/// From the drawing's coordinates to the canvas's.
std::string framing(const Node& canvas) {
    const auto [width, height] = Studio::canvasSize(canvas);
    const std::string centre = fmt::format("translate({} {})", width / 2, height / 2);
    if (canvas.has("view")) {
        const auto view = canvas.numbers("view", 4);
        // SVG applies the rightmost step first: the view's middle moves to the origin, is scaled,
        // then lands on the canvas's centre. The smaller ratio keeps the whole view visible: a
        // 32x32 view on 64x48 scales by 1.5 and leaves 8 units free on either side.
        return fmt::format("{} scale({}) translate({} {})", centre, std::min(width / view[2], height / view[3]),
                           -view[0] - view[2] / 2, -view[1] - view[3] / 2);
    }
    if (canvas.has("origin") && canvas.get("origin") != "center") {
        canvas.fail("can only have its origin at the center");
    }
    return canvas.has("origin") ? centre : "";
}

}

Node::Size Studio::canvasSize(const Node& canvas) {
    const auto size = canvas.size();
    if (!size || std::min(size->width, size->height) < 1 || std::max(size->width, size->height) > LONGEST_SIDE) {
        canvas.fail(fmt::format("needs a size like \"64x48\", not \"{}\"", canvas.get("size", "")));
    }
    return *size;
}

// Hashing package.json changes the keys whenever the listed third-party packages do.
Studio::Studio(const std::filesystem::path& contentDirectory)
    : _edition(fmt::format("painter {} {}", PAINTER_VERSION, hashOf(readFile(contentDirectory / "package.json")))) {}

RecipePtr Studio::drawing(const Node& canvas, double density) const {
    // Called for its check alone, so that a bad size fails here and not when the recipe runs.
    canvasSize(canvas);
    // Without its name and placement, so that equal drawings are drawn and stored once.
    auto essence = std::make_shared<Node>(canvas);
    std::erase_if(essence->attributes, [](const auto& entry) { return !isAmong(entry.first, CANVAS_ATTRIBUTES); });

    const std::string key = fmt::format("{} {} {}", _edition, density, essence->fingerprint());
    return costlyRecipe(key, {}, [this, essence, density](const auto&) {
        const Image image = draw(*essence, density);
        // An entirely transparent result counts as a mistake unless the canvas says otherwise.
        if (!essence->flag("blank") && image.inkBounds().empty()) {
            essence->fail("draws nothing (say blank=\"yes\" if that is meant)");
        }
        return encodeAtf(image);
    });
}

Image Studio::draw(const Node& canvas, double density) const {
    const auto [width, height] = canvasSize(canvas);
    // The writer gathers its output in members, so each drawing gets a new one.
    const std::string body = SvgWriter(_illustrations, _typesetter).write(canvas.children);
    // Rounded up, so that a part of a pixel is not cut off: 10.5 units at density 1 take 11.
    const auto pixels = [density](double units) { return static_cast<int>(std::ceil(units * density)); };
    return blaming(canvas.where, [&] {
        return renderSvg(fmt::format(R"svg(<g transform="scale({}) {}">{}</g>)svg", density, framing(canvas), body),
                         pixels(width), pixels(height));
    });
}

}
