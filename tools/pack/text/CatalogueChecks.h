#pragma once

#include "pack/text/PoFile.h"

#include <functional>
#include <map>
#include <set>

namespace quarrow::pack {

/// What a translation has to keep of its source: the placeholders "%1" and "%{name}", markup tags, and line breaks.
/// Their order may change.
struct Placeholders {
    std::multiset<std::string> marks;
    int lineBreaks = 0;

    static Placeholders of(std::string_view text);
};

/// How the translation departs from its source; empty when it keeps every placeholder.
std::vector<std::string> placeholderFaults(std::string_view source, std::string_view translation);

/// The words of the translation written with alternative endings or forms, such as "aggiunto/i", "und/oder" or
/// "día(s)": the text is built with its count, and each catalogue writes the form that agrees with it.
std::vector<std::string> alternativeForms(std::string_view translation);

/// French keeps "!", "?", ";", ":" and "»" on the line of the word before them, and "«" on that of the word after, with
/// a no-break space between: one fault for each mark that is set off by an ordinary space, or by none.
std::vector<std::string> frenchSpacingFaults(std::string_view translation);

/// A number and its noun stay on one line, as in "%1 Gems", "Episode #%1" or "2 Health Kits", kept together by a
/// no-break space. In a source text a number is known by the noun that counts it, or by the "#" before it: one fault
/// for each that a plain space keeps apart from its noun.
std::vector<std::string> sourceNumberSpacingFaults(std::string_view source);

/// A translation keeps with a word each number that its source keeps with one by a no-break space: one fault for each
/// that a plain space keeps apart from the word beside it.
std::vector<std::string> numberSpacingFaults(std::string_view source, std::string_view translation);

/// French, Spanish and Italian make a participle agree with the noun that it tells of, which a placeholder for a name
/// does not give ("%1 débloqué !" of "Les rives du Nil"): one fault for each placeholder that a plain space alone
/// parts from a participle after it, unless a number's sign before it ("n° %1", "n.º %1", "#%1") makes it a number of
/// a noun written before. Other languages give none.
std::vector<std::string> participleAfterNameFaults(std::string_view language, std::string_view translation);

/// A font that may draw any text of the catalogues, by the characters that it can draw.
struct TextFont {
    std::string name;
    std::function<bool(char32_t)> draws;
};

/// The faults of one catalogue: a placeholder that its translation changed, a word written in alternative forms, a
/// character that one of `fonts` cannot draw (in the translation, and in the source for the source language), a
/// number kept apart from its noun, a participle after a name, a French mark without its no-break space, and, with
/// `complete`, a text without a translation. Each is worded "file:line: "text": what is wrong".
std::vector<std::string> catalogueFaults(const std::filesystem::path& file, const PoFile& catalogue, bool isSource,
                                         const std::vector<TextFont>& fonts, bool complete);

/// The texts of the source catalogue that `catalogue` has no entry for, worded as catalogueFaults words its faults.
std::vector<std::string> entriesMissing(const std::filesystem::path& file, const PoFile& catalogue,
                                        const PoFile& source);

}
