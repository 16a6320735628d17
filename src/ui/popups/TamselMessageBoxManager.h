#pragma once

#include "lumo/messagebox/MessageBoxManager.h"
#include "ui/popups/IPopupScreens.h"
#include "ui/popups/ScreenShot.h"

namespace quarrow::inline ui {

/// The game's popup manager. In the mobile edition it takes the settings side panel away while popups show, and lays a
/// blurred capture of the screen behind flat panels.
class TamselMessageBoxManager final : public MessageBoxManager {
public:
    /// Throws std::bad_cast when the base's instance() was called first.
    static TamselMessageBoxManager& instance();

    /// Initialises the manager with a locked sequencer and the game's queues.
    void initializeGameQueues(const Ref<Sprite>& root);

    /// The first one stays.
    void initializeScreenController(const Ref<IPopupScreens>& screens);
    /// Empty early in start-up. `.as<ScreenController>()` gives the rest of it.
    Ref<IPopupScreens> screenController() const { return _screenController; }

    /// Empty until the first popup shows over a screen.
    const Ref<ScreenShot>& screenshot() const { return _screenshot; }
    /// Takes a new capture, or leaves that to the next flat panel while there is none.
    void refreshScreenShot();

    void hideAllThrobbers();

private:
    friend Maker;
    TamselMessageBoxManager() = default;

    void construct() override;
    void onMessageBoxHidden(const MessageBoxEvent& event) override;

    void onTriggerBlurBg(const MessageBoxManagerEvent& event);
    void createScreenShot();
    void showScreenShot();
    void hideScreenShot();
    void checkScreenBlurredTextureAvailable();
    /// The shared blurred background, as the capture, covers the whole stage.
    void fitScreenShotToStage();
    void onStageResized();
    void onBlurReset();

    void removeSidePanel();
    void restoreSidePanel();

    Weak<IPopupScreens> _screenController;
    Ref<ScreenShot> _screenshot;
    /// Phone layout: the image shows the screens' own blurred background instead of a capture.
    bool _assignedScreenBlurredBgTex = false;
    bool _hasPendingScreenShotRefresh = false;
};

}
