#pragma once

#include "pack/draw/Studio.h"

namespace quarrow::pack {

/// One atlas with its bitmap fonts, gathered from every `<pack>` that names it.
class TexturePack {
public:
    TexturePack(std::string id, Location where) : _id(std::move(id)), _where(std::move(where)) {}

    void addTexture(const Node& texture);
    /// A `<font>` of one size, merged with its `<face>`.
    void addFont(Node font);

    /// A bundle: the picture as an `.atf` file, and the sub-texture list, which calls it `pictureFile`.
    RecipePtr atlas(const Studio& studio, const std::string& pictureFile) const;
    /// The pack's keys and records for the font library.
    RecipePtr fontRecords(const Studio& studio) const;
    /// The pack's element of the pack catalogue.
    std::string catalogueEntry() const;

    const std::string& id() const { return _id; }
    const Location& where() const { return _where; }
    const std::vector<Node>& fonts() const { return _fonts; }

    /// Whether it is built into the program, rather than loaded from the package.
    bool builtin = false;

private:
    std::string _id;
    Location _where;
    std::map<std::string, const Node*> _textures;
    std::vector<Node> _fonts;
};

}
