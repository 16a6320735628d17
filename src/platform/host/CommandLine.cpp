/*
 * Builds the launch options in two steps: defaults are drawn from the environment, the user's
 * account and the program's own location, and the arguments are then laid over them. The option
 * callbacks write straight into the options held by the CommandLine, and --config fills the
 * service settings from a JSON file. Bad values are thrown as CLI11 validation errors, which
 * parse() turns into a line of text and a status for the caller to print. The options are complete
 * only once parse() has returned nothing.
 */
#include "platform/host/CommandLine.h"

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/core/Version.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quarrow::inline platform {
namespace {

namespace fs = std::filesystem;

constexpr int SMALLEST_WINDOW_SIDE = 200;
constexpr int LARGEST_WINDOW_SIDE = 8192;
constexpr int PHONE_WIDTH = 640;
constexpr int PHONE_HEIGHT = 960;
/// Enough for an account's entry where the system suggests no size.
constexpr std::size_t ACCOUNT_BUFFER = 16384;
/// Far more than the keys and addresses of a configuration take.
constexpr std::size_t LARGEST_CONFIGURATION = 1 << 20;

// The keys are both the accepted words and the lookup table, so a new device needs its row here
// and its word in the option's help form.
const std::map<std::string, DeviceKind> DEVICES{{"android", DeviceKind::Android},
                                                {"ipad", DeviceKind::Ipad},
                                                {"iphone", DeviceKind::Iphone},
                                                {"desktop", DeviceKind::Desktop}};
const std::map<std::string, LayoutKind> LAYOUTS{{"tablet", LayoutKind::Tablet}, {"phone", LayoutKind::Phone}};
// Maps each JSON key to the member that it fills. A key without a row here is refused by
// readConfiguration().
const std::map<std::string, std::string ServiceSettings::*> SETTINGS{
    {"store_key", &ServiceSettings::storeKey},
    {"android_ad_key", &ServiceSettings::androidAdKey},
    {"ios_ad_key", &ServiceSettings::iosAdKey},
    {"application_id", &ServiceSettings::applicationId},
    {"review_url", &ServiceSettings::reviewUrl},
    {"ios_review_url", &ServiceSettings::iosReviewUrl},
    {"ios7_review_url", &ServiceSettings::ios7ReviewUrl},
    {"fan_page_url", &ServiceSettings::fanPageUrl},
    {"forum_url", &ServiceSettings::forumUrl}};

// An unset variable and an empty one look the same to the callers.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool isLanguage(std::string_view text) {
    return text.size() == 2 && std::ranges::all_of(text, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

std::string systemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is not empty decides, even if it names no language: with
        // LC_ALL=C and LANG=de_DE.UTF-8 the result is "en". The cut at the first separator turns
        // "de_DE.UTF-8" or "de:fr" into "de".
        if (const std::string locale = environment(variable); !locale.empty()) {
            const std::string language = locale.substr(0, locale.find_first_of("_.:@"));
            return isLanguage(language) ? language : "en";
        }
    }
    return "en";
}

/// The home folder that the user's account names, when the environment does not.
fs::path accountHome() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // getpwuid_r puts the strings of the entry into this buffer. The returned path is a copy, made
    // before the buffer goes.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : ACCOUNT_BUFFER);
    passwd account{};
    passwd* found = nullptr;
    // A user without an entry is no error to getpwuid_r: it returns 0 and leaves the result null,
    // hence the separate test.
    if (getpwuid_r(getuid(), &account, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) {
        return {};
    }
    return found->pw_dir;
}

/// Beside bin/ in a build tree, and under share/ once installed.
fs::path packageBesideProgram() {
    std::error_code ignored;
    // The link leads to the real program file, so starting it through a symbolic link or from
    // another folder changes nothing: /usr/bin/quarrow gives the prefix /usr and then
    // /usr/share/quarrow.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    return fs::exists(prefix / "share/quarrow", ignored) ? prefix / "share/quarrow" : prefix / "package";
}

void readSize(const std::string& text, LaunchOptions& options) {
    const std::vector<std::string> sides = split(text, "x");
    const auto side = [&](std::size_t index) {
        // A wrong number of parts, or a part that parseNumber() rejects, becomes 0, which the
        // lower bound then refuses. So "800" alone fails with the same message as "100x600".
        const double pixels = sides.size() == 2 ? parseNumber(sides[index]).value_or(0) : 0;
        if (pixels < SMALLEST_WINDOW_SIDE || pixels > LARGEST_WINDOW_SIDE) {
            throw CLI::ValidationError(
                "--size", fmt::format("expected WxH, each from {} to {}", SMALLEST_WINDOW_SIDE, LARGEST_WINDOW_SIDE));
        }
        return toInt32(pixels);
    };
    options.windowWidth = side(0);
    options.windowHeight = side(1);
}

/// No more of the file than a configuration can hold, so that a huge file ends in a clear line. What is no plain file
/// (a FIFO, a device, a folder) is refused at once: opening does not wait for a FIFO's writer.
std::string readConfigurationText(const std::string& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        throw CLI::ValidationError("--config", fmt::format("{} cannot be opened: {}", file, std::strerror(errno)));
    }
    // Closes the descriptor on every way out, including the throws below. It owns no memory; it
    // only points at the local variable, which therefore has to be declared before it.
    const std::unique_ptr<const int, void (*)(const int*)> closing(&descriptor,
                                                                   [](const int* open) { ::close(*open); });
    struct stat facts {};
    // Asks about the opened descriptor, not the name, so the answer holds for the very file that
    // is read below.
    if (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        throw CLI::ValidationError("--config", fmt::format("{} is not a file", file));
    }
    // One byte more than allowed: if that byte gets filled, the file is too large, and this is
    // known without reading the rest.
    std::string text(LARGEST_CONFIGURATION + 1, '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        // A read may deliver less than was asked for, so the loop goes on until the end of the
        // file or a full buffer. One that a signal interrupted is simply repeated.
        const ssize_t got = ::read(descriptor, text.data() + done, text.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw CLI::ValidationError("--config", fmt::format("{} cannot be read: {}", file, std::strerror(errno)));
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    if (done > LARGEST_CONFIGURATION) {
        throw CLI::ValidationError("--config",
                                   fmt::format("{} is larger than a configuration can be ({} bytes at the most)", file,
                                               LARGEST_CONFIGURATION));
    }
    text.resize(done);
    return text;
}

void readConfiguration(const std::string& file, ServiceSettings& settings) {
    const std::optional<Json> record = json::parse(readConfigurationText(file));
    if (!record || !record->is_object()) {
        throw CLI::ValidationError("--config", file + " is not a readable JSON object");
    }
    for (const auto& [key, value] : record->items()) {
        // An unknown key ends the launch instead of being skipped, so that a misspelt one is
        // noticed. Settings that the file leaves out keep their values.
        if (!SETTINGS.contains(key) || !value.is_string()) {
            throw CLI::ValidationError("--config", fmt::format("\"{}\" is not a setting with a text value", key));
        }
        settings.*SETTINGS.at(key) = value.get<std::string>();
    }
}

// Adds an option whose text is handed to a function instead of being stored. The option is
// returned so that a check can be chained to it; CLI11 runs such checks before the function.
template <class Function>
CLI::Option* addText(CLI::App& parser, const char* name, const char* form, const char* help, Function read) {
    return parser.add_option_function<std::string>(name, read, help)->option_text(form);
}

// The callbacks keep references to the options, which must outlive the parser. What they throw
// surfaces from the parser's parse() as a ParseError.
void describe(CLI::App& parser, LaunchOptions& options) {
    using Text = const std::string&;
    parser.add_option("LINK", options.link, "A link to follow, such as step_id=1101");
    addText(parser, "--device", "android|ipad|iphone|desktop", "The device to stand in for", [&](Text name) {
        // at() cannot miss, because the IsMember check below has already refused other names.
        options.device = DEVICES.at(name);
    })->check(CLI::IsMember(DEVICES));
    addText(parser, "--layout", "tablet|phone", "Landscape or portrait", [&](Text name) {
        options.layout = LAYOUTS.at(name);
    })->check(CLI::IsMember(LAYOUTS));
    parser.add_option("--language", options.language, "The device's language")->option_text("xx")->check([](Text code) {
        // For CLI11 an empty text means that the value is valid; any other text is the complaint.
        return isLanguage(code) ? "" : "expected two lower-case letters";
    });
    addText(parser, "--size", "WxH", "The window's size", [&](Text size) { readSize(size, options); });
    parser.add_flag("--fullscreen", options.fullScreen, "Fill the screen");
    parser.add_flag("--mute", options.mute, "Play no sound");
    addText(parser, "--data-dir", "DIR", "Where progress is saved", [&](Text path) {
        if (path.empty()) {
            throw CLI::ValidationError("--data-dir", "the name of the folder is empty");
        }
        options.dataDir = path;
    });
    addText(parser, "--package", "DIR", "Where the content is", [&](Text path) {
        if (!fs::is_directory(path)) {
            throw CLI::ValidationError("--package", fmt::format("there is no content package at {}", path));
        }
        options.packageDir = path;
    });
    parser.add_flag("--developer", options.developer, "Switch the developer tools on");
    parser.add_flag("--store-simulator", options.storeSimulator, "Answer purchases by hand");
    addText(parser, "--config", "FILE", "Keys and addresses, as JSON",
            [&](Text file) { readConfiguration(file, options.services); });
    parser.add_flag("--verbose", options.verbose, "Show the debug output");
}

}

int CommandLine::EarlyExit::print() const {
    // Help and version go to the standard output, where they can be piped on, and complaints to
    // the error stream. Trimming first leaves exactly one line break at the end.
    fmt::print(status == 0 ? stdout : stderr, "{}\n", trimmed(text));
    return status;
}

fs::path CommandLine::userDataDir(const fs::path& dataHome, const fs::path& home, const fs::path& account) {
    // A relative folder would be taken from wherever the game happens to be started, and the progress lost with it.
    if (dataHome.is_absolute()) {
        return dataHome / "quarrow";
    }
    const fs::path& chosen = home.is_absolute() ? home : account;
    return chosen.is_absolute() ? chosen / ".local/share/quarrow" : fs::path();
}

LaunchOptions CommandLine::playerDefaults() {
    const fs::path data = userDataDir(environment("XDG_DATA_HOME"), environment("HOME"), accountHome());
    return {.language = systemLanguage(), .dataDir = data, .packageDir = packageBesideProgram()};
}

std::optional<CommandLine::EarlyExit> CommandLine::parse(std::vector<std::string> arguments) {
    CLI::App parser("Quarrow, a picture-logic treasure hunt.", _program);
    describe(parser, _options);
    for (const NumberOption& number : _numbers) {
        // The parser writes through the stored pointer, so the caller's variable keeps its initial
        // value as the default when the option is not given.
        parser.add_option(number.name, *number.value, number.help)->option_text("N");
    }
    parser.set_version_flag("--version", fmt::format("{} {}", _program, programVersion()));

    try {
        // The parser takes its arguments from the back.
        std::ranges::reverse(arguments);
        parser.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        return EarlyExit{0, parser.help()};
    } catch (const CLI::CallForVersion& version) {
        return EarlyExit{0, version.what()};
    } catch (const CLI::ParseError& error) {
        // The message can quote the arguments, so control characters are escaped before they reach
        // the terminal. Trimming comes first, so that a line break at the end is dropped and not
        // escaped.
        return EarlyExit{BAD_USAGE, fmt::format("{}: {}", _program, escapedControls(trimmed(error.what())))};
    }
    // Tested only after parsing, since --data-dir may supply the folder that the defaults lack,
    // and --help must work without one.
    if (_needsDataDir && _options.dataDir.empty()) {
        return EarlyExit{BAD_USAGE, fmt::format("{}: there is no home folder to save the game in: set HOME or "
                                                "XDG_DATA_HOME, or choose a folder with --data-dir",
                                                _program)};
    }

    // Decided after parsing, so that the order of the arguments does not matter: "--layout phone"
    // alone gives 640x960, while a --size before or after it is kept.
    if (_options.layout == LayoutKind::Phone && parser.count("--size") == 0) {
        _options.windowWidth = PHONE_WIDTH;
        _options.windowHeight = PHONE_HEIGHT;
    }
    return std::nullopt;
}

}
