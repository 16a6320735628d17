/*
 * Lays text out with Pango and traces its glyphs through Cairo into SVG path data. A call to set()
 * picks the face, measures its capitals, lets Pango break the lines, then moves each line into
 * place itself, so line spacing comes from the request and not from the face. Lengths change units
 * on the way: ems in requests and results, Pango units in the layout, UNITS to the em in the path.
 * The font map, context and character sets are loaded at first use and shared by later calls, and
 * both public methods hold the mutex while they use them.
 */
#include "pack/draw/Typesetter.h"

#include "pack/base/Material.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace quarrow::pack {
namespace {

struct Typeface {
    std::string_view role;
    const char* description;
    const char* file;
};

// In the descriptions the comma ends the family name, so Pango reads only what follows it, such as
// Bold, as a style.
constexpr Typeface TYPEFACES[] = {
    {"title", "Londrina Solid,", "londrina-solid/400Regular/LondrinaSolid_400Regular.ttf"},
    {"cartoon", "Luckiest Guy,", "luckiest-guy/400Regular/LuckiestGuy_400Regular.ttf"},
    {"text", "Fira Sans,", "fira-sans/400Regular/FiraSans_400Regular.ttf"},
    {"bold", "Fira Sans, Bold", "fira-sans/700Bold/FiraSans_700Bold.ttf"},
};

// One em in Pango units: 1000 * 1024 = 1,024,000. Dividing an extent by it gives ems, so 512,000
// is 0.5 em.
constexpr double EM = Typesetter::UNITS * PANGO_SCALE;

template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

const Typeface& typefaceOf(const std::string& role) {
    const auto* typeface = std::ranges::find(TYPEFACES, role, &Typeface::role);
    if (typeface == std::end(TYPEFACES)) {
        throw std::runtime_error("the font must be title, cartoon, text or bold, not " + role);
    }
    return *typeface;
}

void chooseTypeface(PangoLayout* layout, const std::string& role) {
    const Typeface* typeface = &typefaceOf(role);
    const Owned<PangoFontDescription, pango_font_description_free> description(
        pango_font_description_from_string(typeface->description));
    pango_font_description_set_absolute_size(description.get(), EM);
    pango_layout_set_font_description(layout, description.get());
}

// Leaves "H" as the layout's text, so set() calls this before it puts in its own text and letter
// spacing. If the H reaches from 700 above the baseline to 20 below it, this gives 2 * 700 - 720 =
// 680, which is centred on the same middle as the letter.
double capitalHeight(PangoLayout* layout) {
    pango_layout_set_text(layout, "H", -1);
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    // Twice the distance from the baseline to the capital's middle, as one of the faces sinks below its baseline.
    return (2 * (pango_layout_get_baseline(layout) - ink.y) - ink.height) / EM;
}

std::string pathData(cairo_t* context) {
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(context));
    std::string data;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        // Cairo numbers its elements move, line, curve and close from 0 to 3, which is the order
        // of these letters. The length counts the header itself, so a close has length 1 and adds
        // no points. A line to (12.4, 30.6) becomes "L12 31 ".
        data += "MLCZ"[path->data[i].header.type];
        for (int k = 1; k < path->data[i].header.length; ++k) {
            data += fmt::format("{:.0f} {:.0f} ", path->data[i + k].point.x, path->data[i + k].point.y);
        }
    }
    return data;
}

}

struct Typesetter::Fonts {
    explicit Fonts(const std::filesystem::path& directory) {
        // A new configuration starts empty, so only the files added below can be found. The font
        // map takes its own reference to it, and this one may go at the end of the constructor.
        const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcConfigCreate(), FcConfigDestroy);
        for (const Typeface& typeface : TYPEFACES) {
            const std::string file = directory / typeface.file;
            if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()))) {
                throw std::runtime_error("cannot read " + file);
            }
            // The face that was added last.
            const FcFontSet* added = FcConfigGetFonts(config.get(), FcSetApplication);
            FcCharSet* characters = nullptr;
            if (!added || added->nfont == 0 ||
                FcPatternGetCharSet(added->fonts[added->nfont - 1], FC_CHARSET, 0, &characters) != FcResultMatch) {
                throw std::runtime_error("cannot read the characters of " + file);
            }
            // The set that was read belongs to the pattern, so the map needs a reference of its
            // own.
            charsets.emplace(typeface.role, FcCharSetCopy(characters));
        }
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config.get());
        context.reset(pango_font_map_create_context(map.get()));
        pango_context_set_language(context.get(), pango_language_from_string("en"));
        // Rounding and hinting fit glyphs to a pixel grid. The outlines are scaled later, so
        // advances and shapes must stay as the face has them.
        pango_context_set_round_glyph_positions(context.get(), FALSE);

        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
    }

    std::unique_ptr<PangoFontMap, void (*)(void*)> map{pango_cairo_font_map_new(), g_object_unref};
    std::unique_ptr<PangoContext, void (*)(void*)> context{nullptr, g_object_unref};
    std::map<std::string_view, Owned<FcCharSet, FcCharSetDestroy>> charsets;
};

Typesetter::Typesetter() = default;

// Defined here, where Fonts is complete, because the unique_ptr must be able to delete it.
Typesetter::~Typesetter() = default;

// Takes no lock itself, so callers must already hold _inUse. If loading throws, _fonts stays empty
// and the next call tries again.
Typesetter::Fonts& Typesetter::fonts() const {
    if (!_fonts) {
        _fonts = std::make_unique<Fonts>(materialDirectory() / "@expo-google-fonts");
    }
    return *_fonts;
}

bool Typesetter::covers(const std::string& font, char32_t character) const {
    const std::scoped_lock lock(_inUse);
    return FcCharSetHasChar(fonts().charsets.at(typefaceOf(font).role).get(), character);
}

Typesetter::Outline Typesetter::set(const Request& request) const {
    const std::scoped_lock lock(_inUse);
    const Owned<PangoLayout, g_object_unref> owner(pango_layout_new(fonts().context.get()));
    PangoLayout* layout = owner.get();
    chooseTypeface(layout, request.font);
    const double capitals = capitalHeight(layout);

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(static_cast<int>(request.spacing * EM)));
    pango_layout_set_attributes(layout, attributes.get());
    // Pango takes -1 as no limit, whereas a width of 0 would break the text wherever it can.
    pango_layout_set_width(layout, request.wrap > 0 ? static_cast<int>(request.wrap * EM) : -1);
    // The cartoon face has odd shapes of its own for a few small letters.
    const Owned<char, g_free> capitalised(g_utf8_strup(request.text.c_str(), -1));
    pango_layout_set_text(layout, request.font == "cartoon" ? capitalised.get() : request.text.c_str(), -1);

    PangoRectangle extents;
    pango_layout_get_extents(layout, nullptr, &extents);
    const int lines = pango_layout_get_line_count(layout);
    Outline outline{{},
                    extents.width / EM,
                    capitals + (lines - 1) * request.lineHeight,
                    pango_layout_get_unknown_glyphs_count(layout) == 0};

    // Without bounds, or glyphs far outside them would be dropped.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // The share of a line's spare width that goes to its left. A centred line of 3 ems in an
    // outline of 4 starts at (4 - 3) * 0.5 * 1000 = 500.
    const double lean = request.align == "center" ? 0.5 : request.align == "right" ? 1 : 0;
    for (int i = 0; i < lines; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, i);
        pango_layout_line_get_extents(line, nullptr, &extents);
        cairo_move_to(context.get(), (outline.width - extents.width / EM) * lean * UNITS,
                      (capitals + i * request.lineHeight - outline.height / 2) * UNITS);
        pango_cairo_layout_line_path(context.get(), line);
    }
    outline.path = pathData(context.get());
    return outline;
}

}
