#pragma once

#include "lumo/display/FixedSizeContainer.h"
#include "platform/text/TextField.h"

namespace quarrow::inline ui {

/// A popup's title, with an optional icon on its left.
class TitleGroup final : public FixedSizeContainer {
public:
    explicit TitleGroup(const Ref<TextField>& title, const Ref<DisplayObject>& icon = nullptr, double iconOffset = 10)
        : FixedSizeContainer(title, icon), _title(title), _icon(icon), _iconOffset(iconOffset) {}

    /// Wraps the title within the width, less what the icon takes.
    void setMaxWidth(double width);
    /// Places the title against the icon, by its present text.
    void refresh();

    double width() const override;
    double height() const override;

private:
    void construct() override;

    Ref<TextField> _title;
    Ref<DisplayObject> _icon;
    double _iconOffset;
    std::optional<int> _maxWidth;
};

}
