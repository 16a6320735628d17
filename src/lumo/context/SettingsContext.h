#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace quarrow::inline platform {
class DisplayObject;
class Sprite;
}

namespace quarrow::inline lumo {

class LocalSettings;

/// The layout modes and the options of board input.
struct Settings {
    static constexpr int MOBILE_LAYOUT = 1;
    static constexpr int CANVAS_LAYOUT = 2;

    struct TouchOptions {
        int canvasDir;
        /// A drag ends at the first cell that becomes an error.
        bool stopOnError;
        /// Without it, a touch with several fingers stops at the board.
        bool multiTouch;
        bool reticle;
    };
    static constexpr TouchOptions TOUCH{.canvasDir = 1, .stopOnError = true, .multiTouch = true, .reticle = true};
};

/// What the whole game shares: the reference frame, the switches and a little run-time state. Plain data that is
/// neither saved nor observed. Reached through settingsContext().
struct SettingsContext {
    /// Makes the placeholder that stands in for a picture while it loads.
    using ThrobberFactory = std::function<Ref<DisplayObject>()>;

    static SettingsContext& instance();

    // The reference frame, in which every screen and popup is laid out, and other sizes.
    int WIDTH = 1024;
    int HEIGHT = 768;
    static constexpr int MAX_GRID_WIDTH = 20;
    static constexpr int MAX_GRID_HEIGHT = 20;
    double DEVICE_SCALE = 1;
    static constexpr double SETTINGS_VIEW_BODY_WIDTH = 161;
    static constexpr double SETTINGS_VIEW_BODY_HEIGHT = 552;

    // The phone layout.
    bool isSmartLayout = false;
    static constexpr int BASE_SMART_WIDTH = 640;
    static constexpr int MIN_SMART_HEIGHT = 960;
    static constexpr int MAX_SMART_HEIGHT = 1136;
    int VARIABLE_SMART_HEIGHT = MIN_SMART_HEIGHT;
    static constexpr bool SMART_HEIGHT_IS_I5 = false;
    static constexpr bool SMART_TUTO_BLUR = false;

    /// Settings::MOBILE_LAYOUT or Settings::CANVAS_LAYOUT, once the main object exists.
    int LAYOUT_MODE = 0;
    /// The height of the web layout's top band.
    static constexpr int LAYOUT_EXTRA_HEIGHT = 95;
    bool isUniversal = false;

    bool isMobileLayout() const { return LAYOUT_MODE == Settings::MOBILE_LAYOUT; }
    bool isCanvasLayout() const { return LAYOUT_MODE == Settings::CANVAS_LAYOUT; }
    int platformHeightOffet() const { return isCanvasLayout() ? LAYOUT_EXTRA_HEIGHT : 0; }
    int platformElementOffset() const { return isCanvasLayout() ? platformHeightOffet() - 60 : 0; }

    /// The root of the classic layer.
    Ref<Sprite> nativeStage;
    /// Empty until the main object has been initialised.
    Ref<LocalSettings> localSettings;

    // Feature switches.
    bool F_MOBILE_PAYMENT = true;
    /// The gem bank has a tab for gift cards.
    bool F_CARD = false;
    /// There are bonus boxes.
    bool F_FLAT_EPISODE = true;
    /// Preliminary grids may be replaced by pixel art.
    bool F_GRID_SUBSTITUTION = true;
    bool FLAT_EPISODE_CLOSED = false;
    /// The first-use period, during which lives do not regenerate.
    bool HP_FUE = true;
    bool hasCutScene = true;
    bool playingCutScene = false;
    /// Phone layout: the starting health of the next grid, or step, is drawn again.
    bool AB_REFRESH_INIT_GDP = true;
    bool AB_REFRESH_INIT_SDP = true;

    // Run-time state.
    /// The application is in the foreground.
    bool APP_FG = true;
    bool CLASSIC_HAS_FOCUS = true;
    bool IS_NEW_USER = false;
    bool INIT_IN_APP_READY = false;
    bool INIT_FIRST_SCREEN_READY = false;
    /// Seconds since the epoch.
    double LAST_GRID_STARTED_TS = std::numeric_limits<double>::quiet_NaN();
    /// For diagnostics: the first pack of the current screens, and the date of the next life in milliseconds.
    std::string D_CURRENT_PACKAGE_NAME;
    double D_NEXT_REFILL = 0;
    /// The promotion whose popup was shown last.
    int currentMobilePromoId = -1;
    /// The interstitials shown in this run.
    int globalAdsCounter = 0;
    bool mobileProductsAvaialble = false;
    bool mobileLibInitDispatched = false;
    bool G_IS_PAYER = false;
    /// For treasure and item pictures, and for popup and gallery pictures. Both start as makers of plain sprites.
    ThrobberFactory throbberClass = &plainSprite;
    ThrobberFactory genThrobberClass = &plainSprite;
    /// Seconds.
    std::uint32_t USER_REFRESH_DELAY = 86'400;

    // Developer switches.
    /// On Android, sound comes back a moment after the application does.
    bool ANDROID_SOUND_HACK = true;
    bool QUICK_REENGAGE = false;
    bool AD_BYPASS = false;
    int FORCE_GRID_ID = 0;
    bool FORCE_REMOVE_NON_CONSUMABLE = false;
    bool DEBUG_FORCE_DISPLAY_NO_ADS_VG = false;
    bool DEBUG_NO_RESTORE_DELAY = false;
    bool VISIBLE_TF_AREA = false;
    bool VISIBLE_RESIZED_CLASSIC_BUTTON = false;
    /// When not 0, the seconds before the map-gate notification.
    int MOBILE_GATE_UNLOCK_OVERRIDE = 0;
    bool AUTO_PLAY_END_STEP = false;
    bool MAP_BUTTON_ALWAYS_VISIBLE = false;
    bool CHEAT_INFINITE_BOOSTERS = false;
    bool CHEAT_NO_SERVER_TS_UPDATE = false;
    bool CHEAT_FB_ALWAYS_EXPIRED = false;
    bool CHEAT_HIDDEN_MAPS = false;
    bool G_IS_CHEAT_ENABLED = false;
    Ref<DisplayObject> _cheatState;
    Ref<DisplayObject> _gameInfo;

private:
    static Ref<DisplayObject> plainSprite();
};

inline SettingsContext& settingsContext() {
    return SettingsContext::instance();
}

}
