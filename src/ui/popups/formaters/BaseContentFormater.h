#pragma once

#include "platform/display/DisplayObject.h"

namespace quarrow::inline ui {

/// What a popup says, already translated, and how it behaves.
struct PopupContent {
    std::string title = {};
    std::string description = {};
    Ref<DisplayObject> picture = nullptr;
    /// Wrap the description by characters even when there is a picture to measure it against.
    bool overridePictureWidthAlgo = false;
    /// Each line of the description is wrapped on its own, so that what stands on a line of its own (a folder, a
    /// cause) stays there.
    bool keepsLineBreaks = false;
    /// A coloured button hides the popup after its callback.
    bool closeOnButtonTrigger = true;
    bool useCloseButton = true;
    /// Buttons in a row, rather than in a column.
    bool isButtonsHAlign = true;
};

/// Supplies a popup's texts and options. Fixed ones are simply given; a subclass overrides those that it works out.
class BaseContentFormater : public Object {
public:
    explicit BaseContentFormater(PopupContent content = {}) : _content(std::move(content)) {}

    virtual std::string title() const { return _content.title; }
    virtual std::string description() const { return _content.description; }
    virtual Ref<DisplayObject> picture() { return _content.picture; }
    virtual bool overridePictureWidthAlgo() const { return _content.overridePictureWidthAlgo; }
    bool keepsLineBreaks() const { return _content.keepsLineBreaks; }
    virtual bool closeOnButtonTrigger() const { return _content.closeOnButtonTrigger; }
    virtual bool useCloseButton() const { return _content.useCloseButton; }
    virtual bool isButtonsHAlign() const { return _content.isButtonsHAlign; }

    /// What the close button does in place of hiding the popup.
    Callback<> closeButtonCallback;
    bool forceUseCloseButton = false;

protected:
    PopupContent _content;
};

}
