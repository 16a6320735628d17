/*
 * Draws a sheet of captioned pictures for looking over the content. The constructor turns
 * declarations, fonts or illustrations into exhibits and drops those not asked for, and throws if
 * none is left, so draw() has at least one. draw() scales and cooks the exhibits, places them in
 * rows from left to right, and only then makes the sheet, whose height follows from the rows.
 */
#include "pack/output/ContactSheet.h"

#include "pack/draw/Codecs.h"
#include "pack/draw/Svg.h"
#include "pack/output/GlyphSheet.h"
#include "pack/output/SymbolFields.h"

#include <algorithm>
#include <fmt/format.h>

namespace quarrow::pack {
namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int GAP = 10;
constexpr int NARROWEST_CELL = 110;
constexpr int CAPTION_HEIGHT = 30;

Node element(std::string name, std::vector<std::pair<std::string, std::string>> attributes,
             std::vector<Node> children = {}) {
    return {std::move(name), std::move(attributes), std::move(children), {}, {}};
}

Node caption(const std::string& text, int width) {
    const Node label = element("label", {{"text", text},
                                         {"font", "text"},
                                         {"size", "12"},
                                         {"width", numberText(width)},
                                         {"align", "left"},
                                         {"y", "14"}});
    return element("caption", {{"size", fmt::format("{}x{}", width, CAPTION_HEIGHT)}}, {label});
}

// A font has no drawing of its own, so it is shown by a label that takes over its styling. A size
// of 24 gives a canvas of 240x36, while a size of 50 is held to 380x75.
Node specimenOf(const Node& font) {
    Node label = element("label", {{"text", font.get("glyphs", "Quarrow é 0123")}, {"width", "360"}});
    for (const auto& [name, value] : font.attributes) {
        if (isAmong(name, "font size fill outline thickness drop shadow glow spacing")) {
            label.set(name, value);
        }
    }
    const double size = font.number("size");
    return element(
        "font", {{"size", fmt::format("{}x{}", std::min(380., size * 10), size * 1.5)}, {"origin", "center"}}, {label});
}

}

ContactSheet::ContactSheet(const Package& package, const std::string& subject, Options options)
    : _package(package), _options(std::move(options)) {
    if (subject.starts_with("art:")) {
        collectIllustrations(subject.substr(4));
    } else {
        for (const Node& declaration : package.declarations()) {
            const char* fallback = declaration.name == "library" ? "builtin" : "pictures";
            // Texts are shown in the first locale only. Everything found below a declaration
            // starts from its group and source file.
            collect(package.catalogues().localise(LOCALES[0], declaration),
                    {declaration.get("name", fallback), "", *declaration.where.file, {}});
        }
        collectFonts();
        const auto inGroup = [&](const Exhibit& exhibit) { return isAmong(subject, exhibit.groups); };
        // A group name takes precedence, and only if no exhibit has that group is the subject
        // sought in file paths. This is settled before the removal, which shifts the exhibits
        // about.
        const bool isGroup = std::ranges::any_of(_exhibits, inGroup);
        std::erase_if(_exhibits, [&](const Exhibit& exhibit) {
            return isGroup ? !inGroup(exhibit) : exhibit.file.find(subject) == std::string::npos;
        });
    }
    std::erase_if(_exhibits,
                  [&](const Exhibit& exhibit) { return exhibit.name.find(_options.only) == std::string::npos; });
    if (_exhibits.empty()) {
        throw std::runtime_error("nothing is drawn for " + subject);
    }
}

// Descends until an element has a size. That one becomes an exhibit whole, and its children are
// not collected separately. Names join on the way down, so "lamp" within "house" is shown as
// "house/lamp", and each level works on its own copy so that siblings do not affect one another.
void ContactSheet::collect(const Node& element, const Exhibit& context) {
    Exhibit exhibit = context;
    if (!isAmong(element.name, "pack library samples") && (element.has("name") || element.has("file"))) {
        exhibit.name += (exhibit.name.empty() ? "" : "/") + element.get(element.has("name") ? "name" : "file");
    }
    if (!element.size()) {
        for (const Node& child : element.children) {
            collect(child, exhibit);
        }
        return;
    }
    exhibit.canvas = element;
    std::erase_if(exhibit.canvas.children, symbol::isDecoration);
    _exhibits.push_back(std::move(exhibit));
}

void ContactSheet::collectFonts() {
    for (const TexturePack& pack : _package.packs()) {
        // The pack's id serves as the group, so asking for a pack shows its fonts along with its
        // pictures.
        for (const Node& font : pack.fonts()) {
            _exhibits.push_back({pack.id(), faceOf(font), *font.where.file, specimenOf(font)});
        }
    }
}

void ContactSheet::collectIllustrations(const std::string& words) {
    for (const std::string& word : split(words, ",")) {
        for (const std::string& name : _package.studio().illustrations().matching(word)) {
            const Node art = element("art", {{"name", name}, {"size", "96"}});
            _exhibits.push_back({"", name, "", element("art", {{"size", "96x96"}, {"origin", "center"}}, {art})});
        }
    }
}

Image ContactSheet::draw(const Cache& cache) const {
    const Studio& studio = _package.studio();
    std::vector<RecipePtr> drawings;
    for (const Exhibit& exhibit : _exhibits) {
        const auto [width, height] = Studio::canvasSize(exhibit.canvas);
        // At most 1600 - 30 = 1570 pixels, so that a picture always fits in a row of its own
        // between the gaps. With a cell of 400, a side of 800 is reduced by half, and one of 50
        // could grow eightfold but stops at the zoom.
        const double room = std::min<double>(_options.cell, SHEET_WIDTH - 3 * GAP);
        drawings.push_back(studio.drawing(exhibit.canvas, std::min(_options.zoom, room / std::max(width, height))));
    }
    cookAhead(drawings, cache);

    std::vector<std::pair<Image, Box>> placed;
    std::string backdrops;
    int x = GAP, y = GAP, bottom = 0;
    for (std::size_t i = 0; i < _exhibits.size(); ++i) {
        Image image = decodeAtf(cook(*drawings[i], cache));
        // A narrow picture still takes 110 pixels of the row, to leave room for its caption. Its
        // backdrop keeps the picture's true width.
        const int width = std::max(image.width, NARROWEST_CELL), height = image.height;
        if (x + width + GAP > SHEET_WIDTH) {
            // `bottom` already includes the caption and a gap. Pictures 100 and 60 high in the
            // first row make it 10 + 100 + 30 + 10 = 150, where the next row starts.
            std::tie(x, y) = std::pair(GAP, bottom);
        }
        backdrops +=
            fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#7C8A96"/>)", x, y, image.width, height);
        const std::string text = _exhibits[i].name + "\n" + _exhibits[i].canvas.get("size");
        // The image is moved away here, so its sizes must be read before this.
        placed.emplace_back(std::move(image), Box{x, y});
        placed.emplace_back(studio.draw(caption(text, width)), Box{x, y + height});
        bottom = std::max(bottom, y + height + CAPTION_HEIGHT + GAP);
        x += width + GAP;
    }

    // The backdrops go under the pictures, so that transparent parts and the full extent of each
    // can be seen.
    Image sheet = renderSvg(R"(<rect width="100%" height="100%" fill="#56626D"/>)" + backdrops, SHEET_WIDTH, bottom);
    for (const auto& [image, place] : placed) {
        sheet.blend(image, place.x, place.y);
    }
    return sheet;
}

}
