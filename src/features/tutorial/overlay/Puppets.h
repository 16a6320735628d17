#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <string>

namespace quarrow::inline features {

/// A figure of the tutorial made of pictures whose anchor point lies at its origin. It scales in, and out, over a few
/// frames; the heroine also blinks and speaks in between.
class StillPuppet : public Sprite {
public:
    static constexpr int INTRO_LAST = 12;

    /// Adds a picture on top, placed like the body and shifted by the offsets.
    Ref<Image> addPart(const std::string& name, double offsetX = 0, double offsetY = 0);
    double scaleXSign() const { return _sign; }
    /// The point of the body's picture that lies at the figure's origin, and the picture's size, before any scale.
    Point anchor() const { return _anchor; }
    Size bodySize() const;
    /// Draws the pictures at that share of their size about the anchor, whatever the figure's own scale does as it
    /// comes in and goes out.
    void setBodyScale(double scale) { _pictures->setScale(scale); }
    double bodyScale() const { return _pictures->scaleX(); }

    void intro();
    /// Ends by hiding the dialog that holds the figure, if it is one.
    void outro();
    bool introRunning() const { return _phase == Phase::Intro; }
    void stopIntro();
    int counter() const { return _counter; }

    void dispose() override;

protected:
    friend Maker;
    StillPuppet(std::string body, Point anchor, Point position, bool mirrored = false);
    void construct() override;
    virtual void startIdle() {}
    virtual void stopIdle() {}
    void listenToFrames(bool listen);
    virtual void onFrame();

    enum class Phase { None, Intro, Idle, Outro };
    Phase _phase = Phase::None;
    int _counter = 0;

private:
    std::string _body;
    Point _anchor;
    Ref<Sprite> _pictures = make<Sprite>();
    Ref<Image> _bodyImage;
    double _sign;
    bool _listening = false;
};

/// Velanne, who blinks three times every 200 frames.
class VelannePuppet : public StillPuppet {
public:
    static constexpr int CYCLE = 200;

    bool blinking() const { return _blink && _blink->visible(); }

protected:
    friend Maker;
    VelannePuppet(std::string body, bool mirrored = false);
    void construct() override;
    void startIdle() override;
    void stopIdle() override;
    void onFrame() override;
    virtual void idleFrame();

    Ref<Image> _blink;
};

/// Velanne beside the usual dialog: she moves her lips for her first words.
class LovelyVelanne : public VelannePuppet {
public:
    bool speaking() const { return _mouth && _mouth->visible(); }

protected:
    friend Maker;
    explicit LovelyVelanne(bool mirrored = false);
    void construct() override;
    void startIdle() override;
    void idleFrame() override;

private:
    Ref<Image> _mouth;
    int _words = -80;
    bool _mouthRun = false;
};

/// Velanne standing below the phone layout's dialog, without a word or a blink.
class StandingVelanne : public StillPuppet {
protected:
    friend Maker;
    StandingVelanne();
};

/// Velanne sitting at the bottom edge of the phone layout, at the left unless placed at the right and mirrored.
class SittingVelanne : public StillPuppet {
protected:
    friend Maker;
    explicit SittingVelanne(double xpos = 0, bool mirrored = false);
};

}
