#pragma once

#include "platform/display/Sprite.h"
#include "platform/input/TouchEvents.h"

namespace quarrow::inline features {

class TutorialLayer;
class TutorialStep;

/// The shade of a tutorial step: one fill over the reference frame, with the holes of the step cut out of it by the
/// even-odd rule. The overlay draws it; the shade owns its opacity, its place in the display trees and its input.
class ITutorialMask {
public:
    static constexpr unsigned MODE_CLASSIC = 0;
    static constexpr unsigned MODE_GPU = 1;

    virtual ~ITutorialMask() = default;

    virtual void attach(TutorialLayer& layer) = 0;
    /// Harmless when repeated.
    virtual void detach() = 0;
    virtual unsigned mode() const = 0;
    virtual bool shown() const = 0;
    virtual void setShown(bool shown) = 0;
    /// 0 to 1, eased and multiplied by the shade factor into the alpha.
    virtual void setOpacity(double opacity) = 0;
    virtual double opacity() const = 0;
    virtual void setStep(const Ref<TutorialStep>& step) = 0;
    virtual const Ref<TutorialStep>& step() const = 0;
    /// Whether the shade covers a point of the reference frame; with the shape flag, only where it is drawn.
    virtual bool hitTestShade(Point point, bool shapeFlag) = 0;
    /// The surface that the overlay draws into.
    virtual Graphics& drawing() = 0;
    /// Catches every touch within its area, holes included; only the GPU kind does anything.
    virtual void close() {}

    /// The eased opacity: equal at 0 and 1, lifted in the middle.
    static double ease(double opacity);
};

/// The shade on the classic layer, for steps that point at a popup's button.
class TutorialMask : public Sprite, public ITutorialMask {
public:
    static constexpr double SHADE = 0.75;
    /// At or below this alpha the shade lets every event through.
    static constexpr double INPUT_ALPHA = 0.005;

    void attach(TutorialLayer& layer) override;
    void detach() override;
    unsigned mode() const override { return MODE_CLASSIC; }
    bool shown() const override { return visible(); }
    void setShown(bool shown) override { setVisible(shown); }
    void setOpacity(double opacity) override;
    double opacity() const override { return alpha() / SHADE; }
    void setStep(const Ref<TutorialStep>& step) override { _step = step; }
    const Ref<TutorialStep>& step() const override { return _step; }
    bool hitTestShade(Point point, bool shapeFlag) override;
    Graphics& drawing() override { return graphics(); }
    void setAlpha(double alpha) override;

protected:
    friend Maker;
    TutorialMask() = default;
    void construct() override;

private:
    Ref<TutorialStep> _step;
};

/// The shade on the GPU scene. It stops, ahead of every object of the scene, each touch that begins where it is drawn.
class BitmapMask : public Object, public ITutorialMask {
public:
    static constexpr double SHADE = 0.77;

    void attach(TutorialLayer& layer) override;
    void detach() override;
    unsigned mode() const override { return MODE_GPU; }
    bool shown() const override { return _content->visible(); }
    void setShown(bool shown) override { _content->setVisible(shown); }
    void setOpacity(double opacity) override;
    double opacity() const override { return _content->alpha() / SHADE; }
    void setStep(const Ref<TutorialStep>& step) override;
    const Ref<TutorialStep>& step() const override { return _step; }
    bool hitTestShade(Point point, bool shapeFlag) override;
    Graphics& drawing() override { return _content->graphics(); }
    void close() override { _closed = true; }

    /// What shows the shade; it lies at the bottom of the overlay's base.
    const Ref<Sprite>& content() const { return _content; }
    bool closed() const { return _closed; }

    void dispose() override;

protected:
    friend Maker;
    BitmapMask() = default;
    void construct() override;

private:
    void onStageTouch(const TouchData& touches, Event& event);

    Ref<Sprite> _content = make<Sprite>();
    Ref<TutorialStep> _step;
    bool _closed = false;
    bool _listening = false;
};

}
