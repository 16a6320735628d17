/*
 * Loads three identifiers from a local store into shared memory, making and saving those that are
 * missing. init() picks the store by layout and hands storedOrMade() each field with the function
 * that can make its value. The results stay in the object behind ids(), where mobileId() reads the
 * device id, so isSmartLayout has to be set before init(), and init() has to run before
 * mobileId().
 */
#include "lumo/context/MobileIds.h"

#include "lumo/context/SOManager.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/utils/System.h"
#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Runtime.h"
#include "platform/device/DeviceFacts.h"
#include "platform/files/Digest.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline lumo {
namespace {

constexpr const char* TABLET_STORE = "id";
constexpr const char* PHONE_STORE = "smart.id";
constexpr const char* FIELD_PRIVATE_ID = "private_id";
constexpr const char* FIELD_DEVICE_ID = "device_id";
constexpr const char* FIELD_ADS_ID = "ads_id";
constexpr int PRIVATE_ID_DIGITS = 19;
constexpr int MOBILE_ID_HEX_DIGITS = 15;

using Id = std::optional<std::string>;

/// The empty text counts as missing.
Id stored(const StoredRecord& record, const char* field) {
    const Id id = json::text(json::field(record.data(), field));
    return id == "" ? std::nullopt : id;
}

/// The stored id, else a new one, which is stored; a device may have none to give.
Id storedOrMade(StoredRecord& record, const char* field, Id (*makeId)()) {
    if (Id id = stored(record, field)) {
        return id;
    }
    // When no id can be made, nothing is written and the next init() tries again. An empty text is
    // written, yet stored() counts it as missing next time.
    Id made = makeId();
    if (made) {
        record.write(field, *made);
    }
    return made;
}

/// The same for an id that can always be made.
std::string storedOrMade(StoredRecord& record, const char* field, std::string (*makeId)()) {
    Id id = stored(record, field);
    if (!id) {
        id = makeId();
        record.write(field, *id);
    }
    return *id;
}

std::string newPrivateId() {
    std::string id;
    while (id.size() < PRIVATE_ID_DIGITS) {
        id += std::to_string(RandomSource::instance().below(10));
    }
    return id;
}

Id newDeviceId() {
    if (settingsContext().isSmartLayout) {
        // The phone store adopts the id already in the tablet store, so both layouts of one device
        // report the same id.
        if (Id shared = stored(StoredRecord(TABLET_STORE, ""), FIELD_DEVICE_ID)) {
            return shared;
        }
    }
    if (System::isMobile()) {
        return "";
    }
    const auto addresses = hardwareAddresses();
    return addresses.empty() ? std::nullopt : Id(addresses.back());
}

std::string newAdsId() {
    return System::isMobile() ? "" : "fake_desktop_ads_id";
}

}

void MobileIds::init() {
    StoredRecord record(settingsContext().isSmartLayout ? PHONE_STORE : TABLET_STORE, "");
    ids().private_id = storedOrMade(record, FIELD_PRIVATE_ID, newPrivateId);
    ids().device_id = storedOrMade(record, FIELD_DEVICE_ID, newDeviceId);
    ids().ads_id = storedOrMade(record, FIELD_ADS_ID, newAdsId);
}

MobileIds::Ids& MobileIds::ids() {
    return Runtime::get<Ids>();
}

std::string MobileIds::mobileId() {
    const Id& device = ids().device_id;
    if (!device) {
        return {};
    }
    // All but the last two digits are those of the number rounded to a double; the last two are exact.
    const std::uint64_t exact = std::stoull(md5Hex(*device).substr(0, MOBILE_ID_HEX_DIGITS), nullptr, 16);
    // Fifteen hex digits fill up to 60 bits and a double keeps 53, so the low digits may change:
    // fifteen f digits give 2^60 - 1, which rounds to 2^60.
    const std::string rounded = numberToText(static_cast<double>(exact));
    // The max keeps the subtraction from wrapping below zero when the text has fewer than two
    // characters.
    return rounded.substr(0, std::max<std::size_t>(rounded.size(), 2) - 2) + std::to_string(exact % 100);
}

}
