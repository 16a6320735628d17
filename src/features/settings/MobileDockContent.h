#pragma once

#include "features/settings/OptionButton.h"

namespace quarrow::inline features {

/// A page of the settings panel. Pages form a stack, in which each cross-fades with the one above it.
class MobileDockContent : public Sprite {
public:
    static constexpr double PAGE_WIDTH = 357;
    /// Seconds that a page fades for, and waits before it fades in.
    static constexpr double TWEEN_DELAY = 0.266;

    /// A page that is not retractable hides the panel's side buttons, and has to be left by its own.
    virtual bool retractable() const { return false; }

    /// The page directly above this one, and the topmost of the stack.
    const Ref<MobileDockContent>& next() const { return _next; }
    Ref<MobileDockContent> top();

    void stackPage(const Ref<MobileDockContent>& page) { stack(page, TWEEN_DELAY); }
    void instantStackPage(const Ref<MobileDockContent>& page) { stack(page, 0); }
    /// Closes this page.
    virtual void unstack() { replace(nullptr); }

protected:
    /// The text column.
    static constexpr double metricX = 5;
    static constexpr double metricW = 350;
    static constexpr double WIDE_BUTTON = 206;
    static constexpr double NARROW_BUTTON = 66;
    static constexpr double ROW_GAP = 15;

    /// Closes this page and has the one below stack the sibling in its place.
    void replace(const Ref<MobileDockContent>& sibling);

    template <class Pointer>
    Pointer addCentered(Pointer child, double y) {
        addChild(child)->setPosition(std::trunc((PAGE_WIDTH - child->width()) / 2), y);
        return child;
    }
    Ref<OptionButton> addButton(std::string text, const char* type, double y, const Callback<>& onClick,
                                double width = WIDE_BUTTON);

private:
    /// Carries the page that is to take the sender's place, if any.
    static constexpr EventType<Ref<MobileDockContent>> CLOSED{"closed"};

    void stack(const Ref<MobileDockContent>& page, double seconds);
    void onClosed(const Ref<MobileDockContent>& sibling, Event& event);
    /// The parent, or else the panel.
    Ref<Sprite> holder() const;

    Ref<MobileDockContent> _next;
};

}
