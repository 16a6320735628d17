#pragma once

#include "features/settings/IPausableGrid.h"
#include "features/settings/MobileDockContent.h"

namespace quarrow::inline ui {
class PictoButton;
class SagaButton;
}

namespace quarrow::inline features {

/// The main page of the settings panel, rebuilt for every screen. On a grid it is the pause screen.
class OptionDockContent : public MobileDockContent {
public:
    /// The illustration of the menu page, and the first row of entries.
    static constexpr double PICTURE_Y = 24;
    static constexpr double FIRST_ROW_Y = 316;

    Ref<PictoButton> fscreenButton;
    Ref<PictoButton> soundButton;
    Ref<PictoButton> musicButton;
    Ref<PictoButton> soundDisabledButton;
    Ref<PictoButton> musicDisabledButton;
    Ref<SagaButton> noadsButton;
    Ref<SagaButton> restorePurchasesButton;

    bool retractable() const override { return true; }
    bool ingame() const { return _current.is<IPausableGrid>(); }
    bool ingallery() const { return isOn("GalleryScreen"); }
    bool gameIsIdle() const { return !ingame() || !_current.as<IPausableGrid>()->running(); }

    void refresh(const Ref<Object>& currentScreen);
    /// Shows the toggles that the stored settings ask for.
    void onStatus();
    /// Brings the grid's header down as far as the panel has come in.
    void onPause();
    /// Closes the page above this one. The main page itself stays.
    void unstack() override;

private:
    bool isOn(std::string_view screenKind) const;
    void buildCommonControls();
    void buildMenuEntries();
    void buildPauseEntries();
    void buildMission();
    Ref<OptionButton> addEntry(std::string text, const char* type, int row, const Callback<>& onClick);

    void confirm(const std::string& question, const Callback<>& action);
    void retry();
    void quit();
    static void goToMainMenu();

    Weak<Object> _current;
    Ref<Sprite> _header;
};

}
