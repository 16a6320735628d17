/*
 * Lays out a content folder in the workbench, with an empty catalogue per locale and a link to the
 * real package.json, and runs the packer on it. Tests write sources and translations first, then
 * call build(), and then read back the package folder or the builtin bundle. The cache folder
 * stays between builds, so a second build() in one test can reuse steps of the first.
 */
#include "pack/PackTest.h"

#include "pack/output/Delivery.h"

#include <fmt/format.h>

namespace quarrow::inline tests {
namespace {

namespace fs = std::filesystem;

constexpr const char* EMPTY_CATALOGUE = R"(msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"
)";

Bytes bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

}

PackTest::PackTest() {
    for (const char* locale : pack::LOCALES) {
        pack::writeFile(bench.path(fmt::format("content/locales/{}.po", locale)), EMPTY_CATALOGUE);
    }
    fs::create_symlink(fs::path(QUARROW_CONTENT_DIR) / "package.json", bench.path("content/package.json"));
}

void PackTest::source(const std::string& name, const std::string& elements) const {
    pack::writeFile(bench.path("content/" + name + ".art.xml"), "<content>" + elements + "</content>");
}

void PackTest::translate(const std::string& locale, const std::string& english, const std::string& translation) const {
    // Replaces the whole catalogue, so a locale holds one translation at a time. The texts go in
    // as they are, so callers write PO escapes themselves.
    pack::writeFile(bench.path("content/locales/" + locale + ".po"),
                    fmt::format("{}\nmsgid \"{}\"\nmsgstr \"{}\"\n", EMPTY_CATALOGUE, english, translation));
}

std::size_t PackTest::build() {
    const pack::Cache cache(bench.path("cache"));
    _stepsCooked = 0;
    return pack::deliver(pack::Package(bench.path("content"), cache), cache, bench.path("package"),
                         bench.path("builtin.bin"), [this](auto done, auto) { _stepsCooked = done; });
}

Bytes PackTest::packaged(const std::string& path) const {
    return bytesOf(pack::readFile(bench.path("package/" + path)));
}

Bytes PackTest::builtin(const std::string& name) const {
    const auto pieces = pack::unbundle(pack::readFile(bench.path("builtin.bin")));
    // A name is followed by its content in the bundle. An unknown name gives an index past the
    // end, and at() throws.
    return bytesOf(pieces.at(static_cast<std::size_t>(std::ranges::find(pieces, name) - pieces.begin()) + 1));
}

Bytes PackTest::shipped(const std::string& path) {
    return bytesOf(pack::readFile(fs::path(QUARROW_PACKAGE_DIR) / path));
}

}
