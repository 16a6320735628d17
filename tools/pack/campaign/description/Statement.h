#pragma once

#include "pack/base/SourceError.h"

#include <filesystem>
#include <vector>

namespace quarrow::pack {

/// One line of a campaign file: a keyword and its arguments, which blanks separate and double quotes hold together.
/// Lines that hold nothing but cells add their rows to the statement before them. "#" starts a comment.
struct Statement {
    Location where;
    std::string keyword;
    std::vector<std::string> arguments;

    const std::string& word(std::size_t index) const;
    int number(std::size_t index) const;
    std::vector<std::string> wordsFrom(std::size_t index) const;

    [[noreturn]] void reject(const std::string& reason) const { throw SourceError(where, reason); }
};

std::vector<Statement> readStatements(const std::filesystem::path& file);

}
