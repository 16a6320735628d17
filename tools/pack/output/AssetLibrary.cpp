/*
 * Collects symbols, pictures and sounds under unique names and turns them into one recipe for the
 * library's file. add() describes each element as JSON at once, and descends into clips and images
 * written inside symbols, which get names of their own. References are only noted then and are
 * checked in recipe(), so a symbol may refer to something added after it. recipe() next plans the
 * pages from the pictures' sizes alone, writes the resulting rectangles into the description, and
 * leaves drawing and joining to the recipes.
 */
#include "pack/output/AssetLibrary.h"

#include "pack/draw/Codecs.h"
#include "pack/output/Page.h"
#include "pack/output/Sound.h"
#include "pack/output/SymbolFields.h"

#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace quarrow::pack {
namespace {

constexpr int LONGEST_SIDE = 2048;
constexpr int SHARP_DENSITY = 2;

/// The pictures of one page, placed before they are drawn.
struct PagePlan {
    // The two lists run in parallel. The regions hold bare sizes at 0, 0 until arrange() gives
    // them positions.
    std::vector<RecipePtr> drawings;
    std::vector<Box> regions;
};

// The rectangles in the description come from a separate Page::arrange() of the planned sizes.
// They hold only if the drawn images come in the same order and sizes, and under the same limit.
RecipePtr pageRecipe(const PagePlan& plan) {
    return costlyRecipe("library page 1", plan.drawings, [](const std::vector<Bytes>& drawings) {
        std::vector<Image> images;
        std::ranges::transform(drawings, std::back_inserter(images), decodeAtf);
        return encodeAtf(Page::pack(images, LONGEST_SIDE).image);
    });
}

/// Gives each source file pages of its own: its pictures tend to be shown together, and are redrawn together.
class PagePlanner {
public:
    /// Gives the picture's page and its index there.
    std::pair<std::size_t, std::size_t> place(const AssetLibrary::Picture& picture, const RecipePtr& drawing) {
        // Pictures whose drawings have the same hash share one region, so the description may give
        // several names the same page and rectangle.
        const auto [known, isNew] = _places.try_emplace(drawing->hash);
        if (!isNew) {
            return known->second;
        }

        const auto [width, height] = picture.size;
        // Rounds up, so that a part of a pixel still gets room: 33 at a density of 1.5 is 49.5 and
        // takes 50.
        const Box size{0, 0, static_cast<int>(std::ceil(width * picture.density)),
                       static_cast<int>(std::ceil(height * picture.density))};
        // Tested before a page is chosen, because a fresh page is taken below without asking
        // whether the picture fits on it.
        if (std::max(size.width, size.height) > LONGEST_SIDE - 2 * Page::ORIGIN) {
            picture.canvas->fail(fmt::format("is too large for a page of {} pixels", LONGEST_SIDE));
        }
        // The exchange stands first so that it runs for each new drawing and keeps _file current.
        // At the first drawing _file is empty and differs from any name, so a page is made before
        // hasRoom() could ask for pages.back().
        if (std::exchange(_file, picture.file) != picture.file || !hasRoom(size)) {
            pages.emplace_back();
        }
        pages.back().drawings.push_back(drawing);
        pages.back().regions.push_back(size);
        return known->second = {pages.size() - 1, pages.back().regions.size() - 1};
    }

    // To be called once, after the last place(), since it replaces sizes by positions. recipe()
    // looks regions up by the index that place() gave, so their order must be kept.
    void arrange() {
        for (PagePlan& page : pages) {
            // Each picture went onto a page only where it fitted.
            auto arranged = Page::arrange(page.regions, LONGEST_SIDE);
            if (!arranged) {
                throw std::logic_error("a library page cannot hold the pictures planned for it");
            }
            page.regions = std::move(*arranged);
        }
    }

    std::vector<PagePlan> pages;

private:
    bool hasRoom(const Box& size) const {
        auto sizes = pages.back().regions;
        sizes.push_back(size);
        return Page::fits(sizes, LONGEST_SIDE);
    }

    std::map<Hash, std::pair<std::size_t, std::size_t>> _places;
    std::optional<std::string> _file;
};

// Expects the pages first and then the sounds, in the order of `sounds`. Offsets count from the
// end of the JSON text, because its own length depends on the digits written into it. A page of
// 100 bytes and a sound of 40 become [0,100] and [100,40].
Bytes assemble(nlohmann::json description, const std::vector<std::string>& sounds, const std::vector<Bytes>& files) {
    const std::size_t pageCount = files.size() - sounds.size();
    Bytes data;
    for (std::size_t i = 0; i < files.size(); ++i) {
        (i < pageCount ? description["pages"][i] : description["sounds"][sounds[i - pageCount]]) = {data.size(),
                                                                                                    files[i].size()};
        data += files[i];
    }
    const std::string text = description.dump();
    Bytes library = "QLIB";
    appendU32(library, 1);
    appendU32(library, text.size());
    return library + text + data;
}

}

void AssetLibrary::add(const Node& element, const std::string& file) {
    const std::string name = _prefix + element.get("name");
    // Kept as a member because addPicture() is also reached through nested symbols, which do not
    // hand the file down.
    _file = file;
    if (element.name == "picture") {
        element.allowOnly(fmt::format("name density grid {}", Studio::CANVAS_ATTRIBUTES));
        addPicture(name, element);
    } else if (element.name == "symbol") {
        element.allowOnly("name length labels stops grid button");
        addSymbol(name, element);
    } else if (element.name == "sound") {
        claim(name, element, "sound");
        _sounds[name] = soundRecipe(element);
    } else {
        element.fail("is neither a part nor a library's <symbol>, <picture> or <sound>");
    }
}

// Symbols, pictures and sounds share one set of names. The kind is kept so that checkReferences()
// can tell a picture from a symbol.
void AssetLibrary::claim(const std::string& name, const Node& element, const char* kind) {
    if (const auto [first, isNew] = _kinds.emplace(name, std::pair(kind, element.where)); !isNew) {
        element.fail(fmt::format("{} is already in the library, from {}", name, first->second.second.text()));
    }
}

void AssetLibrary::addPicture(const std::string& name, const Node& canvas) {
    claim(name, canvas, "picture");
    const Node::Size size = Studio::canvasSize(canvas);
    // A longer side of 512 gives 512 * 2 = 1024, just within half a page, and is drawn at double
    // density. From 513 on the default is 1. A density written on the element overrides both.
    const bool roomy = std::max(size.width, size.height) * SHARP_DENSITY <= LONGEST_SIDE / 2.0;
    _pictures.push_back({name, _file, &canvas, size, canvas.number("density", roomy ? SHARP_DENSITY : 1)});
}

void AssetLibrary::addSymbol(const std::string& name, const Node& element) {
    claim(name, element, "symbol");
    Json description = symbol::timelineOf(element), children = Json::array();
    for (const Node& child : element.children) {
        // A clip written in place has its decorations among its children. They are not contents
        // and must not take up an index.
        if (symbol::isDecoration(child) && element.name == "clip") {
            continue;
        }
        const auto isItsMask = [&](const Json& sibling) { return sibling.value("name", "") == child.get("mask"); };
        // `children` holds only the siblings described so far, so a mask that comes later, or the
        // child itself, is not found.
        if (child.has("mask") && std::none_of(children.begin(), children.end(), isItsMask)) {
            child.fail("needs an earlier sibling named " + child.get("mask"));
        }
        children.push_back(describeChild(name, children.size(), child));
    }
    description["children"] = std::move(children);
    _symbols[name] = std::move(description);
}

AssetLibrary::Json AssetLibrary::describeChild(const std::string& owner, std::size_t index, const Node& child) {
    Json fields = symbol::placementOf(child);
    if (child.name == "text" || child.name == "shape") {
        fields[child.name] = child.name == "text" ? symbol::textOf(child) : symbol::shapeOf(child);
        return fields;
    }

    const std::string kind = child.name == "image" ? "picture" : "symbol";
    // Something written in place is named after its owner and its index there. The third child of
    // "door" becomes "door/2", and the first child of that "door/2/0".
    const std::string target = child.has(kind) ? _prefix + child.get(kind) : fmt::format("{}/{}", owner, index);
    if (!child.has(kind) && kind == "symbol") {
        addSymbol(target, child);
    } else if (!child.has(kind)) {
        // _pictures keeps a pointer to this copy, and a deque does not move its elements when it
        // grows at the end.
        Node& canvas = _innerCanvases.emplace_back(child);
        std::erase_if(canvas.children, symbol::isDecoration);
        addPicture(target, canvas);
    }
    // Things written in place are recorded too, so the walk in checkReferences() passes through
    // them to whatever they refer to.
    _references.emplace(owner, Reference{&child, kind, target});
    fields[kind] = target;
    return fields;
}

// Walks depth first, with `path` holding the symbols from the starting one down to `owner`. If a
// contains b and b contains a, the path is a, b when target a turns up, and the walk fails there
// instead of recursing for ever. A symbol used in two places is no loop, as each name leaves the
// path on return.
void AssetLibrary::checkReferences(const std::string& owner, std::vector<std::string>& path) const {
    path.push_back(owner);
    for (auto [entry, end] = _references.equal_range(owner); entry != end; ++entry) {
        const auto& [from, kind, target] = entry->second;
        if (const auto found = _kinds.find(target); found == _kinds.end() || found->second.first != kind) {
            from->fail(fmt::format("refers to {}, which is not a {} of this library", target, kind));
        }
        if (std::ranges::count(path, target) > 0) {
            from->fail(fmt::format("makes {} contain itself", target));
        }
        checkReferences(target, path);
    }
    path.pop_back();
}

RecipePtr AssetLibrary::recipe(const Studio& studio) const {
    std::vector<std::string> path;
    for (const auto& symbol : _symbols.items()) {
        checkReferences(symbol.key(), path);
    }

    PagePlanner planner;
    // Runs parallel to _pictures. Positions are not known until arrange(), so only page and index
    // are kept here.
    std::vector<std::pair<std::size_t, std::size_t>> places;
    places.reserve(_pictures.size());
    for (const Picture& picture : _pictures) {
        places.push_back(planner.place(picture, studio.drawing(*picture.canvas, picture.density)));
    }
    planner.arrange();

    Json description = {
        {"pages", Json::array()}, {"pictures", Json::object()}, {"sounds", Json::object()}, {"symbols", _symbols}};
    for (std::size_t i = 0; i < _pictures.size(); ++i) {
        const auto [page, index] = places[i];
        const Box& box = planner.pages[page].regions[index];
        Json& entry = description["pictures"][_pictures[i].name];
        entry = {{"page", page}, {"rect", {box.x, box.y, box.width, box.height}}, {"scale", _pictures[i].density}};
        if (_pictures[i].canvas->has("grid")) {
            entry["grid"] = _pictures[i].canvas->numbers("grid", 4);
        }
    }

    std::vector<RecipePtr> files;
    std::ranges::transform(planner.pages, std::back_inserter(files), pageRecipe);
    std::vector<std::string> soundNames;
    // The map gives the sounds in order of name, so the order in which they were added does not
    // affect the file.
    for (const auto& [name, sound] : _sounds) {
        soundNames.push_back(name);
        files.push_back(sound);
    }
    // The text includes all that assemble() uses besides its inputs, so a moved rectangle or a
    // renamed sound gives a different text. The function holds copies, as it runs after this call
    // has returned.
    return cheapRecipe(fmt::format("library 1 {} {}", description.dump(), fmt::join(soundNames, " ")), files,
                       [=](const auto& inputs) { return assemble(description, soundNames, inputs); });
}

}
