#pragma once

#include "pack/base/Recipe.h"
#include "pack/source/Node.h"
#include "pack/text/PoFile.h"

#include <array>

namespace quarrow::pack {

inline constexpr std::array<const char*, 7> LOCALES = {"en_US", "fr_FR", "de_DE", "es_ES", "pt_BR", "it_IT", "nl_NL"};

/// The translations in `locales/<locale>.po` below the content folder.
class Catalogues {
public:
    explicit Catalogues(const std::filesystem::path& contentDirectory, const Cache& cache = Cache());

    std::filesystem::path sourceOf(const std::string& locale) const;

    /// The checked and compiled catalogue.
    RecipePtr compiled(const std::string& locale) const { return _languages.at(locale).compiled; }
    /// The catalogue as written.
    const PoFile& written(const std::string& locale) const { return _languages.at(locale).written; }

    /// The English text itself where it has no translation yet.
    std::string translate(const std::string& locale, const std::string& english) const;

    /// A copy of the element in which, at any depth, each attribute `tr` has become a translated `text`.
    Node localise(const std::string& locale, Node element) const;

private:
    struct Language {
        RecipePtr compiled;
        PoFile written;
        std::map<std::string, std::string> texts;
    };

    std::filesystem::path _directory;
    std::map<std::string, Language> _languages;
};

/// The `tr` texts of these elements as a gettext template, without a header.
std::string extractTexts(const std::vector<Node>& elements);

}
