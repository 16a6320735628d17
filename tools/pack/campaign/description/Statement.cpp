/*
 * Splits a campaign file into statements and gives checked access to their arguments. Each line is
 * cut into words; a line of cells extends the statement before it, and other lines start a new
 * one. The accessors throw with the statement's place, so callers can ask for an argument without
 * testing the count first.
 */
#include "pack/campaign/description/Statement.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace quarrow::pack {
namespace {

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // A "#" counts only where a word would begin, so one inside a word or quotes stays.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

bool isRow(const std::string& word) {
    return word.find_first_not_of("XO.-") == std::string::npos;
}

}

const std::string& Statement::word(std::size_t index) const {
    if (index >= arguments.size()) {
        reject("\"" + keyword + "\" needs at least " + std::to_string(index + 1) + " arguments");
    }
    return arguments[index];
}

int Statement::number(std::size_t index) const {
    const std::string& text = word(index);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be used up: "12a" stops early and is rejected, as is a number too large
    // for int.
    if (error != std::errc() || end != text.data() + text.size()) {
        reject("\"" + text + "\" is not a whole number");
    }
    return value;
}

std::vector<std::string> Statement::wordsFrom(std::size_t index) const {
    // Called only for its check, so the result is never empty.
    word(index);
    return {arguments.begin() + static_cast<std::ptrdiff_t>(index), arguments.end()};
}

std::vector<Statement> readStatements(const std::filesystem::path& file) {
    Location where{std::make_shared<const std::string>(file.string())};
    std::ifstream stream(file);
    if (!stream) {
        throw SourceError(where, "cannot be read");
    }
    std::vector<Statement> statements;
    for (std::string line; std::getline(stream, line);) {
        // Counted before blank lines are skipped, so that places match the file.
        ++where.line;
        const std::vector<std::string> words = wordsOf(line);
        if (words.empty()) {
            continue;
        }
        if (isRow(words.front()) && !statements.empty()) {
            statements.back().arguments.insert(statements.back().arguments.end(), words.begin(), words.end());
        } else {
            statements.push_back({where, words.front(), {words.begin() + 1, words.end()}});
        }
    }
    return statements;
}

}
