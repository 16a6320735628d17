#pragma once

#include "pack/base/SourceError.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace quarrow::pack {

std::optional<double> parseNumber(std::string_view text);

/// The shortest text for a number, to four decimals.
std::string numberText(double value);

/// An element of a source file. Its getters throw a `SourceError` for a missing or malformed attribute.
struct Node {
    struct Size {
        double width = 0;
        double height = 0;
    };

    /// The root element of an XML file.
    static Node load(const std::filesystem::path& path);

    const std::string* find(std::string_view attribute) const;
    bool has(std::string_view attribute) const { return find(attribute) != nullptr; }
    void set(const std::string& attribute, std::string value);

    const std::string& get(std::string_view attribute) const;
    std::string get(std::string_view attribute, std::string_view fallback) const;
    double number(std::string_view attribute) const;
    double number(std::string_view attribute, double fallback) const;
    /// Exactly `count` numbers with spaces between them, or any amount for a count of 0.
    std::vector<double> numbers(std::string_view attribute, std::size_t count = 0) const;
    bool flag(std::string_view attribute, bool fallback = false) const;
    /// The attribute `size`, when it has the form "WIDTHxHEIGHT".
    std::optional<Size> size() const;

    /// Fails on any attribute that is not among the space-separated names, which is how typing errors are caught.
    void allowOnly(std::string_view names) const;
    [[noreturn]] void fail(const std::string& reason) const;

    /// Everything that the element says, but not where: equal fingerprints make equal results.
    std::string fingerprint() const;

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Node> children;
    std::string text;
    Location where;
    /// Only on the stand-in for a heavy part, whose text is the hash of what this gives: the part's elements.
    std::shared_ptr<const std::function<std::vector<Node>()>> unfold;
};

/// Whether `word` is one of the space-separated `words`.
bool isAmong(std::string_view word, std::string_view words);

}
