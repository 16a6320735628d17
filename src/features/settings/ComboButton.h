#pragma once

#include "platform/display/Sprite.h"
#include "platform/input/TouchEvents.h"

namespace quarrow::inline platform {
class Clip;
class Image;
}

namespace quarrow::inline features {

/// One of several choices: a label with a check box. It calls onClick on the press and again on the release.
class ComboButton : public Sprite {
public:
    explicit ComboButton(std::string_view text, const Ref<DisplayObject>& leftIcon = nullptr);

    std::string key;
    Callback<const Ref<ComboButton>&> onClick;

    bool isSelected() const;
    void setSelected(bool selected);
    void setText(std::string_view text);

private:
    void onTouch(const TouchData& event);

    Ref<Image> _body;
    Ref<Sprite> _label;
    Ref<Clip> _checkBox;
};

}
