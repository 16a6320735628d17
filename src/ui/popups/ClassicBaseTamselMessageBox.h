#pragma once

#include "lumo/utils/ElementHolder.h"
#include "platform/text/TextField.h"
#include "ui/popups/ClassicEmptyMessageBox.h"

namespace quarrow::inline platform {
class Image;
}

namespace quarrow::inline ui {

class FlatPanelSlider;

/// A popup with content and a close button. The content slides in and out as a snapshot, steps aside for a flat panel
/// that covers it, and can be swiped away.
class ClassicBaseTamselMessageBox : public ClassicEmptyMessageBox, public ElementHolder {
public:
    virtual bool hasCloseButton() const { return true; }
    /// Whether the back key closes it.
    virtual bool closable() const { return hasCloseButton(); }
    virtual Ref<DisplayObject> picture() const { return _picture; }

    /// Knows "closeButton", "picture" and "buttonsGroup".
    Ref<Object> element(std::string_view name) const override;

    void stealth() override;
    void unstealth() override;
    void dispose() override;

protected:
    /// The far end of a slide, where the content is transparent.
    struct Slide {
        Point position;
        double delay = 0;
        double duration = 0;
    };

    ClassicBaseTamselMessageBox();
    void construct() override;

    virtual Ref<Sprite> createMbContainer() { return make<Sprite>(); }
    virtual void instanitateCloseButton();
    virtual void addCloseButton() { _mbContent->addChild(_closeButton); }
    virtual std::string_view closeSoundClass() const = 0;

    virtual void registerButton(const Ref<Sprite>& button, const Callback<>& callback = {});
    virtual void unregisterButton(const Ref<Sprite>& button);
    virtual void onHideRequest() { hide(); }

    // The snapshot

    /// What the snapshot covers, and its bounds.
    virtual Ref<Sprite> defaultMBContainer() const { return _mbContent; }
    virtual Rect defaultMbBounds() const { return defaultMBContainer()->bounds(); }
    virtual Matrix getCacheMatrix(const Rect& bounds) const { return Matrix::translation(-bounds.x, -bounds.y); }
    virtual void setCachePosition(DisplayObject& snapshot, double x, double y) { snapshot.setPosition(x, y); }
    void uncacheContent() override;

    // Movements. `rest` is where the snapshot stands.

    virtual Slide getDisplayTweenParams(Point rest) const;
    virtual Slide getHideTweenParams(Point rest) const;
    virtual void displayContent(bool isIntro = true);
    virtual void hideContent(bool isFinal = true);
    virtual void onDisplayIntroContent() { ClassicEmptyMessageBox::onDisplaying(); }
    virtual void onHidingOutro() { ClassicEmptyMessageBox::onHiding(); }
    virtual void onStealthed();
    virtual void onUnstealthed();
    void onDisplaying() override { displayContent(); }
    void onIntroComplete() override;
    void onHiding() override;

    // Swiping

    virtual void createFlatPanelSlider();
    virtual void destroyFlatPanelSlider();

    Ref<Sprite> _mbContent;
    Ref<Sprite> _closeButton;
    Ref<Sprite> _buttonsGroup;
    Ref<TextField> _mbTitle;
    Ref<TextField> _mbDescription;
    Ref<DisplayObject> _picture;
    bool _useFlatPanelSlider = true;

private:
    enum class Cover { None, Leaving, Returning, ReturningToLeave };

    void playCloseSound();
    void setContentInput(bool enabled);
    void cacheContent();
    void dropCache();

    void onSlideTo();
    void onSlideComplete();
    void slideTo(double delta);
    void stopSliding(double delta);

    /// The snapshot, while there is one. It is empty and not shown when there was nothing to draw.
    Ref<Image> _cache;
    Point _initialCachedContentPos;
    Ref<FlatPanelSlider> _slider;
    bool _isSliding = false;
    Cover _cover = Cover::None;
};

}
