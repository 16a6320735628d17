/*
 * Turns the declarations into a map from package path to recipe, all within the constructor. Faces
 * are collected first, because the text checks and the fonts look them up wherever they are
 * declared. Each declaration then either adds its files at once or, for packs and libraries, is
 * only gathered; these become files at the end, since several declarations may add to the same
 * one. Faces and libraries are held as pointers into the loaded declarations, so that list must
 * not change afterwards.
 */
#include "pack/output/Package.h"

#include "pack/base/Material.h"
#include "pack/draw/Codecs.h"
#include "pack/output/AssetLibrary.h"
#include "pack/output/GlyphSheet.h"
#include "pack/output/Sound.h"
#include "pack/text/CatalogueChecks.h"

#include <fmt/format.h>
#include <numeric>
#include <set>

namespace quarrow::pack {
namespace {

// What a face may define and a font may override; the attribute checks of both are built from this
// list.
constexpr std::string_view STYLE = "font fill outline thickness drop shadow glow spacing line glyphs unsized";

std::string localisedFolder(const std::string& locale) {
    return "localized_classic_images/" + locale + "/";
}

std::string builtin(const std::string& name) {
    return std::string(Package::BUILTIN) + name;
}

// Drawings and atlases arrive as ATF, so the other formats are decoded from it and encoded anew.
// An unsuitable ending is refused while planning, before anything is drawn.
RecipePtr converted(RecipePtr atf, const std::string& file) {
    if (file.ends_with(".atf")) {
        return atf;
    }
    if (!file.ends_with(".png") && !file.ends_with(".jxr")) {
        throw std::runtime_error(file + " should end in .jxr, .png or .atf");
    }
    const bool png = file.ends_with(".png");
    return costlyRecipe(png ? "png 1" : "jxr 1", {std::move(atf)}, [png](const auto& inputs) {
        return png ? encodePng(decodeAtf(inputs[0])) : encodeJxr(decodeAtf(inputs[0]));
    });
}

void refuseTranslation(const Node& element) {
    if (element.has("tr")) {
        element.fail("can only be translated in the localized library or a localized picture");
    }
    // Searches the whole tree, so a `tr` on a deeply nested part is found too.
    std::ranges::for_each(element.children, refuseTranslation);
}

}

Package::Package(const std::filesystem::path& contentDirectory, const Cache& cache, const Given& given)
    : _directory(contentDirectory),
      _sources(Sources::load(contentDirectory, cache, given)),
      _studio(contentDirectory),
      _catalogues(contentDirectory, cache) {
    for (const Node& declaration : _sources.declarations) {
        if (declaration.name == "face") {
            declareFace(declaration);
        }
    }
    // Needs the complete set of faces, and runs before the other declarations so that faulty texts
    // stop the plan early.
    checkTexts();
    for (const Node& declaration : _sources.declarations) {
        blaming(declaration.where, [&] { declare(declaration); });
    }

    for (const char* locale : LOCALES) {
        addFile(fmt::format("locales/{}/LC_MESSAGES/classic.mo", locale), _catalogues.compiled(locale), {});
        _sources.watched.push_back(_catalogues.sourceOf(locale));
    }
    _sources.watched.push_back(contentDirectory / "package.json");
    // Must follow the loop above, when each pack and library has received the parts from all its
    // declarations.
    addPacks();
    addLibraries();
}

void Package::declare(const Node& declaration) {
    // A `tr` elsewhere would never be translated, so it is an error instead of being passed over.
    if (!declaration.flag("localized") && declaration.get("name", "") != "localized") {
        refuseTranslation(declaration);
    }

    if (declaration.name == "pack") {
        declaration.allowOnly("name builtin");
        // One declaration can fill several packs: "a, b" puts the same textures and fonts into
        // both.
        for (const std::string& id : split(declaration.get("name"), " ,")) {
            declarePack(declaration, id);
        }
    } else if (declaration.name == "library") {
        declaration.allowOnly("name");
        for (const std::string& name : split(declaration.get("name", "builtin"))) {
            _libraries[name].push_back(&declaration);
        }
    } else if (declaration.name == "picture") {
        declarePicture(declaration);
    } else if (declaration.name == "sound") {
        addFile(declaration.get("file"), soundRecipe(declaration), declaration.where);
    } else if (declaration.name == "copy") {
        declareCopy(declaration);
    } else if (!isAmong(declaration.name, "face samples")) {
        declaration.fail("is neither a part nor a <pack>, <library>, <picture>, <sound>, <face>, <copy> or <samples>");
    }
}

void Package::declareFace(const Node& face) {
    face.allowOnly(fmt::format("name {}", STYLE));
    for (const std::string& name : split(face.get("name"))) {
        // Several names may share one face, but a name belongs to one face only. When it is taken,
        // `emplace` leaves the earlier entry, whose place the message gives.
        if (const auto [first, isNew] = _faces.emplace(name, &face); !isNew) {
            face.fail(name + " is already defined at " + first->second->where.text());
        }
    }
}

/// Any text may be drawn in any face that has the general set of characters, or set in one of the typefaces.
void Package::checkTexts() const {
    std::vector<TextFont> fonts;
    for (const auto& [name, face] : _faces) {
        // A face with its own `glyphs` is not meant for general text, and a face with several
        // names is checked once, under the first.
        if (face->has("glyphs") || name != split(face->get("name")).front()) {
            continue;
        }
        std::set<char32_t> drawn;
        for (const char32_t character : charactersOf(*face)) {
            // Characters that the typeface lacks are left out of the atlas, so a text that uses
            // them must count as faulty.
            if (_studio.typesetter().covers(face->get("font", "cartoon"), character)) {
                drawn.insert(character);
            }
        }
        fonts.push_back({name, [drawn = std::move(drawn)](char32_t character) { return drawn.contains(character); }});
    }
    std::vector<std::string> faults;
    for (const std::string locale : LOCALES) {
        const auto file = std::filesystem::relative(_catalogues.sourceOf(locale), _directory.parent_path());
        std::ranges::move(catalogueFaults(file, _catalogues.written(locale), locale == LOCALES[0], fonts, true),
                          std::back_inserter(faults));
        // The first locale is the reference: entries are compared with what it has.
        std::ranges::move(entriesMissing(file, _catalogues.written(locale), _catalogues.written(LOCALES[0])),
                          std::back_inserter(faults));
    }
    constexpr std::size_t MOST_SHOWN = 40;
    // Faults of all locales are gathered and thrown together. The count is taken before the list
    // is cut, so 45 faults give 40 lines and then "and more: 45 faults in all".
    if (const std::size_t count = faults.size(); count > MOST_SHOWN) {
        faults.resize(MOST_SHOWN);
        faults.push_back(fmt::format("and more: {} faults in all", count));
    }
    if (!faults.empty()) {
        throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
    }
}

void Package::declarePack(const Node& declaration, const std::string& id) {
    // Packs are kept in the order in which they first appear, and a later declaration with the
    // same name adds to the existing one.
    auto pack = std::ranges::find(_packs, id, &TexturePack::id);
    if (pack == _packs.end()) {
        // Inserting may move the whole vector, so the iterator is taken anew from the result.
        pack = _packs.emplace(pack, id, declaration.where);
    }
    // One declaration with the flag is enough to make the whole pack built-in.
    pack->builtin |= declaration.flag("builtin");

    for (const Node& element : declaration.children) {
        if (element.name == "texture") {
            pack->addTexture(element);
        } else if (element.name == "font") {
            declareFonts(*pack, element);
        } else {
            element.fail("is neither a part nor a pack's <texture> or <font>");
        }
    }
}

void Package::declareFonts(TexturePack& pack, const Node& font) const {
    font.allowOnly(fmt::format("name size {}", STYLE));
    const auto face = _faces.find(font.get("name"));
    if (face == _faces.end()) {
        font.fail("has no <face> named " + font.get("name"));
    }

    Node merged = font;
    // The font's own attributes win and the face fills the gaps. As `name` is among those present,
    // a font that uses a face's second name keeps that name instead of receiving the whole list.
    for (const auto& [name, value] : face->second->attributes) {
        if (!font.has(name)) {
            merged.set(name, value);
        }
    }
    // Each listed size becomes a font of its own: sizes 20 and 28 add two, alike in all but size.
    for (const double size : font.numbers("size")) {
        merged.set("size", numberText(size));
        pack.addFont(merged);
    }
}

void Package::declarePicture(const Node& picture) {
    picture.allowOnly(fmt::format("file localized {}", Studio::CANVAS_ATTRIBUTES));
    const std::string& file = picture.get("file");
    if (!picture.flag("localized")) {
        return addFile(file, converted(_studio.drawing(picture), file), picture.where);
    }
    // The words are put in before drawing, so each locale has its own recipe and its own file
    // under the same name in its folder.
    for (const char* locale : LOCALES) {
        addFile(localisedFolder(locale) + file, converted(_studio.drawing(_catalogues.localise(locale, picture)), file),
                picture.where);
    }
}

void Package::declareCopy(const Node& copy) {
    copy.allowOnly("file from");
    const auto source = materialDirectory() / copy.get("from");
    addFile(copy.get("file"), literal(readFile(source)), copy.where);
    // The copied file lies in the material directory, so it is added to the watched paths here.
    // Its bytes are read while planning, not when cooked.
    _sources.watched.push_back(source);
}

void Package::addPacks() {
    std::string catalogue = "<ressources>\n";
    std::vector<RecipePtr> fontRecords;
    for (const TexturePack& pack : _packs) {
        const std::string folder = pack.builtin ? builtin("") : "ressources/";
        const std::string picture = pack.id() + (pack.builtin ? ".png" : ".atf");
        // The atlas is a bundle of the picture and its XML description. Both files take their
        // piece from this one recipe.
        const RecipePtr atlas = pack.atlas(_studio, picture);
        addFile(folder + picture, converted(pieceOf(atlas, 0), picture), pack.where());
        addFile(folder + pack.id() + ".xml", pieceOf(atlas, 1), pack.where());
        // Only packs outside the program are listed in the catalogue and in the font library,
        // which is why a built-in pack with fonts is refused.
        if (!pack.builtin) {
            catalogue += pack.catalogueEntry();
            fontRecords.push_back(pack.fontRecords(_studio));
        } else if (!pack.fonts().empty()) {
            pack.fonts().front().fail("cannot go into a built-in atlas");
        }
    }
    addFile(builtin("packs.xml"), literal(catalogue + "</ressources>\n"), {});
    // Joins the records in the order of the packs and compresses them as one stream.
    const auto compress = [](const auto& records) {
        return compressZlib(std::accumulate(records.begin(), records.end(), Bytes()));
    };
    addFile(builtin("fonts.bin"), costlyRecipe("font library 1", fontRecords, compress), {});
}

void Package::addLibraries() {
    // Looking up an undeclared name adds an empty list, so the fixed libraries are written even
    // when nothing is declared for them.
    addLibrary(builtin("assets.qlib"), _libraries["builtin"], LOCALES[0], "");
    // The phone layout's library holds the common localized symbols and its own.
    std::vector<const Node*> phone = _libraries["localized"];
    phone.insert(phone.end(), _libraries["localized_smart"].begin(), _libraries["localized_smart"].end());
    for (const std::string locale : LOCALES) {
        addLibrary(localisedFolder(locale) + "localized_assets.qlib", _libraries["localized"], locale,
                   locale.substr(0, 2) + ".");
        addLibrary(localisedFolder(locale) + "localized_assets_smart.qlib", phone, locale, locale.substr(0, 2) + ".");
    }
    for (const auto& [name, parts] : _libraries) {
        if (name.ends_with(".qlib")) {
            addLibrary(name, parts, LOCALES[0], "");
        } else if (name != "builtin" && name != "localized" && name != "localized_smart") {
            // The fixed names are excluded by now, so this name came from a declaration and has at
            // least one part.
            parts.front()->fail("must be named builtin, localized or localized_smart, or by a path that ends in .qlib");
        }
    }
}

// An empty prefix means that the parts are used as written, in which case `locale` has no effect.
void Package::addLibrary(const std::string& path, const std::vector<const Node*>& parts, const std::string& locale,
                         const std::string& prefix) {
    AssetLibrary library(prefix);
    // A deque, because adding to it leaves references to earlier elements valid. The translated
    // copies last until the recipe has been made.
    std::deque<Node> translations;
    for (const Node* part : parts) {
        const Node& worded = prefix.empty() ? *part : translations.emplace_back(_catalogues.localise(locale, *part));
        for (const Node& element : worded.children) {
            library.add(element, *part->where.file);
        }
    }
    addFile(path, library.recipe(_studio), parts.empty() ? Location() : parts.front()->where);
}

void Package::addFile(const std::string& path, RecipePtr recipe, const Location& where) {
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    // Refuses "a/../b.png", which changes when normalised, "../b.png", which leaves the package,
    // and "pictures/", which names no file.
    if (normal != path || normal.is_absolute() || *normal.begin() == ".." || !normal.has_filename()) {
        throw SourceError(where, "\"" + path + "\" is not a path within the package");
    }
    // Built-in and package files share this map, so a clash is found whichever kind of declaration
    // made the first entry.
    if (!_files.emplace(path, std::move(recipe)).second) {
        throw SourceError(where, path + " is declared twice");
    }
}

}
