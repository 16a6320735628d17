#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace quarrow::pack {

/// Turns text into outlines, knowing the game's typefaces and none of the machine's. Usable from any thread.
class Typesetter {
public:
    struct Request {
        std::string text;
        /// "title", "cartoon" (which is all capitals), "text" or "bold".
        std::string font;
        /// "left", "center" or "right": how lines lie against one another.
        std::string align = "left";
        /// In ems, as are all other lengths here. Lines are broken to this width unless it is 0.
        double wrap = 0;
        double spacing = 0;
        double lineHeight = 1.1;
    };

    /// The origin is at the left end, half-way between the top of the first line's capitals and the last baseline.
    struct Outline {
        /// SVG path data, `UNITS` to the em.
        std::string path;
        double width = 0;
        double height = 0;
        /// False if the typeface lacks one of the characters.
        bool complete = true;
    };

    static constexpr double UNITS = 1000;

    /// With the typefaces of the installed material.
    Typesetter();
    ~Typesetter();

    Outline set(const Request& request) const;

    /// Whether the typeface itself has the character, without falling back on another.
    bool covers(const std::string& font, char32_t character) const;

private:
    struct Fonts;

    Fonts& fonts() const;

    mutable std::mutex _inUse;
    mutable std::unique_ptr<Fonts> _fonts;
};

}
