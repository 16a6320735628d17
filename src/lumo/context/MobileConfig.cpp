/*
 * Answers the configuration's questions for the mobile edition from the application directory, the
 * launch options and built-in values. readConfig() only sets folder addresses and the price
 * decimals, leaving the source untouched. The base class takes A/B letters from cheatPool, while
 * MobileAbTestableConfig overrides the lookups to use its own assignment.
 */
#include "lumo/context/MobileConfig.h"

#include "lumo/context/MainContext.h"
#include "lumo/context/MobileABTestDefs.h"
#include "lumo/errors/Warning.h"
#include "platform/core/LaunchOptions.h"
#include "platform/core/Strings.h"
#include "platform/files/AppDirectory.h"

namespace quarrow::inline lumo {
namespace {

constexpr int PRICE_DECIMALS = 2;

std::string folderUrl(std::string_view entry) {
    return AppDirectory::url(entry) + "/";
}

}

std::string MobileConfig::localizedImagesURL() const {
    // The result is assembled here and not stored in a field, so the check that guarded() would
    // make is called by hand.
    checkInit();
    return folderUrl("localized_classic_images") + MainContext::localeCode() + "/";
}

std::string MobileConfig::localizedCanvasImagesURL() const {
    warning("unavailable canvas assets in mobile version");
    return localizedImagesURL();
}

std::string MobileConfig::lang() const {
    return MainContext::localeCode();
}

bool MobileConfig::showErrorsPanel() const {
    return MobileConfigData::showErrorsPanel || LaunchOptions::current().developer;
}

std::optional<std::uint32_t> MobileConfig::stepLanding() const {
    // A link ending in "?step_id=12&x=1" splits into the part before the key and "12&x=1"; cutting
    // at "&" leaves "12". Fewer than two pieces means the link has no step.
    const std::vector<std::string> pieces = split(_argumentsFbUrl, "step_id=");
    if (pieces.size() < 2) {
        return std::nullopt;
    }
    return stepIdFrom(split(pieces[1], "&").front());
}

Ref<ABTestInfo> MobileConfig::getABTestInfo(std::string_view name) const {
    // Without a pool each test answers with the default letter; with one, an unknown test gives an
    // empty reference.
    return cheatPool ? cheatPool->getABTestInfo(name) : make<ABTestInfo>(name, ABTestInfo::DEFAULT);
}

std::vector<std::string> MobileConfig::allABTestNames() const {
    return cheatPool ? cheatPool->allABTestNames() : std::vector<std::string>();
}

void MobileConfig::triggerMemoryError() {
    // Remembers the failure only while no handler is set. When setMemoryErrorHandler() replays it,
    // this same line clears the flag, so it is passed on once.
    _memoryErrorPending = !_memoryErrorHandler;
    _memoryErrorHandler();
}

void MobileConfig::setMemoryErrorHandler(const Callback<>& handler) {
    // Stored before the replay, which calls the handler through this field.
    _memoryErrorHandler = handler;
    if (_memoryErrorPending) {
        triggerMemoryError();
    }
}

std::string MobileConfig::appId() const {
    return LaunchOptions::current().services.applicationId;
}

bool MobileConfig::showAdminPanel() const {
    return MobileConfigData::showAdminPanel || LaunchOptions::current().developer;
}

bool MobileConfig::fakeBuyController() const {
    return MobileConfigData::fakeBuyController || LaunchOptions::current().storeSimulator;
}

void MobileConfig::readConfig(const IConfigSource& /*source*/) {
    _resourcesUrl = folderUrl("ressources");
    _imagesURL = folderUrl("classic");
    _itemsUrl = folderUrl("items");
    _localesUrl = folderUrl("locales");
    // Replaces the inherited default of 100.
    _currencyOffset = PRICE_DECIMALS;
}

// The assignment computes its letters here if the private id is already known; otherwise they wait
// for initMobileABTest().
MobileAbTestableConfig::MobileAbTestableConfig() : _assignment(make<MobileABTestDefs>()) {}

void MobileAbTestableConfig::initMobileABTest() {
    _assignment->init();
}

Ref<ABTestInfo> MobileAbTestableConfig::getABTestInfo(std::string_view name) const {
    // Empty until the letters are computed; getSafeABTestInfo() covers that case with the default
    // letter.
    return _assignment->getABTestInfo(name);
}

std::vector<std::string> MobileAbTestableConfig::allABTestNames() const {
    return _assignment->allABTestNames();
}

}
