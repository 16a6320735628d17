/*
 * Puts a decorator's sprite behind a popup button and moves the button's content to fit it. The
 * base must be constructed first, as it adds contentRoot, beneath which the decoration then goes.
 * With no decorator, or one without content, the button stays a plain one.
 */
#pragma once

#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/popups/buttons/IButtonDecorator.h"

namespace quarrow::inline ui {

/// A popup button with a decoration behind it. Its width is that of the button alone.
class ClassicDecoratedButton : public ClassicMbButton {
public:
    explicit ClassicDecoratedButton(std::string_view size, int type = Mb::T_DISABLED, std::string label = "",
                                    const Ref<IButtonDecorator>& decorator = nullptr,
                                    Mb::AutoAdjust adjust = Mb::A_NONE, double extraGroupWidth = 0)
        : ClassicMbButton(size, type, std::move(label), adjust, extraGroupWidth), _decorator(decorator) {}

    // Counts the shift that the decoration causes: a frame 60 high whose content is moved down by
    // 25 gives 85.
    double height() const override { return ClassicMbButton::height() + contentRoot()->y(); }
    Ref<IButtonDecorator> decorator() const override { return _decorator; }

protected:
    void construct() override {
        ClassicMbButton::construct();
        if (const Ref<Sprite> decoration = _decorator ? _decorator->content() : nullptr) {
            contentRoot()->setPosition(_decorator->rootContentOffset());
            decoration->setPosition(_decorator->contentOffset());
            addChildAt(decoration, 0);
        }
    }

private:
    Ref<IButtonDecorator> _decorator;
};

}
