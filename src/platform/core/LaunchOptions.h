#pragma once

#include <filesystem>
#include <string>

namespace quarrow::inline platform {

/// Which device the desktop stands in for.
enum class DeviceKind { Android, Ipad, Iphone, Desktop };

enum class LayoutKind { Tablet, Phone };

/// The keys and addresses of the configuration file. All are empty by default.
struct ServiceSettings {
    std::string storeKey;
    std::string androidAdKey;
    std::string iosAdKey;
    std::string applicationId;
    /// The game's page in the Android store.
    std::string reviewUrl;
    /// The game's review page in the iOS store, and the form that iOS 7 needs.
    std::string iosReviewUrl;
    std::string ios7ReviewUrl;
    std::string fanPageUrl;
    std::string forumUrl;
};

/// How the program was started. The host fills this in before anything else runs.
struct LaunchOptions {
    static LaunchOptions& current();

    std::string link;
    DeviceKind device = DeviceKind::Android;
    LayoutKind layout = LayoutKind::Tablet;
    /// Two letters.
    std::string language = "en";
    int windowWidth = 1024;
    int windowHeight = 768;
    bool fullScreen = false;
    bool mute = false;
    /// Empty keeps everything in memory, and nothing can be saved.
    std::filesystem::path dataDir;
    std::filesystem::path packageDir;
    bool developer = false;
    bool storeSimulator = false;
    bool verbose = false;
    ServiceSettings services;
};

}
