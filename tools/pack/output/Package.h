#pragma once

#include "pack/output/TexturePack.h"
#include "pack/source/Sources.h"
#include "pack/text/Catalogues.h"

namespace quarrow::pack {

/// The plan of the whole package: every file that the sources declare, with its recipe. Nothing is drawn until cooked.
class Package {
public:
    /// Files below this folder go into the program instead of the package.
    static constexpr std::string_view BUILTIN = "builtin/";

    Package(const std::filesystem::path& contentDirectory, const Cache& cache, const Given& given = {});
    Package(const Package&) = delete;

    /// By path within the package.
    const std::map<std::string, RecipePtr>& files() const { return _files; }
    const std::vector<std::filesystem::path>& watched() const { return _sources.watched; }
    const Studio& studio() const { return _studio; }
    const Catalogues& catalogues() const { return _catalogues; }
    const std::vector<Node>& declarations() const { return _sources.declarations; }
    const std::vector<TexturePack>& packs() const { return _packs; }

private:
    void declare(const Node& declaration);
    void declareFace(const Node& face);
    void checkTexts() const;
    void declarePack(const Node& declaration, const std::string& id);
    void declareFonts(TexturePack& pack, const Node& font) const;
    void declarePicture(const Node& picture);
    void declareCopy(const Node& copy);
    void addPacks();
    void addLibraries();
    void addLibrary(const std::string& path, const std::vector<const Node*>& parts, const std::string& locale,
                    const std::string& prefix);
    void addFile(const std::string& path, RecipePtr recipe, const Location& where);

    std::filesystem::path _directory;
    Sources _sources;
    Studio _studio;
    Catalogues _catalogues;
    std::map<std::string, const Node*> _faces;
    std::vector<TexturePack> _packs;
    std::map<std::string, std::vector<const Node*>> _libraries;
    std::map<std::string, RecipePtr> _files;
};

}
