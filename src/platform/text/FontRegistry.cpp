#include "platform/text/FontRegistry.h"

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Utf8.h"
#include "platform/files/Digest.h"
#include "platform/files/FileIo.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
// After fontconfig, which the font map brings.
#include <fontconfig/fcfreetype.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <type_traits>

namespace quarrow::inline platform {
namespace {

/// The font libraries open fonts by path only, and cache them by path until the process ends. So each font becomes
/// one file in memory that stays open that long, and no path ever names two fonts.
const std::string& pathInMemory(ByteView font) {
    static std::map<std::string, std::string> pathsByDigest;
    std::string& path = pathsByDigest[md5Hex(asText(font))];
    if (path.empty()) {
        const int descriptor = memfd_create("font", MFD_CLOEXEC);
        const std::string created = fmt::format("/proc/self/fd/{}", descriptor);
        try {
            writeFile(created, font);
        } catch (const IoError&) {
            close(descriptor);
            throw;
        }
        path = created;
    }
    return path;
}

const FcChar8* fontconfigText(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

FcPattern* queryFile(const std::string& path) {
    int faceCount = 0;
    return FcFreeTypeQuery(fontconfigText(path), 0, nullptr, &faceCount);
}

/// What a font holds, read where it lies in memory, for one that could not become a file.
FcPattern* queryMemory(ByteView font) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        return nullptr;
    }
    const Handle<std::remove_pointer_t<FT_Library>, FT_Done_FreeType> owned(library);
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, font.data(), static_cast<FT_Long>(font.size()), 0, &face) != 0) {
        return nullptr;
    }
    const Handle<std::remove_pointer_t<FT_Face>, FT_Done_Face> ownedFace(face);
    return FcFreeTypeQueryFace(face, fontconfigText(""), 0, nullptr);
}

/// Fontconfig and FreeType read a font by mapping its file, and take a mapping that fails for a font that is not one.
/// Where the process cannot map as many bytes now, or the bytes read as a font where they lie, it was the memory.
bool couldNotMap(ByteView font) {
    void* const probe =
        mmap(nullptr, std::max<std::size_t>(font.size(), 1), PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (probe == MAP_FAILED) {
        return true;
    }
    munmap(probe, std::max<std::size_t>(font.size(), 1));
    return Handle<FcPattern, FcPatternDestroy>(queryMemory(font)) != nullptr;
}

/// Unhinted metrics are the same at every window scale, so a text that fits once always fits.
void useScalableMetrics(PangoContext* context) {
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_language(context, pango_language_from_string("en"));
}

}

struct FontRegistry::Engine {
    struct Family {
        Handle<FcCharSet, FcCharSetDestroy> characters;
        bool hasBold = false;
    };

    Handle<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    Handle<PangoContext, g_object_unref> context;
    std::map<std::string, Family, std::less<>> families;
};

FontRegistry& FontRegistry::instance() {
    return Runtime::get<FontRegistry>();
}

FontRegistry::FontRegistry() : _engine(std::make_unique<Engine>()) {}

FontRegistry::~FontRegistry() = default;

FontFace FontRegistry::add(ByteView file) {
    std::optional<std::string> path;
    try {
        path = pathInMemory(file);
    } catch (const IoError& error) {
        // Such as a file size limit that the font passes. Its texts then show in a font of the system.
        Log::warning(fmt::format("A font of the game cannot be set up, and a font of the system stands for it: {}",
                                 error.what()));
    }
    const Handle<FcPattern, FcPatternDestroy> font(path ? queryFile(*path) : queryMemory(file));
    FcChar8* name = nullptr;
    FcCharSet* characters = nullptr;
    if (!font || FcPatternGetString(font.get(), FC_FAMILY, 0, &name) != FcResultMatch ||
        FcPatternGetCharSet(font.get(), FC_CHARSET, 0, &characters) != FcResultMatch ||
        (path && !FcConfigAppFontAddFile(_engine->config.get(), fontconfigText(*path)))) {
        if (path && couldNotMap(file)) {
            throw std::bad_alloc();
        }
        throw FormatError("not a font file");
    }
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(font.get(), FC_WEIGHT, 0, &weight);
    FontFace face{reinterpret_cast<const char*>(name), weight >= FC_WEIGHT_DEMIBOLD};

    Engine::Family& family = _engine->families[face.family];
    family.characters.reset(FcCharSetCopy(characters));
    family.hasBold = family.hasBold || face.bold;
    _engine->context.reset();
    return face;
}

FontFace FontRegistry::addFile(const std::filesystem::path& file) {
    return add(readFile(file));
}

void FontRegistry::addAlias(std::string name, FontFace face) {
    _aliases.insert_or_assign(std::move(name), std::move(face));
}

bool FontRegistry::contains(std::string_view name) const {
    return _engine->families.contains(unaliased(name).family);
}

bool FontRegistry::hasGlyphs(std::string_view name, std::string_view text) const {
    const auto family = _engine->families.find(unaliased(name).family);
    if (family == _engine->families.end()) {
        return false;
    }
    return std::ranges::all_of(utf8::decode(text), [&](char32_t character) {
        return g_unichar_isspace(character) || FcCharSetHasChar(family->second.characters.get(), character);
    });
}

FontFace FontRegistry::resolve(std::string_view name, bool bold) const {
    FontFace face = unaliased(name);
    if (!_engine->families.contains(face.family)) {
        face.family = _defaultFamily;
    }
    const auto family = _engine->families.find(face.family);
    face.bold = (face.bold || bold) && (family == _engine->families.end() || family->second.hasBold);
    return face;
}

double FontRegistry::baselineShift(std::string_view name) const {
    const auto shift = _baselineShifts.find(resolve(name, false).family);
    return shift == _baselineShifts.end() ? 0 : shift->second;
}

_PangoContext* FontRegistry::context() {
    if (!_engine->context) {
        const Handle<PangoFontMap, g_object_unref> fonts(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fonts.get()), _engine->config.get());
        _engine->context.reset(pango_font_map_create_context(fonts.get()));
        useScalableMetrics(_engine->context.get());
    }
    return _engine->context.get();
}

FontFace FontRegistry::unaliased(std::string_view name) const {
    const auto alias = _aliases.find(name);
    return alias == _aliases.end() ? FontFace{std::string(name)} : alias->second;
}

}
