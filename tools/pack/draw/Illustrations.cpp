/*
 * Looks up SVG markup by name in an icon collection that is parsed from JSON once, at the first
 * lookup. Searching, suggesting and rasterising all go through that one map.
 */
#include "pack/draw/Illustrations.h"

#include "pack/base/Material.h"
#include "pack/draw/Svg.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::pack {

Illustrations::Illustrations() : _file(materialDirectory() / "@iconify-json/fluent-emoji-flat/icons.json") {}

const std::string& Illustrations::markup(const std::string& name) const {
    if (const auto found = all().find(name); found != all().end()) {
        return found->second;
    }

    constexpr std::size_t MOST_SUGGESTIONS = 8;
    std::vector<std::string> similar;
    for (const std::string& word : split(name, "-_ ")) {
        for (const std::string& other : matching(word)) {
            if (similar.size() < MOST_SUGGESTIONS) {
                similar.push_back(other);
            }
        }
    }
    throw std::runtime_error(fmt::format("no illustration is named {} (similar: {})", name, fmt::join(similar, " ")));
}

std::vector<std::string> Illustrations::matching(const std::string& word) const {
    std::vector<std::string> names;
    for (const auto& [name, markup] : all()) {
        // A variant is hidden only if its "-dark" sibling exists too, so a name that merely
        // happens to end in "-light" is still found.
        const bool isSkinTone = (name.ends_with("-light") || name.ends_with("-dark") || name.ends_with("-medium")) &&
                                all().contains(name.substr(0, name.rfind('-')) + "-dark");
        if (!isSkinTone && name.find(word) != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

Image Illustrations::rasterise(const std::string& name, int width, int height) const {
    // Each axis has its own factor: 64 by 48 pixels scale by 2 and 1.5.
    return renderSvg(
        fmt::format(R"svg(<g transform="scale({} {})">{}</g>)svg", width / SIDE, height / SIDE, markup(name)), width,
        height);
}

const std::map<std::string, std::string>& Illustrations::all() const {
    // Concurrent first callers wait here until the map is filled. If reading throws, the flag
    // stays unset and the next call tries again. Afterwards the map is only read, so references
    // into it stay valid.
    std::call_once(_loading, [this] {
        const auto collection = nlohmann::json::parse(readFile(_file));
        for (const auto& [name, icon] : collection.at("icons").items()) {
            _markups[name] = icon.at("body");
        }
    });
    return _markups;
}

}
