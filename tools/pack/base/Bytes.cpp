/*
 * Reads and writes whole files, and packs numbers and byte strings into one another. Failures to
 * read or write are thrown with the path in their text. The bundle format is a plain run of
 * pieces, each behind a four-byte length with the lowest byte first, so bundle and unbundle must
 * change together.
 */
#include "pack/base/Bytes.h"

#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

namespace quarrow::pack {

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    Bytes bytes(std::filesystem::file_size(path), '\0');
    if (!in.read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    // The draft lies beside its target, so the rename stays within one file system and replaces
    // the old file in one step. The thread's id keeps concurrent writers off each other's drafts.
    const std::string draft = fmt::format("{}.{}.draft", path.string(), gettid());
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so only the check after it catches a write that
    // failed late.
    out.close();
    if (!out) {
        std::filesystem::remove(draft);
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

// Takes at most four bytes: 0x1234 with a count of 2 gives 0x12, then 0x34.
void appendBigEndian(Bytes& out, std::uint32_t value, int byteCount) {
    while (byteCount-- > 0) {
        out += static_cast<char>(value >> (8 * byteCount));
    }
}

void appendU32(Bytes& out, std::size_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>(value >> shift);
    }
}

std::uint32_t readU32(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The unsigned cast keeps bytes from 0x80 up from being sign-extended, and at throws if
        // fewer than four bytes are left.
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes.at(offset + i))} << (8 * i);
    }
    return value;
}

Bytes bundle(const std::vector<Bytes>& pieces) {
    Bytes out;
    for (const Bytes& piece : pieces) {
        appendU32(out, piece.size());
        out += piece;
    }
    return out;
}

std::vector<Bytes> unbundle(std::string_view bytes) {
    std::vector<Bytes> pieces;
    while (!bytes.empty()) {
        const std::size_t size = readU32(bytes, 0);
        pieces.emplace_back(bytes.substr(4, size));
        // Throws if the length reaches past the end, so a bundle cut short is not taken for a
        // whole one.
        bytes = bytes.substr(4 + size);
    }
    return pieces;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        // At the last piece end is npos; substr then stops at the end of the text, and the next
        // search ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

}
