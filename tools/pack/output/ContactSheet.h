#pragma once

#include "pack/output/Package.h"

namespace quarrow::pack {

/// Drawings side by side, each above its name and size, for looking at.
class ContactSheet {
public:
    struct Options {
        /// Only the drawings whose name contains this.
        std::string only;
        /// Larger drawings are shown reduced to this many pixels.
        double cell = 380;
        /// Smaller ones are enlarged by up to this factor.
        double zoom = 1;
    };

    /// `subject` is a pack, a library, "pictures" for the loose ones, or else a piece of the path of some sources.
    /// "art:WORDS" shows the illustrations whose names contain one of the comma-separated words.
    ContactSheet(const Package& package, const std::string& subject, Options options);

    Image draw(const Cache& cache) const;

private:
    struct Exhibit {
        /// The space-separated packs or libraries that it is in.
        std::string groups;
        std::string name;
        std::string file;
        Node canvas;
    };

    void collect(const Node& element, const Exhibit& context);
    void collectFonts();
    void collectIllustrations(const std::string& words);

    const Package& _package;
    Options _options;
    std::vector<Exhibit> _exhibits;
};

}
