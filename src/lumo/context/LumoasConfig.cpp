/*
 * Fills the framework's configuration from a source of launch parameters and answers A/B test
 * lookups from the result. readConfig() runs inside BaseConfig::init() and copies texts, tests,
 * URL parameters and currency into the fields. Absent optional values leave an empty text or the
 * field's default, so the getters need no separate notion of a missing value.
 */
#include "lumo/context/LumoasConfig.h"

#include "lumo/context/ABTestInfo.h"
#include "lumo/context/IConfigSource.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline lumo {
namespace {

constexpr bool MANDATORY = true;
constexpr bool OPTIONAL = false;

}

Ref<ABTestInfo> LumoasConfig::getABTestInfo(std::string_view name) const {
    // guarded() makes a lookup before or during init() throw ConfigError; the two lookups below
    // that go through here inherit this.
    return ABTestInfo::findIn(guarded(_abTests), name);
}

std::vector<std::string> LumoasConfig::allABTestNames() const {
    std::vector<std::string> names;
    // Unlike the lookup by name, this does not check for init() and gives an empty list before it.
    names.reserve(_abTests.size());
    for (const auto& test : _abTests) {
        names.push_back(test->name());
    }
    return names;
}

Ref<ABTestInfo> LumoasConfig::getSafeABTestInfo(std::string_view name) const {
    const Ref<ABTestInfo> test = getABTestInfo(name);
    return test ? test : make<ABTestInfo>(name, ABTestInfo::DEFAULT);
}

std::string LumoasConfig::getABTestCondition(std::string_view name) const {
    return getSafeABTestInfo(name)->condition();
}

void LumoasConfig::readConfig(const IConfigSource& source) {
    // Each row holds a reference to a member, so the loop below assigns the members themselves.
    // The mandatory flag only affects the source's warning; a missing text becomes empty either
    // way.
    const struct {
        std::string_view key;
        std::string& field;
        bool mandatory;
    } texts[] = {
        {"browser", _browser, OPTIONAL},
        {"common_engine_url", _engineUrl, OPTIONAL},
        {"sync_data_url", _syncDataUrl, MANDATORY},
        {"locales_url", _localesUrl, MANDATORY},
        {"access_token", _oauthToken, MANDATORY},
        {"lang", _lang, MANDATORY},
        {"user_id", _userID, MANDATORY},
        {"images_url", _imagesURL, MANDATORY},
        {"localized_images_url", _localizedImagesURL, MANDATORY},
        {"localized_canvas_images_url", _localizedCanvasImagesURL, MANDATORY},
        {"marketing_eventmb_url", _marketingEventmbUrl, OPTIONAL},
        {"signed_request", _signedRequest, OPTIONAL},
        {"items_url", _itemsUrl, MANDATORY},
        {"fb_source", _fbSource, OPTIONAL},
    };
    for (const auto& [key, field, mandatory] : texts) {
        field = source.getString(key, mandatory).value_or("");
    }
    // An absent or unparsable value keeps the NaN that stands for unknown.
    if (const auto visit = source.getString("last_visit", OPTIONAL)) {
        _lastVisit = parseNumber(*visit).value_or(_lastVisit);
    }
    // With no tests configured the source gives a null Json, which has no items, so the loop does
    // not run.
    for (const auto& test : source.getJsonObject("abtests", OPTIONAL).items()) {
        _abTests.push_back(make<ABTestInfo>(test.key(), json::text(test.value()).value_or("")));
    }
    for (const auto& parameter : source.getJsonObject("url_params", OPTIONAL).items()) {
        _urlParams[parameter.key()] = json::text(parameter.value()).value_or("");
    }
    // A session id without a number becomes 0, the value for a player with no earlier session.
    _sessionId = toInt32(parseLeadingNumber(source.getString("session_id", OPTIONAL).value_or("")).value_or(0));
    _bookID = source.getUnsigned("book_id");
    _fbPayerPromotion = source.getBoolean("npp", OPTIONAL);
    readCurrency(source);
    // Set last, so it stays false when the read throws. MobileConfig overrides readConfig()
    // without calling this one, so it stays false there too.
    _runnigFromEngine = true;
}

void LumoasConfig::readCurrency(const IConfigSource& source) {
    const Json& currency = source.getJsonObject("user_locale_currency", OPTIONAL);
    // An empty code is what makes userCurrencyAvailable() answer false. The factor and the offset
    // keep their defaults of 1 and 100 when absent.
    _isoCode = asciiLower(json::text(json::field(currency, "iso_code")).value_or(""));
    _exchangeInverse = json::number(json::field(currency, "exchange_inverse")).value_or(_exchangeInverse);
    _currencyOffset = json::integer(json::field(currency, "offset")).value_or(_currencyOffset);
    _currencySymbol = json::text(json::field(currency, "symbol")).value_or("");
}

}
