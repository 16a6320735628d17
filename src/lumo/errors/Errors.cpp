/*
 * Keeps the source texts of errors in a fixed table and finds them by key. The key's ending alone
 * decides whether getError translates the text or only fills in its arguments.
 */
#include "lumo/errors/Errors.h"

#include <algorithm>

namespace quarrow::inline lumo {
namespace {

struct ErrorText {
    std::string_view key;
    std::string_view source;
};

/// The texts for the log only, which no catalogue holds.
bool isForTheLog(std::string_view key) {
    return key.ends_with("LogError");
}

// N_ only marks a text for translation; the translating happens at lookup, through Z_. New player
// texts need the mark, while log texts go without it.
constexpr const char* RESTART_ADVICE =
    N_("Don't panic!\nIf you experience issues or strange behavior, please restart %{book_name}.");
constexpr const char* MAP_FAILURE = N_("failed to load map");
constexpr const char* SERVER_GLITCH = N_("Sorry, there was a glitch on our servers");

// Numbered placeholders are filled in the order of getError's arguments, so callers and texts must
// agree: %1 is the first argument after the key. Every entry is a literal, so the views handed out
// stay valid.
constexpr ErrorText localesObj[] = {
    {"errorTitle", N_("Oops... something went wrong!")},
    {"defaultUserError", RESTART_ADVICE},
    {"jsonDecodeLogError", "JSON decode error : %1"},
    {"jsonDecodeUserError", RESTART_ADVICE},
    {"jsonLogError", "Wrong JSON format: missing "},
    {"jsonUserError", MAP_FAILURE},
    {"missingAssetLogError", "missing asset: %1"},
    {"missingAssetUserError", MAP_FAILURE},
    {"resourceLoadLogError", "Connection lost, failed to load resource: %1 Type: %2"},
    {"resourceLoadUserError", RESTART_ADVICE},
    {"serverResponseUserError", SERVER_GLITCH},
    {"fbjsbridgeUserError", N_("Sorry, click reload link below, or try to click play button")},
    {"fbjsbridgeLogError", "FBJSBridge connection failed"},
    {"corruptedFileLogError", "  %1 file is corrupted. File size : %2. Base error type: %3"},
    {"corruptedFileUserError", SERVER_GLITCH},
    {"timeoutLogError", " %1"},
    {"timeoutUserError", RESTART_ADVICE},
    {"memoryLowLogError", "low memory (%1MB used), could not allocate %2"},
    {"memoryLowUserError", N_("Sorry, you are low on memory, try to close some tabs and reload")},
    {"expiredUserError", N_("Sorry, your facebook session has expired, try to reload")},
};

}

std::optional<Errors::Source> Errors::sourceText(std::string_view key) {
    const auto found = std::ranges::find(localesObj, key, &ErrorText::key);
    if (found == std::end(localesObj)) {
        return std::nullopt;
    }
    // "timeoutUserError" is translated; "timeoutLogError" is not, so the log reads the same in
    // every language.
    return Source{.text = found->source, .translated = !isForTheLog(key)};
}

}
