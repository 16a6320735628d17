#pragma once

#include "lumo/utils/ElementTable.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "ui/widgets/SpritePictoButton.h"

namespace quarrow::inline features {

/// A bar along the bottom of the phone's episode selector: a picture, or a picture button with a small badge, a
/// number over it and a text in a frame beside it. Taps bubble from the button as "triggered". The tutorial finds
/// "tutoButton", "_frameMid" and "_frameRight" on it, as on the tablet's menu counters.
class SmartMenuBar final : public Sprite, public ElementTable {
public:
    static constexpr double BAR_TEXT_WIDTH = 60;
    static constexpr double BAR_TEXT_OFFSET = 10;

    SmartMenuBar(std::string pictureId, std::string secondaryId = "", bool interactive = true)
        : _pictureId(std::move(pictureId)), _secondaryId(std::move(secondaryId)), _interactive(interactive) {
        expose("tutoButton", _icon);
        expose("_frameMid", _frameMid);
        expose("_frameRight", _frameRight);
    }

    /// Builds the frame and lays the bar out; once, before it is shown.
    void init();
    /// Only for a button: a transparent area of that size takes its touches.
    void extendHitArea(double width, double height);
    void setInfoText(const std::string& text);
    /// Below 0 shows no number.
    void setValue(int value);
    void setValueMax(int /*value*/) {}
    /// Only for a button: the badge shows disabled.
    void setActionEnabled(bool enabled);

    const std::string& infoText() const { return _infoStr; }
    int value() const { return _value; }
    const Ref<DisplayObject>& icon() const { return _icon; }
    const std::string& secondaryId() const { return _secondaryId; }

private:
    void construct() override;
    void updateValueText();
    void updateBarText();
    double frameMidW() const { return _icon->width() / 2 + 46; }

    std::string _pictureId;
    std::string _secondaryId;
    bool _interactive;
    bool _initialised = false;
    Ref<DisplayObject> _icon;
    Ref<Image> _frameMid;
    Ref<Image> _frameRight;
    Ref<DisplayObject> _iconTf;
    Ref<DisplayObject> _barTf;
    Ref<Quad> _hitArea;
    std::string _infoStr;
    int _value = -1;
};

}
