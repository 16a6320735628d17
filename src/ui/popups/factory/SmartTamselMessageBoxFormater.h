#pragma once

#include "platform/display/DisplayObject.h"

namespace quarrow::inline ui {

/// What a popup of the phone layout shows.
struct SmartPopupContent {
    struct Button {
        std::string label;
        Callback<> callback = {};
    };

    std::vector<Button> buttons = {};
    std::string title = {};
    std::string description = {};
    /// Below "smart/" of the images location; empty for none.
    std::string pictoName = {};
    bool useCloseButton = true;
    bool buttonAutoClose = true;
    std::optional<std::string> buttonPriceValue = std::nullopt;
    bool showGemsCounter = false;
};

/// The base of the requests to the popup factory. The tablet popups read only what its subclasses add.
class SmartTamselMessageBoxFormater : public Object {
public:
    explicit SmartTamselMessageBoxFormater(SmartPopupContent content = {});

    /// Starts loading at the first call; empty without a picture name.
    virtual Ref<DisplayObject> picture();
    /// In upper case.
    virtual std::string title() const { return _content.title; }
    virtual std::string description() const { return _content.description; }
    const std::string& pictoName() const { return _content.pictoName; }
    /// Never before the player has heard of gems.
    virtual bool showGemsCounter() const;
    const std::optional<std::string>& buttonPriceValue() const { return _content.buttonPriceValue; }
    const std::vector<SmartPopupContent::Button>& buttons() const { return _content.buttons; }
    bool useCloseButton() const { return _content.useCloseButton; }
    bool buttonAutoClose() const { return _content.buttonAutoClose; }
    virtual int mbPriority() const { return -1; }
    virtual bool closableOverride() const { return false; }
    virtual bool closableOverrideValue() const { return true; }
    virtual bool animatedButton() const { return false; }

    Callback<> onPictoLoadedCallback;
    /// The popup leaves the please-wait popup on show under it, as a purchase result that answers another sale than
    /// the one that the wait is for.
    bool keepsTheWait = false;

protected:
    void setPictureSize(int width, int height) { _pictureSize = {double(width), double(height)}; }

    SmartPopupContent _content;
    std::string _pictoFullPath;

private:
    Size _pictureSize{620, 285};
    Ref<DisplayObject> _picture;
};

/// The request for a please-wait popup.
class PleaseWaitAdapter final : public SmartTamselMessageBoxFormater {
public:
    /// In milliseconds; 0 or less is none.
    explicit PleaseWaitAdapter(int timeout = -1) : _timeout(timeout) {}

    int timeout() const { return _timeout; }

private:
    int _timeout;
};

}
