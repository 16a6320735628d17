#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quarrow::pack {

/// The content of a file, text or not.
using Bytes = std::string;

Bytes readFile(const std::filesystem::path& path);

/// Makes the folders on the way, and never leaves a half-written file for another process to find.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

void appendBigEndian(Bytes& out, std::uint32_t value, int byteCount);
void appendU32(Bytes& out, std::size_t value);
std::uint32_t readU32(std::string_view bytes, std::size_t offset);

/// Joins several pieces into one, each behind its length, so that a recipe can have more than one result.
Bytes bundle(const std::vector<Bytes>& pieces);
std::vector<Bytes> unbundle(std::string_view bytes);

/// The non-empty pieces of a text between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

}
