#include "platform/text/TextLayout.h"

#include "platform/core/Handle.h"
#include "platform/core/Numbers.h"
#include "platform/text/FontRegistry.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace quarrow::inline platform {
namespace {

constexpr double SMALLEST_SIZE = 1;
constexpr double LARGEST_SIZE = 512;
constexpr double LARGEST_LENGTH = 1e6;
/// How many times a text may be wrapped again in less room, and by how little a line may overflow it.
constexpr int LARGEST_REWRAPS = 3;
constexpr double OVERFLOW_SLACK = 0.01;

int toUnits(double length) {
    return std::isnan(length) ? 0 : pango_units_from_double(std::clamp(length, -LARGEST_LENGTH, LARGEST_LENGTH));
}

double fromUnits(int units) {
    return pango_units_to_double(units);
}

Handle<PangoFontDescription, pango_font_description_free> describeFont(const FullTextFormat& format) {
    const FontFace face = FontRegistry::instance().resolve(format.font, format.bold);
    Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), face.family.c_str());
    pango_font_description_set_weight(font.get(), face.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font.get(), format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(font.get(), toUnits(std::clamp(format.size, SMALLEST_SIZE, LARGEST_SIZE)));
    return font;
}

void addAttributes(PangoAttrList* list, const FullTextFormat& format, std::size_t begin, std::size_t end) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = static_cast<guint>(begin);
        attribute->end_index = static_cast<guint>(end);
        pango_attr_list_insert(list, attribute);
    };
    const auto channel = [&](int shift) { return static_cast<guint16>((format.color >> shift & 0xFF) * 0x101); };
    add(pango_attr_font_desc_new(describeFont(format).get()));
    add(pango_attr_foreground_new(channel(16), channel(8), channel(0)));
    add(pango_attr_insert_hyphens_new(FALSE));
    if (format.letterSpacing != 0) {
        add(pango_attr_letter_spacing_new(toUnits(format.letterSpacing)));
    }
    if (format.underline) {
        add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
}

/// Replaces each byte that is not UTF-8 by a question mark, which keeps every offset as it was.
void repair(std::string& text) {
    const char* bad = nullptr;
    while (!g_utf8_validate_len(text.data(), text.size(), &bad)) {
        text[static_cast<std::size_t>(bad - text.data())] = '?';
    }
}

const TextFormat& formatAt(const std::vector<TextRun>& runs, std::size_t offset, const TextFormat& blank) {
    for (const TextRun& run : runs) {
        if (offset < run.text.size()) {
            return run.format;
        }
        offset -= run.text.size();
    }
    return runs.empty() ? blank : runs.back().format;
}

/// What a blank before a letter that reaches back under it keeps open between the ink of its two neighbours.
constexpr double KEPT_SHARE_OF_BLANK = 0.75;

/// The room that a glyph leaves on the right of its ink, within its advance.
int rightBearing(PangoFont* font, const PangoGlyphInfo& glyph) {
    PangoRectangle ink;
    pango_font_get_glyph_extents(font, glyph.glyph, &ink, nullptr);
    return ink.width > 0 ? glyph.geometry.width - (ink.x + ink.width) : 0;
}

/// Widens each blank before a letter whose ink reaches left of its origin (a "j" in many faces), lest the letter all
/// but fill the blank: by as much as keeps three quarters of the blank between the ink of the letter before and that of
/// the letter after, and no more, since a hook that reaches back low under a blank leaves the rest of it open and a
/// blank widened by the whole hook reads as two. Done on the shaped lines before anything measures them; gives how
/// much wider each line has become, which the extents that the lines keep from their shaping leave out.
std::vector<double> keepBlanksBeforeOverhangs(PangoLayout* layout, std::string_view text) {
    std::vector<double> widening;
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        int added = 0;
        for (GSList* link = static_cast<PangoLayoutLine*>(line->data)->runs; link; link = link->next) {
            auto* run = static_cast<PangoGlyphItem*>(link->data);
            PangoGlyphString* glyphs = run->glyphs;
            for (int index = 1; index < glyphs->num_glyphs; ++index) {
                const char* letter = text.data() + run->item->offset + glyphs->log_clusters[index];
                const char* before = g_utf8_find_prev_char(text.data(), letter);
                if (!before || g_unichar_type(g_utf8_get_char(before)) != G_UNICODE_SPACE_SEPARATOR) {
                    continue;
                }
                PangoFont* font = run->item->analysis.font;
                PangoRectangle ink;
                pango_font_get_glyph_extents(font, glyphs->glyphs[index].glyph, &ink, nullptr);
                if (ink.width <= 0 || ink.x >= 0) {
                    continue;
                }
                PangoGlyphGeometry& blank = glyphs->glyphs[index - 1].geometry;
                const int open = blank.width + ink.x + (index >= 2 ? rightBearing(font, glyphs->glyphs[index - 2]) : 0);
                const int widening = std::max(0, toInt32(blank.width * KEPT_SHARE_OF_BLANK) - open);
                blank.width += widening;
                added += widening;
            }
        }
        widening.push_back(fromUnits(added));
    }
    return widening;
}

/// What a run of glyphs is drawn with, from the attributes that shaping gave it.
struct RunLook {
    std::optional<PangoColor> color;
    bool underlined = false;
};

RunLook lookOf(const PangoItem& item) {
    RunLook look;
    for (GSList* link = item.analysis.extra_attrs; link; link = link->next) {
        const auto* attribute = static_cast<const PangoAttribute*>(link->data);
        if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
            look.color = reinterpret_cast<const PangoAttrColor*>(attribute)->color;
        } else if (attribute->klass->type == PANGO_ATTR_UNDERLINE) {
            look.underlined = reinterpret_cast<const PangoAttrInt*>(attribute)->value != PANGO_UNDERLINE_NONE;
        }
    }
    return look;
}

/// Below the baseline that the run starts on, as wide as the run's letters take.
void addUnderline(cairo_t* canvas, const PangoGlyphItem& run, Point start) {
    PangoRectangle logical;
    pango_glyph_string_extents(run.glyphs, run.item->analysis.font, nullptr, &logical);
    const Handle<PangoFontMetrics, pango_font_metrics_unref> metrics(
        pango_font_get_metrics(run.item->analysis.font, nullptr));
    cairo_rectangle(canvas, start.x + fromUnits(logical.x),
                    start.y - fromUnits(pango_font_metrics_get_underline_position(metrics.get())),
                    fromUnits(logical.width), fromUnits(pango_font_metrics_get_underline_thickness(metrics.get())));
}

/// Fills the outlines of a line's letters, each run in its colour, from the left end of its baseline. Pictures of the
/// glyphs would each be set on a whole pixel, which in a small text moves every letter by up to half a pixel either
/// way: gaps open within words and blanks close. Outlines keep the places that the face and the layout give them.
void fillLine(cairo_t* canvas, PangoLayoutLine* line, Point start) {
    for (GSList* link = line->runs; link; link = link->next) {
        const auto* run = static_cast<const PangoGlyphItem*>(link->data);
        const RunLook look = lookOf(*run->item);
        cairo_save(canvas);
        if (look.color) {
            constexpr double LEVELS = 0xFFFF;
            cairo_set_source_rgb(canvas, look.color->red / LEVELS, look.color->green / LEVELS,
                                 look.color->blue / LEVELS);
        }
        cairo_new_path(canvas);
        cairo_move_to(canvas, start.x, start.y);
        pango_cairo_glyph_string_path(canvas, run->item->analysis.font, run->glyphs);
        if (look.underlined) {
            addUnderline(canvas, *run, start);
        }
        cairo_fill(canvas);
        cairo_restore(canvas);
        start.x += fromUnits(pango_glyph_string_get_width(run->glyphs));
    }
}

PangoLayoutLine* lineAt(PangoLayout* layout, std::size_t index) {
    return pango_layout_get_line_readonly(layout, static_cast<int>(index));
}

bool isBreak(char character) {
    return character == '\n' || character == '\r';
}

bool isBlank(char character) {
    return character == ' ' || character == '\t' || isBreak(character);
}

/// Where a line's letters start and end from its origin: a line broken by a break takes no room for the blanks before
/// it, nor the next line for those after it (a wrapped line's blanks take none already). A line of blanks alone keeps
/// its measure, and so do the blanks at the end of a text, where an editor's caret goes.
std::pair<double, double> lettersSpan(PangoLayoutLine* line, std::string_view text, bool afterBreak, double width) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    if (end > 0 && isBreak(text[end - 1])) {
        while (end > 0 && isBlank(text[end - 1])) {
            --end;
        }
    }
    while (afterBreak && begin < end && isBlank(text[begin])) {
        ++begin;
    }
    if (begin == end) {
        return {0, width};
    }
    const auto xAt = [&](std::size_t index) {
        int x = 0;
        pango_layout_line_index_to_x(line, line->start_index + static_cast<int>(index), FALSE, &x);
        return fromUnits(x);
    };
    return {xAt(begin), xAt(end)};
}

}

double TextLayout::Line::x(double roomWidth) const {
    const double spare = std::max(roomWidth - width, 0.0);
    return (align == TextAlign::Left ? 0 : align == TextAlign::Center ? spare / 2 : spare) - lead;
}

TextLayout::TextLayout(const std::vector<TextRun>& runs, const TextFormat& blank, std::optional<double> wrapWidth)
    : _layout(pango_layout_new(FontRegistry::instance().context()), g_object_unref) {
    const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    std::string text;
    for (const TextRun& run : runs) {
        addAttributes(attributes.get(), FullTextFormat(run.format), text.size(), text.size() + run.text.size());
        text += run.text;
    }
    repair(text);

    PangoLayout* layout = _layout.get();
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_font_description(layout, describeFont(FullTextFormat(formatAt(runs, text.size(), blank))).get());
    pango_layout_set_text(layout, text.c_str(), -1);
    pango_layout_set_attributes(layout, attributes.get());
    if (wrapWidth) {
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_width(layout, std::max(toUnits(*wrapWidth), 1));
    }
    std::vector<double> widening = keepBlanksBeforeOverhangs(layout, text);
    measureLines(runs, blank, text.size(), widening);
    // A line that its widened blanks took past the wrap width is wrapped again in a room that its letters without the
    // widening overflow, so that it breaks sooner.
    for (int rewrap = 0; wrapWidth && rewrap < LARGEST_REWRAPS; ++rewrap) {
        const double widened = overflowingWidening(*wrapWidth, widening);
        if (widened <= 0) {
            break;
        }
        const int room = std::min(pango_layout_get_width(layout), toUnits(*wrapWidth - widened));
        pango_layout_set_width(layout, std::max(room, 1));
        widening = keepBlanksBeforeOverhangs(layout, text);
        _lines.clear();
        measureLines(runs, blank, text.size(), widening);
    }
}

double TextLayout::overflowingWidening(double wrapWidth, const std::vector<double>& widening) const {
    double widest = 0;
    for (std::size_t index = 0; index < _lines.size(); ++index) {
        if (_lines[index].width > wrapWidth + OVERFLOW_SLACK) {
            widest = std::max(widest, widening.at(index));
        }
    }
    return widest;
}

void TextLayout::measureLines(const std::vector<TextRun>& runs, const TextFormat& blank, std::size_t textLength,
                              const std::vector<double>& widening) {
    double y = 0;
    const std::string_view text = pango_layout_get_text(_layout.get());
    std::size_t index = 0;
    for (GSList* link = pango_layout_get_lines_readonly(_layout.get()); link; link = link->next, ++index) {
        auto* line = static_cast<PangoLayoutLine*>(link->data);
        const auto offset = static_cast<std::size_t>(line->start_index);
        const auto end = link->next
                             ? static_cast<std::size_t>(static_cast<PangoLayoutLine*>(link->next->data)->start_index)
                             : textLength;
        PangoRectangle ink;
        PangoRectangle box;
        pango_layout_line_get_extents(line, &ink, &box);
        const FullTextFormat format(formatAt(runs, offset, blank));
        box.y -= toUnits(FontRegistry::instance().baselineShift(format.font) * format.size);
        const bool afterBreak = offset > 0 && isBreak(text[offset - 1]);
        const auto [lead, reach] =
            lettersSpan(line, text.substr(offset, end - offset), afterBreak, fromUnits(box.width));
        _lines.push_back({.offset = offset,
                          .length = end - offset,
                          .y = y,
                          .width = reach - lead,
                          .lead = lead,
                          .ascent = fromUnits(-box.y),
                          .descent = fromUnits(box.y + box.height),
                          .leading = format.leading,
                          .align = format.align,
                          // The letters after a widened blank have moved right by as much.
                          .ink = {fromUnits(ink.x), y + fromUnits(ink.y - box.y),
                                  fromUnits(ink.width) + widening.at(index), fromUnits(ink.height)}});
        y += _lines.back().height();
    }
}

double TextLayout::width() const {
    return std::ranges::max(_lines, {}, &Line::width).width;
}

double TextLayout::height() const {
    const Line& last = _lines.back();
    return last.y + last.height() - (_lines.size() > 1 ? last.leading : 0);
}

Rect TextLayout::caretAt(std::size_t offset, double roomWidth) const {
    int index = 0;
    int x = 0;
    pango_layout_index_to_line_x(_layout.get(), static_cast<int>(offset), FALSE, &index, &x);
    const Line& line = _lines.at(static_cast<std::size_t>(index));
    return {line.x(roomWidth) + fromUnits(x), line.y, 0, line.ascent + line.descent};
}

std::size_t TextLayout::offsetAt(Point point, double roomWidth) const {
    std::size_t index = 0;
    while (index + 1 < _lines.size() && _lines[index + 1].y <= point.y) {
        ++index;
    }
    int offset = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(lineAt(_layout.get(), index), toUnits(point.x - _lines[index].x(roomWidth)), &offset,
                                 &trailing);
    const char* text = pango_layout_get_text(_layout.get());
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text + offset, trailing) - text);
}

std::size_t TextLayout::visibleLines(double roomHeight) const {
    const auto hidden = std::find_if(_lines.begin() + 1, _lines.end(),
                                     [&](const Line& line) { return line.y + line.ascent > roomHeight; });
    return static_cast<std::size_t>(hidden - _lines.begin());
}

Rect TextLayout::inkBounds(std::size_t lineCount, double roomWidth) const {
    Rect bounds;
    for (const Line& line : std::span(_lines).first(lineCount)) {
        bounds = bounds.united({line.x(roomWidth) + line.ink.x, line.ink.y, line.ink.width, line.ink.height});
    }
    return bounds;
}

void TextLayout::draw(_cairo* canvas, std::size_t lineCount, double roomWidth) const {
    for (std::size_t index = 0; index < lineCount; ++index) {
        const Line& line = _lines.at(index);
        fillLine(canvas, lineAt(_layout.get(), index), {line.x(roomWidth), line.y + line.ascent});
    }
}

}
