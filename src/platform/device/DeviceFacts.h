#pragma once

#include "platform/core/LaunchOptions.h"

#include <string>
#include <vector>

namespace quarrow::inline platform {

enum class TouchScreen { None, Finger };

/// What the device says about itself. A desktop reports the profile of the device that it stands in for.
struct DeviceFacts {
    /// The manufacturer text of a desktop computer.
    static constexpr std::string_view DESKTOP_MANUFACTURER = "Quarrow Desktop";
    /// The player types: an installed application, and the two kinds that run inside a web page.
    static constexpr std::string_view APPLICATION_PLAYER = "Application";
    static constexpr std::string_view PLUG_IN_PLAYER = "PlugIn";
    static constexpr std::string_view EMBEDDED_PLAYER = "Embedded";

    /// The profile of the launch options as they are at the first call. Tests may change it.
    static DeviceFacts& current();
    static DeviceFacts profile(DeviceKind kind, const std::string& language);

    bool debugger = false;
    bool supports32BitProcesses = true;
    bool supports64BitProcesses = true;
    std::string cpuArchitecture;
    /// Names "iPad" on one.
    std::string os;
    /// Numbers separated by dots.
    std::string osVersion;
    /// Numbers separated by commas.
    std::string runtimeVersion;
    /// Contains "Android" or "iOS" on those systems.
    std::string manufacturer;
    std::string playerType{APPLICATION_PLAYER};
    TouchScreen touchScreen = TouchScreen::Finger;
    /// Two letters.
    std::string language;
    /// The preferred languages, best first.
    std::vector<std::string> languages;
};

/// The installed application's description of itself.
struct ApplicationDescriptor {
    static ApplicationDescriptor current();

    std::string id;
    std::string filename;
    std::string versionNumber;
};

/// The hardware addresses of the network interfaces that have one, such as "02:42:AC:11:00:02", in the system's order.
std::vector<std::string> hardwareAddresses();

}
