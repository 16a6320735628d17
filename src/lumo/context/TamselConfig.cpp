/*
 * Adds the game's own fields to the base configuration, puts the chosen language into image
 * addresses and reads the step named by the launch link. readConfig() runs the base reader first,
 * then fills the shared settings and the random tests from the same source.
 */
#include "lumo/context/TamselConfig.h"

#include "lumo/context/IConfigSource.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselRandTest.h"
#include "lumo/i18n/LocaleController.h"
#include "platform/core/LaunchOptions.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <cmath>
#include <limits>

namespace quarrow::inline lumo {
namespace {

/// The locale is this many "/"-separated pieces from the end of a localised address.
constexpr std::size_t LOCALE_PIECE_FROM_END = 3;

// With the locale de_DE, img/fr_FR/a/b becomes img/de_DE/a/b. Without a chosen language, or with
// fewer than three pieces, no piece is replaced; the size check also keeps the index from
// wrapping.
std::string inChosenLanguage(const std::string& url) {
    std::vector<std::string> pieces = split(url, "/");
    if (LocaleController::lang() && pieces.size() >= LOCALE_PIECE_FROM_END) {
        pieces[pieces.size() - LOCALE_PIECE_FROM_END] = MainContext::localeCode();
    }
    return join(pieces, "/");
}

}

std::string TamselConfig::localizedImagesURL() const {
    return inChosenLanguage(LumoasConfig::localizedImagesURL());
}

std::string TamselConfig::localizedCanvasImagesURL() const {
    return inChosenLanguage(LumoasConfig::localizedCanvasImagesURL());
}

std::string TamselConfig::lang() const {
    checkInit();
    return MainContext::localeCode();
}

bool TamselConfig::isSmart() const {
    return LaunchOptions::current().layout == LayoutKind::Phone;
}

std::optional<std::uint32_t> TamselConfig::stepLanding() const {
    const auto found = _urlParams.find("step_id");
    return found == _urlParams.end() ? std::nullopt : stepIdFrom(found->second);
}

void TamselConfig::readConfig(const IConfigSource& source) {
    LumoasConfig::readConfig(source);
    _resourcesUrl = source.getString("ressources_url").value_or("");
    settingsContext().F_FLAT_EPISODE = source.getBoolean("bonus_boxes", false);
    TamselRandTest::instance().init(source.getJsonObject("randvalues", false));
    // ObjectConfigSource reads this switch in its constructor, so sources built before this line
    // keep the earlier value.
    settingsContext().G_IS_CHEAT_ENABLED = isCheatEnabled();
}

std::optional<std::uint32_t> TamselConfig::stepIdFrom(std::string_view text) {
    // The fraction is cut off, so 12.9 names step 12. Text that is not a number becomes 0, which
    // passes the range check and names step 0. The negated check below also turns away NaN, whose
    // conversion to an integer would be undefined.
    const double id = std::trunc(parseNumber(text).value_or(0));
    // No step has a number beyond those of a signed 32-bit integer, nor below 0: such a link names none.
    if (!(id >= 0 && id <= std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(id);
}

}
