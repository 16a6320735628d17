#pragma once

#include "platform/files/Bytes.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct _PangoContext;

namespace quarrow::inline platform {

struct FontFace {
    std::string family;
    bool bold = false;

    bool operator==(const FontFace&) const = default;
};

/// The outline fonts that text fields draw with. The system's fonts supply the characters that these lack.
class FontRegistry {
public:
    static FontRegistry& instance();

    FontRegistry();
    ~FontRegistry();

    /// Registers a TrueType or OpenType file under its own family name. Throws FormatError for anything else.
    FontFace add(ByteView file);
    FontFace addFile(const std::filesystem::path& file);
    /// Lets texts ask for a registered face by another name.
    void addAlias(std::string name, FontFace face);
    /// The family of every name that is not registered; the system's sans-serif until set.
    void setDefaultFamily(std::string family) { _defaultFamily = std::move(family); }
    /// Moves a family down within its lines by a share of its size, for a face whose capitals touch the line's top.
    void setBaselineShift(const std::string& family, double share) { _baselineShifts[family] = share; }

    /// Whether the name is a registered family or an alias of one.
    bool contains(std::string_view name) const;
    /// Whether that registered font has every visible character of the text itself.
    bool hasGlyphs(std::string_view name, std::string_view text) const;
    /// The face that draws a name. A registered family without a bold face is never thickened.
    FontFace resolve(std::string_view name, bool bold) const;

    /// For the platform's own text layout.
    double baselineShift(std::string_view name) const;
    _PangoContext* context();

private:
    struct Engine;

    FontFace unaliased(std::string_view name) const;

    std::unique_ptr<Engine> _engine;
    std::map<std::string, FontFace, std::less<>> _aliases;
    std::map<std::string, double> _baselineShifts;
    std::string _defaultFamily = "sans-serif";
};

}
