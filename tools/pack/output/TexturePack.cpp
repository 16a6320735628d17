/*
 * Collects the textures and fonts of one atlas and describes the output as recipes. The glyph
 * sheet and each distinct drawing become inputs; when the recipe runs, they are trimmed, packed on
 * one page and listed by name. The font records come from the same glyph sheet. Everything has to
 * be added before a recipe is asked for, because the recipe keeps what the pack holds at that
 * moment. Textures are kept as pointers, so their nodes must outlive the pack's use of them, while
 * fonts are held by value.
 */
#include "pack/output/TexturePack.h"

#include "pack/draw/Codecs.h"
#include "pack/draw/Svg.h"
#include "pack/output/GlyphSheet.h"
#include "pack/output/Page.h"

#include <fmt/format.h>

namespace quarrow::pack {
namespace {

constexpr int LONGEST_SIDE = 4096;

/// The atlas's plan. Textures that look the same share one picture.
struct Layout {
    std::string pictureFile;
    bool hasGlyphs = false;
    // Runs parallel to the pictures: entry i belongs to picture i, so both lists must grow
    // together.
    std::vector<bool> trimPicture;
    std::vector<std::pair<std::string, std::size_t>> pictureOfTexture;
};

Bytes assemble(const Layout& layout, const std::vector<Bytes>& pictures) {
    std::vector<Image> images;
    std::vector<std::string> frames;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Image image = decodeAtf(pictures[i]);
        const Box whole{0, 0, image.width, image.height}, ink = layout.trimPicture[i] ? image.inkBounds(1) : whole;
        // A picture without any ink keeps its whole area, so that it still gets a region on the
        // page.
        const Box kept = ink.empty() ? whole : ink;
        images.push_back(image.cropped(kept));
        // Tells the reader where the cut picture sat. If 100 by 80 has its ink from (10, 5) on,
        // frameX is -10, frameY is -5, and the frame stays 100 by 80. An uncut picture needs no
        // frame.
        frames.push_back(kept == whole ? ""
                                       : fmt::format(R"( frameX="{}" frameY="{}" frameWidth="{}" frameHeight="{}")",
                                                     -kept.x, -kept.y, image.width, image.height));
    }

    const Page page = Page::pack(images, LONGEST_SIDE, layout.hasGlyphs);
    std::string list = fmt::format("<TextureAtlas imagePath=\"{}\">\n", escapeXml(layout.pictureFile));
    for (const auto& [name, index] : layout.pictureOfTexture) {
        const Box& region = page.regions[index];
        list += fmt::format("  <SubTexture name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"{}/>\n",
                            escapeXml(name), region.x, region.y, region.width, region.height, frames[index]);
    }
    return bundle({encodeAtf(page.image), list + "</TextureAtlas>\n"});
}

}

void TexturePack::addTexture(const Node& texture) {
    texture.allowOnly(fmt::format("name trim {}", Studio::CANVAS_ATTRIBUTES));
    // On a duplicate name emplace leaves the first entry in place, so the message can point to it.
    if (const auto [first, isNew] = _textures.emplace(texture.get("name"), &texture); !isNew) {
        texture.fail(fmt::format("{} is already in {}, from {}", first->first, _id, first->second->where.text()));
    }
}

void TexturePack::addFont(Node font) {
    for (const Node& other : _fonts) {
        if (faceOf(other) == faceOf(font)) {
            font.fail(fmt::format("{} is already in {}, from {}", faceOf(font), _id, other.where.text()));
        }
    }
    _fonts.push_back(std::move(font));
}

RecipePtr TexturePack::atlas(const Studio& studio, const std::string& pictureFile) const {
    Layout layout{pictureFile, !_fonts.empty(), {}, {}};
    std::vector<RecipePtr> pictures;
    if (layout.hasGlyphs) {
        // Piece 0 of the glyph sheet is its picture. It goes in first and untrimmed, which moves
        // the first drawing to index 1.
        pictures.push_back(pieceOf(glyphSheet(studio, _fonts), 0));
        layout.trimPicture.push_back(false);
    }

    std::string key = "atlas 1 " + pictureFile;
    // Trim is part of the key, because the same drawing with and without its margin needs two
    // regions.
    std::map<std::pair<Hash, bool>, std::size_t> known;
    for (const auto& [name, texture] : _textures) {
        const RecipePtr picture = studio.drawing(*texture);
        const bool trim = texture->flag("trim", true);
        // The current count is the index that the picture gets if it is new; for a known one, the
        // entry keeps the earlier index.
        const auto [entry, isNew] = known.emplace(std::pair(picture->hash, trim), pictures.size());
        if (isNew) {
            pictures.push_back(picture);
            layout.trimPicture.push_back(trim);
        }
        layout.pictureOfTexture.emplace_back(name, entry->second);
        // Names, sharing and trimming change the list even when the pictures stay the same, so
        // they belong in the key.
        key += fmt::format("\n{} {} {}", name, entry->second, trim);
    }
    return costlyRecipe(key, pictures, [layout, where = _where](const auto& inputs) {
        return blaming(where, [&] { return assemble(layout, inputs); });
    });
}

RecipePtr TexturePack::fontRecords(const Studio& studio) const {
    if (_fonts.empty()) {
        return literal({});
    }
    std::vector<Bytes> heads;
    heads.reserve(_fonts.size());
    for (const Node& font : _fonts) {
        // Made now and copied into the function, so that building the records later does not need
        // the pack.
        heads.push_back(lengthPrefixed(_id + "_" + faceOf(font)) + fontRecordHead(font, _id + ".atf"));
    }
    return cheapRecipe("font records " + bundle(heads), {glyphSheet(studio, _fonts)}, [heads](const auto& inputs) {
        const auto pieces = unbundle(inputs[0]);
        Bytes records;
        for (std::size_t i = 0; i < heads.size(); ++i) {
            // Piece 0 is the picture, so the records of font i are in piece i + 1, in the order of
            // the fonts.
            records += heads[i] + pieces[i + 1];
        }
        return records;
    });
}

std::string TexturePack::catalogueEntry() const {
    std::string entry = fmt::format("  <pack>\n    <atlas name=\"{}\"/>\n", escapeXml(_id));
    // Neighbouring fonts of one name become one element: sizes 12 and 18 give size="12,18". The
    // inner loop advances the iterator, and the first font of the run decides whether sizes are
    // written.
    for (auto font = _fonts.begin(); font != _fonts.end();) {
        const std::string& name = font->get("name");
        const bool unsized = font->flag("unsized");
        std::vector<std::string> sizes;
        for (; font != _fonts.end() && font->get("name") == name; ++font) {
            sizes.push_back(font->get("size"));
        }
        entry += fmt::format("    <font name=\"{}\"{}/>\n", escapeXml(name),
                             unsized ? "" : fmt::format(" size=\"{}\"", fmt::join(sizes, ",")));
    }
    return entry + "  </pack>\n";
}

}
