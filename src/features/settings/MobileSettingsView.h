#pragma once

#include "features/settings/OptionDockContent.h"
#include "features/settings/PanelShape.h"
#include "platform/input/TouchEvents.h"
#include "ui/screens/ISettingsView.h"

namespace quarrow::inline platform {
class Tween;
}

namespace quarrow::inline features {

class Composition;
class ConnectivityHint;

/// The settings side panel, one for the whole run. While it is not fully collapsed it keeps sending "gameHide", which
/// pauses a grid; its arrival off screen sends "gameShow". On the phone it rises from the bottom edge (`PanelShape`).
class MobileSettingsView : public Sprite, public ISettingsView {
public:
    /// Where the tablet's stands when collapsed; expanded, it stands at 0.
    static constexpr double HIDDEN_X_OFFSET = -366;

    const Ref<OptionDockContent> defaultDock = make<OptionDockContent>();

    void refresh(const Ref<Object>& currentScreen) override;
    void display() override;
    void hide() override;
    void appendDepth(const Ref<DisplayObject>& overlap) override;

    Ref<PictoButton> fscreenButton() const override { return defaultDock->fscreenButton; }
    Ref<PictoButton> soundButton() const override { return defaultDock->soundButton; }
    Ref<PictoButton> musicButton() const override { return defaultDock->musicButton; }
    Ref<PictoButton> soundDisabledButton() const override { return defaultDock->soundDisabledButton; }
    Ref<PictoButton> musicDisabledButton() const override { return defaultDock->musicDisabledButton; }
    Ref<SagaButton> noadsButton() const override { return defaultDock->noadsButton; }
    Ref<SagaButton> restorePurchasesButton() const override { return defaultDock->restorePurchasesButton; }
    std::vector<std::string> assetAtlas() const override { return {"mobile_commons_lite"}; }
    DisplayObject& view() override { return *this; }

    void show() override;
    void setExpended() override;
    void setCollapsed(bool instant = false) override;
    bool closing() const override { return !_expended && position() != _shape.hidden; }
    bool isExpended() const override { return _expended; }
    bool isRetracted() const override { return !_expended; }
    bool isRetractable() const override;
    bool isExpendable() const override;
    /// The side buttons take touches or not; only the phone's screens ask.
    void setMenuTouchable(bool touchable) override;

    /// Tells the panel that a popup covers it, or that none is left. Ends a running slide at once.
    void setBlur(bool covered);
    /// The topmost page.
    Ref<MobileDockContent> getCurrent() const;
    /// Leaves only the main page.
    void popContent();

    void setX(double x) override;
    void setY(double y) override;

private:
    void construct() override;
    void createRoot();
    void returnToRoot();
    void placeBeneath(const DisplayObject& overlap);
    void onRedim();
    /// The phone's stage has a new height: the panel takes the shape that it has at that height, where it stands.
    void reshape();
    Ref<PictoButton> addSideButton(const char* id, const Callback<>& action);
    void showSideButtons(bool allowed = true);
    void enableSideButtons(bool enabled);

    /// Moves the panel; "gameHide" while it is away from its closed place.
    void place(Point at);
    Point placeFor(bool open) const { return open ? _shape.shown : _shape.hidden; }
    void slide(bool open);
    void finishSlide();
    void onTweenEnd();
    void onBgTouched(const TouchData& event);
    void onAddedContent(Event& event);
    void onOverlapRemoved();
    void onActivate();

    bool _expended = false;
    PanelShape _shape = PanelShape::current(false);
    bool _overAGrid = false;
    /// How many screens show the panel.
    int _dCount = 0;
    Ref<Sprite> _root;
    Ref<DisplayObject> _dimLayer;
    Ref<Composition> _bg;
    Ref<PictoButton> _showButton;
    Ref<PictoButton> _hideButton;
    Ref<ConnectivityHint> _netview;
    Ref<Tween> _motion;
    /// What the panel has been put beneath: the tutorial's shade.
    Weak<DisplayObject> _over;
};

}
