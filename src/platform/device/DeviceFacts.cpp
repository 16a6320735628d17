/*
 * Answers what the device and the application say about themselves. The facts come from a fixed
 * table of profiles, picked by the device kind in the launch options, and are kept in the Runtime
 * after the first request. The hardware addresses are instead read from the system at each call.
 */
#include "platform/device/DeviceFacts.h"

#include "platform/core/Handle.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/core/Version.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <netpacket/packet.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <span>

namespace quarrow::inline platform {
namespace {

struct Profile {
    DeviceKind kind;
    std::string_view manufacturer;
    std::string_view os;
    std::string_view osVersion;
    std::string_view cpu;
    TouchScreen touchScreen;
};

// Each DeviceKind needs a row, because profile() dereferences the result of its search directly.
constexpr std::array<Profile, 4> PROFILES{{
    {DeviceKind::Android, "Quarrow Android", "Android 13.0", "13.0", "ARM", TouchScreen::Finger},
    {DeviceKind::Ipad, "Quarrow iOS", "iOS 16.0 iPad", "16.0", "ARM", TouchScreen::Finger},
    {DeviceKind::Iphone, "Quarrow iOS", "iOS 16.0 iPhone", "16.0", "ARM", TouchScreen::Finger},
    {DeviceKind::Desktop, DeviceFacts::DESKTOP_MANUFACTURER, "Linux", "6.0", "x86", TouchScreen::None},
}};

}

DeviceFacts& DeviceFacts::current() {
    if (DeviceFacts* facts = Runtime::find<DeviceFacts>()) {
        return *facts;
    }
    // Read at the first call alone; later changes to the options don't reach the stored facts.
    const LaunchOptions& options = LaunchOptions::current();
    return Runtime::emplace<DeviceFacts>(profile(options.device, options.language));
}

DeviceFacts DeviceFacts::profile(DeviceKind kind, const std::string& language) {
    const Profile& profile = *std::ranges::find(PROFILES, kind, &Profile::kind);
    // The program's version changes its separators on the way: "1.2.3" becomes "1,2,3".
    return {.cpuArchitecture = std::string(profile.cpu),
            .os = std::string(profile.os),
            .osVersion = std::string(profile.osVersion),
            .runtimeVersion = replaceAll(programVersion(), ".", ","),
            .manufacturer = std::string(profile.manufacturer),
            .touchScreen = profile.touchScreen,
            .language = language,
            .languages = {language}};
}

ApplicationDescriptor ApplicationDescriptor::current() {
    return {LaunchOptions::current().services.applicationId, "Quarrow", std::string(programVersion())};
}

std::vector<std::string> hardwareAddresses() {
    ifaddrs* first = nullptr;
    // Owns the list and frees it on return. When getifaddrs fails the handle is null, the loop
    // doesn't run and the result is empty.
    const Handle<ifaddrs, freeifaddrs> interfaces(getifaddrs(&first) == 0 ? first : nullptr);
    std::vector<std::string> addresses;
    for (const ifaddrs* entry = interfaces.get(); entry; entry = entry->ifa_next) {
        // An interface may have no address, and it appears once per address family; the AF_PACKET
        // entry holds the hardware address.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET) {
            continue;
        }
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        // Takes as many bytes as the address has, six for Ethernet, and at most what the array
        // holds.
        const auto bytes = std::span(link.sll_addr).first(std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr));
        // Skips an address that is empty or all zeros, as the loopback interface has.
        if (std::ranges::any_of(bytes, std::identity())) {
            addresses.push_back(fmt::format("{:02X}", fmt::join(bytes, ":")));
        }
    }
    return addresses;
}

}
