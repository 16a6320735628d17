/*
 * Links an archive file into the program's read-only data and walks it from the start for each
 * request. The spans and names handed out point into that data, so they are never freed and stay
 * valid for the whole run.
 */
#include "builtin/BuiltinAssets.h"

// The archive holds names and contents by turns, each behind its length: four bytes, least significant first.
asm(".pushsection .rodata\n"
    "quarrowArchiveStart: .incbin \"" QUARROW_BUILTIN_ARCHIVE "\"\n"
    "quarrowArchiveEnd:\n"
    ".popsection\n");

extern "C" [[gnu::visibility("hidden")]] const std::uint8_t quarrowArchiveStart[], quarrowArchiveEnd[];

namespace quarrow {
namespace {

// Reads one length and moves the cursor past the bytes it covers: 05 01 00 00 means 5 + 256 = 261
// bytes.
std::span<const std::uint8_t> nextPiece(const std::uint8_t*& cursor) {
    std::size_t size = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        size |= std::size_t{*cursor++} << shift;
    }
    cursor += size;
    return {cursor - size, size};
}

std::string_view nextName(const std::uint8_t*& cursor) {
    const auto name = nextPiece(cursor);
    return {reinterpret_cast<const char*>(name.data()), name.size()};
}

}

std::span<const std::uint8_t> builtinAsset(std::string_view name) {
    // The body reads the name and the loop's own step skips the contents, so the cursor is always
    // at a name here.
    for (const std::uint8_t* cursor = quarrowArchiveStart; cursor != quarrowArchiveEnd; nextPiece(cursor)) {
        if (nextName(cursor) == name) {
            return nextPiece(cursor);
        }
    }
    return {};
}

std::vector<std::string_view> builtinAssetNames() {
    std::vector<std::string_view> names;
    for (const std::uint8_t* cursor = quarrowArchiveStart; cursor != quarrowArchiveEnd; nextPiece(cursor)) {
        names.push_back(nextName(cursor));
    }
    return names;
}

}
