/*
 * Compiles each locale's catalogue with msgfmt and swaps the `tr` attributes of element trees for
 * translated text. The constructor loads all languages up front: the compiled form feeds the
 * lookups of `translate`, which `localise` applies down the tree, while the parsed source is kept
 * beside it. In the other direction, `extractTexts` gathers `tr` texts into blank entries for
 * translators.
 */
#include "pack/text/Catalogues.h"

#include "pack/base/Workbench.h"

#include <fmt/format.h>
#include <set>

namespace quarrow::pack {
namespace {

RecipePtr compilation(const std::filesystem::path& source) {
    return costlyRecipe("catalogue 1", {literal(readFile(source))}, [source](const auto&) {
        const Workbench bench;
        // The output lands in the bench's folder, so the source path is made absolute to be found
        // from there too. A fixed byte order keeps the result the same on any host.
        bench.run({"msgfmt", "--check", "--endianness=little", "-o", "out.mo", std::filesystem::absolute(source)});
        return readFile(bench.path("out.mo"));
    });
}

// Each table entry takes 8 bytes, a length and then an offset: with `originals` at 28, text 2 has
// its length at 44 and its offset at 48. By default msgfmt leaves out untranslated and fuzzy
// entries, so the map lacks them.
std::map<std::string, std::string> readCompiled(const Bytes& mo) {
    const std::size_t count = readU32(mo, 8), originals = readU32(mo, 12), translations = readU32(mo, 16);
    const auto textAt = [&](std::size_t entry) { return mo.substr(readU32(mo, entry + 4), readU32(mo, entry)); };
    std::map<std::string, std::string> texts;
    for (std::size_t i = 0; i < count; ++i) {
        texts[textAt(originals + 8 * i)] = textAt(translations + 8 * i);
    }
    texts.erase(""); // The header.
    return texts;
}

/// `%1` in a translation stands for the element's `arg`, so that a number keeps the typography of each language.
void translateInPlace(const Catalogues& catalogues, const std::string& locale, Node& element) {
    const std::string arg = element.get("arg", "");
    for (auto& [name, value] : element.attributes) {
        if (name == "tr") {
            std::string text = catalogues.translate(locale, value);
            // The search resumes behind the inserted argument, so a `%1` within it is not expanded
            // again: with "30", "%1 m" becomes "30 m" and the search goes on at 2.
            for (std::size_t at = text.find("%1"); !arg.empty() && at != std::string::npos;
                 at = text.find("%1", at + arg.size())) {
                text.replace(at, 2, arg);
            }
            std::tie(name, value) = std::pair("text", std::move(text));
        }
    }
    // Removed even where no `tr` used it; children read only their own `arg`.
    std::erase_if(element.attributes, [](const auto& attribute) { return attribute.first == "arg"; });
    for (Node& child : element.children) {
        translateInPlace(catalogues, locale, child);
    }
}

void collectTexts(const std::vector<Node>& elements, std::set<std::string>& texts) {
    for (const Node& element : elements) {
        // An empty `msgid` is reserved for the header.
        if (const std::string* text = element.find("tr"); text && !text->empty()) {
            texts.insert(*text);
        }
        collectTexts(element.children, texts);
    }
}

std::string escaped(const std::string& text) {
    std::string out;
    for (const char character : text) {
        if (character == '\n' || character == '"' || character == '\\') {
            out += '\\';
        }
        out += character == '\n' ? 'n' : character;
    }
    return out;
}

}

Catalogues::Catalogues(const std::filesystem::path& contentDirectory, const Cache& cache)
    : _directory(contentDirectory / "locales") {
    for (const char* locale : LOCALES) {
        RecipePtr compiled = compilation(sourceOf(locale));
        // msgfmt has judged the file's syntax by now.
        std::map<std::string, std::string> texts = readCompiled(cook(*compiled, cache));
        _languages[locale] = {compiled, PoFile::read(sourceOf(locale)), std::move(texts)};
    }
}

std::filesystem::path Catalogues::sourceOf(const std::string& locale) const {
    return _directory / (locale + ".po");
}

std::string Catalogues::translate(const std::string& locale, const std::string& english) const {
    // A locale outside `LOCALES` throws `std::out_of_range`.
    const auto& texts = _languages.at(locale).texts;
    const auto found = texts.find(english);
    return found == texts.end() ? english : found->second;
}

Node Catalogues::localise(const std::string& locale, Node element) const {
    translateInPlace(*this, locale, element);
    return element;
}

std::string extractTexts(const std::vector<Node>& elements) {
    // Merges repeated texts, since gettext rejects duplicate entries, and keeps the output sorted.
    std::set<std::string> texts;
    collectTexts(elements, texts);
    std::string entries;
    for (const std::string& text : texts) {
        entries += fmt::format("msgid \"{}\"\nmsgstr \"\"\n\n", escaped(text));
    }
    return entries;
}

}
