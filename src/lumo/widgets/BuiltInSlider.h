#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline lumo {

struct SliderLayout {
    double width;
    int viewportRows;
    double rowHeight;
    /// Between the viewport and the buttons.
    int scrollerSpacing = 10;
    /// By default that of the rows in view.
    std::optional<double> specificScrollHeight = std::nullopt;
    /// By default measured.
    std::optional<double> contentHeight = std::nullopt;
};

/// Whatever is left empty is drawn plainly.
struct SliderSkins {
    Ref<DisplayObject> up = nullptr;
    Ref<DisplayObject> down = nullptr;
    Ref<DisplayObject> upDisabled = nullptr;
    Ref<DisplayObject> downDisabled = nullptr;
    Ref<DisplayObject> thumb = nullptr;
    Ref<DisplayObject> track = nullptr;
};

/// Shows a tall content through a viewport of whole rows, with two buttons and a thumb beside it while it does not
/// fit. The thumb moves at once and the content eases after it.
class BuiltInSlider : public Sprite {
public:
    BuiltInSlider(const Ref<DisplayObject>& content, const SliderLayout& layout, SliderSkins skins = {})
        : _content(content), _layout(layout), _skins(std::move(skins)) {}

    /// How far the thumb keeps from the buttons; below 0 it slides under them.
    double scrollMargin = -6;

    /// That of the viewport.
    double height() const override {
        return _layout.specificScrollHeight.value_or(_layout.viewportRows * _layout.rowHeight);
    }
    /// The largest scroll offset.
    double maxScoll() const { return _layout.contentHeight.value_or(0) - height(); }

    /// Replaces the content and goes back to the top.
    void toSlide(const Ref<DisplayObject>& content);
    /// The rows and the thumb's size follow at the next toSlide.
    void setContentHeight(double contentHeight) { _layout.contentHeight = contentHeight; }
    /// Shows or removes the controls.
    void setEnabled(bool enabled);
    void goDown();

    void dispose() override;

private:
    void construct() override;
    void drawMissingSkins();
    void placeControls();
    void onPress(const Ref<DisplayObject>& control, const Callback<>& action);
    void onAddedToStage();

    void setIndex(int index);
    void followPointer();
    void easeContent();
    void scrollTo(double fraction);
    double travelTop() const;
    double travel() const;

    Ref<DisplayObject> _content;
    SliderLayout _layout;
    SliderSkins _skins;
    int _index = 0;
    int _lastIndex = 0;
    double _scrolled = 0;
    bool _dragging = false;
    bool _easing = false;
};

}
