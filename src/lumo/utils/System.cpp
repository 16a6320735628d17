/*
 * Answers questions about the device and the application from the device facts, the launch options
 * and the application descriptor. The manufacturer text tells the systems apart, and platform()
 * combines those tests into one label. Nothing is stored here, so each call asks again.
 */
#include "lumo/utils/System.h"

#include "platform/core/Strings.h"
#include "platform/device/DeviceFacts.h"

#include <fmt/format.h>

namespace quarrow::inline lumo {
namespace {

const DeviceFacts& device() {
    return DeviceFacts::current();
}

bool isSmart() {
    // Phone or tablet is decided by the layout chosen at launch, not by a measurement of the
    // screen. isAndroidPhone() and platform() depend on it.
    return LaunchOptions::current().layout == LayoutKind::Phone;
}

}

bool System::debugger() {
    return device().debugger;
}

std::string System::bits() {
    // 64-bit support is looked at only once 32-bit support is confirmed.
    if (!device().supports32BitProcesses) {
        return "16bits";
    }
    return device().supports64BitProcesses ? "64bits" : "32bits";
}

std::string System::cpu() {
    return device().cpuArchitecture;
}

std::string System::os() {
    // The architecture follows without a space, and x86 is left out: "Linux 64bits(ARM)", but
    // "Linux 32bits".
    return fmt::format("{} {}{}", device().os, bits(), cpu() == "x86" ? "" : fmt::format("({})", cpu()));
}

std::string System::shortVersion() {
    return replaceAll(device().runtimeVersion, ",", ".");
}

std::string System::version() {
    return fmt::format("{} {} {} {}", shortVersion(), debugger() ? "debug" : "release", device().manufacturer,
                       device().playerType);
}

bool System::isIOS() {
    return containsText(device().manufacturer, "iOS");
}

bool System::isAndroid() {
    return containsText(device().manufacturer, "Android");
}

bool System::isAndroidPhone() {
    return isAndroid() && isSmart();
}

bool System::isMobile() {
    return isIOS() || isAndroid();
}

bool System::isIpad() {
    // The manufacturer does not tell the iOS devices apart, so the system text is searched.
    // Whatever lacks "iPad" there counts as an iPhone.
    return isIOS() && containsText(os(), "iPad");
}

bool System::isIphone() {
    return isIOS() && !isIpad();
}

bool System::isCanvas() {
    return device().playerType == DeviceFacts::PLUG_IN_PLAYER || device().playerType == DeviceFacts::EMBEDDED_PLAYER;
}

bool System::isDesktop() {
    return device().manufacturer == DeviceFacts::DESKTOP_MANUFACTURER;
}

bool System::isDesktopDesktop() {
    return isDesktop() && device().touchScreen == TouchScreen::None;
}

bool System::isDesktopMobile() {
    // Asks for Finger and not merely for something other than None, so this is not the plain
    // opposite of isDesktopDesktop().
    return isDesktop() && device().touchScreen == TouchScreen::Finger;
}

std::string_view System::platform() {
    // The first match wins. A player that isCanvas() accepts is still labelled as a desktop when
    // the manufacturer is the desktop one, because canvas is tried last. On iOS the launch layout
    // plays no part.
    if (isIOS()) {
        return isIpad() ? PLATFORM_IPAD : PLATFORM_IPHONE;
    }
    if (isAndroid()) {
        return isSmart() ? PLATFORM_ANDROID_PHONE : PLATFORM_ANDROID_TABLET;
    }
    if (isDesktop()) {
        return isSmart() ? PLATFORM_DESKTOP_PHONE : PLATFORM_DESKTOP_TABLET;
    }
    return isCanvas() ? PLATFORM_CANVAS : PLATFORM_UNKNOWN;
}

std::string MobileApplication::versionNumber() {
    return ApplicationDescriptor::current().versionNumber;
}

std::string MobileApplication::name() {
    // The name is the descriptor's filename.
    return ApplicationDescriptor::current().filename;
}

std::string MobileApplication::id() {
    return ApplicationDescriptor::current().id;
}

}
