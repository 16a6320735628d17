#pragma once

#include <string>
#include <string_view>

namespace quarrow::inline lumo {

/// What the game is running on.
namespace System {

inline constexpr std::string_view PLATFORM_ANDROID_PHONE = "android-phone";
inline constexpr std::string_view PLATFORM_ANDROID_TABLET = "android-tablet";
inline constexpr std::string_view PLATFORM_IPHONE = "iphone";
inline constexpr std::string_view PLATFORM_IPAD = "ipad";
inline constexpr std::string_view PLATFORM_DESKTOP_PHONE = "desktop-phone";
inline constexpr std::string_view PLATFORM_DESKTOP_TABLET = "desktop-tablet";
inline constexpr std::string_view PLATFORM_CANVAS = "canvas";
inline constexpr std::string_view PLATFORM_UNKNOWN = "unknown";

bool debugger();
/// Such as "64bits".
std::string bits();
std::string cpu();
std::string os();
std::string shortVersion();
std::string version();

bool isIOS();
bool isAndroid();
/// Android in the phone layout, whatever the size of the device.
bool isAndroidPhone();
bool isMobile();
bool isIpad();
/// Any iOS device that is not an iPad.
bool isIphone();
/// Inside a web page.
bool isCanvas();
bool isDesktop();
/// A desktop without, and with, a touch screen.
bool isDesktopDesktop();
bool isDesktopMobile();

/// One of the words above.
std::string_view platform();

}

/// What the installed application says about itself.
namespace MobileApplication {

std::string versionNumber();
std::string name();
std::string id();

}

}
