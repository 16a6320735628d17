#pragma once

#include <optional>
#include <string>

namespace quarrow::inline lumo {

/// The identifiers of this installation.
class MobileIds {
public:
    struct Ids {
        /// 19 digits drawn once per installation; they decide the letters of the A/B tests.
        std::string private_id;
        /// Empty on a mobile device; none on a desktop without a hardware address.
        std::optional<std::string> device_id;
        std::string ads_id;
    };

    /// Reads the identifiers from their store, and makes and stores those that are missing.
    static void init();

    /// Empty until init(). Shared by all network clients.
    static Ids& ids();

    /// A number derived from the device id, to show to the player.
    static std::string mobileId();
};

}
