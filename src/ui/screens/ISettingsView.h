#pragma once

#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace quarrow::inline platform {
class DisplayObject;
class Object;
}

namespace quarrow::inline ui {

class PictoButton;
class SagaButton;

/// The settings side panel, as screens, mediators and the tutorial reach it.
class ISettingsView {
public:
    virtual ~ISettingsView() = default;

    /// Rebuilds the panel for a screen, or for none.
    virtual void refresh(const Ref<Object>& currentScreen) = 0;
    /// These count the screens that show the panel. It leaves the display with the last.
    virtual void display() = 0;
    virtual void hide() = 0;
    /// Places the panel just beneath the object for as long as that is displayed.
    virtual void appendDepth(const Ref<DisplayObject>& overlap) = 0;

    virtual Ref<PictoButton> fscreenButton() const = 0;
    virtual Ref<PictoButton> soundButton() const = 0;
    virtual Ref<PictoButton> musicButton() const = 0;
    virtual Ref<PictoButton> soundDisabledButton() const = 0;
    virtual Ref<PictoButton> musicDisabledButton() const = 0;
    /// The purchase entries; a panel may have neither.
    virtual Ref<SagaButton> noadsButton() const { return nullptr; }
    virtual Ref<SagaButton> restorePurchasesButton() const { return nullptr; }

    /// The texture packs that the panel needs.
    virtual std::vector<std::string> assetAtlas() const = 0;
    /// The panel itself, for its alpha, visibility and parent.
    virtual DisplayObject& view() = 0;
    virtual void displayConnectionError() {}
    virtual void setMenuTouchable(bool /*touchable*/) {}

    /// Slides the panel open, unless the grid or the tutorial forbids it.
    virtual void show() = 0;
    /// Opens it at once.
    virtual void setExpended() = 0;
    virtual void setCollapsed(bool instant = false) = 0;
    virtual bool closing() const = 0;
    virtual bool isExpended() const = 0;
    virtual bool isRetracted() const = 0;
    /// Whether the player could close it, or open it, now.
    virtual bool isRetractable() const = 0;
    virtual bool isExpendable() const = 0;
};

/// The `layout` of the local settings; empty while there is none.
Ref<ISettingsView> settingsView();

}
