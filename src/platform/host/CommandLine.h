#pragma once

#include "platform/core/LaunchOptions.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quarrow::inline platform {

/// Turns the program's arguments, and the configuration file that they name, into LaunchOptions.
class CommandLine {
public:
    static constexpr int BAD_USAGE = 2;

    /// The program is to print a text and end: help, its version, or one line on what is wrong.
    struct EarlyExit {
        int status;
        std::string text;

        /// Writes the text where it belongs and returns the status.
        int print() const;
    };

    /// The player's defaults: the system's language, the user's data folder, and the package beside the program.
    static LaunchOptions playerDefaults();
    /// The user's data folder for the game, from $XDG_DATA_HOME, else from $HOME, else from the home folder of the
    /// user's account; only an absolute one counts. Empty when there is none.
    static std::filesystem::path userDataDir(const std::filesystem::path& dataHome, const std::filesystem::path& home,
                                             const std::filesystem::path& account);

    /// With `needsDataDir`, parse() refuses to go on without a data folder, which only a program that plays for the
    /// player needs.
    CommandLine(std::string program, LaunchOptions defaults, bool needsDataDir = false)
        : _program(std::move(program)), _options(std::move(defaults)), _needsDataDir(needsDataDir) {}

    /// Adds an option of the calling program's own. The variable must outlast parse().
    void addNumber(std::string name, std::int64_t& value, std::string help) {
        _numbers.push_back({std::move(name), &value, std::move(help)});
    }

    /// Takes the arguments without the program's name.
    std::optional<EarlyExit> parse(std::vector<std::string> arguments);

    const LaunchOptions& options() const { return _options; }

private:
    struct NumberOption {
        std::string name;
        std::int64_t* value;
        std::string help;
    };

    std::string _program;
    LaunchOptions _options;
    std::vector<NumberOption> _numbers;
    bool _needsDataDir;
};

}
