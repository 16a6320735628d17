/*
 * Plays the reveal of a won treasure on a timeline and leaves it framed under a smaller heading.
 * Construction builds the parts in their starting state, and trigger then either runs the entrance
 * of a new treasure or settles an owned one at once. For a new treasure, the end of the effects or
 * a skip leads to settle, whose body runs a single time and closes the stage with complete. The
 * two subclasses supply the effects, one on the classic layer and one in the GPU scene, and report
 * their end through endParticles.
 */
#include "features/gridflow/treasure/TreasureReveal.h"

#include "features/gridflow/GridFlowParts.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/display/LoaderDisplayObject.h"
#include "lumo/i18n/Translate.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/clip/TimedClipController.h"
#include "ui/effects/endstep/EndStepTreasureFx.h"
#include "ui/effects/endstep/TreasureSpark.h"
#include "ui/effects/helpers/ShakeEffectHelper.h"
#include "ui/widgets/BigWording.h"

namespace quarrow::inline features {
namespace {

using namespace GridFlowParts;

constexpr double PICTURE_SIZE = 300;
constexpr Point TREASURE_CENTER{512, 390};
constexpr Point LABEL_POSITION{570, 198};
constexpr Point NAME_POSITION{169, 597};
constexpr Point FRAME_POSITION{625, 189};
constexpr double ENTRY_SCALE = 1.4;
// The name waits this far left of its place, at x = 169 - 1200 = -1031, and later leaves to the
// right by the same distance.
constexpr double NAME_TRAVEL = 1200;
constexpr double NAME_BOUNCE = 20;
constexpr Point SHAKE{0, 2.5};
constexpr double EFFECTS_DELAY_MS = 2300;

// Once settled.
constexpr Point FRAMED_CENTER = FRAME_POSITION + Point{57 + 110, 30 + 110};
constexpr Angle FRAMED_TILT = Angle::fromDegrees(3.37);
constexpr double FRAMED_SCALE = 0.7;
constexpr double SETTLED_HEADING_SCALE = 0.65;
constexpr double LABEL_MARGIN = 34;
constexpr double SETTLED_LABEL_Y = 182;

// Fades in and shrinks to normal size. It relies on construct having set alpha 0 and ENTRY_SCALE,
// so the object seems to drop from 1.4 to 1.
auto appear(const Ref<DisplayObject>& object) {
    return tween(object).to(prop::alpha, 1).to(prop::scale, 1).over(0.2).ease(Ease::CubicInOut);
}

}

// The build order is also the stacking order: the frame goes in before the treasure, so the
// picture lies on top of it once settled.
void TreasureReveal::construct() {
    IEndStepTransition::construct();
    buildFrame();
    buildEffects(TREASURE_CENTER);
    buildTreasure();
    buildTexts();
    for (const Ref<Sprite>& part : {_treasure, _newLabel}) {
        part->setAlpha(0);
        part->setScale(ENTRY_SCALE);
    }
}

void TreasureReveal::buildFrame() {
    _frame = addChild(shielded(createTreasureFrame(_item->label())));
    _frame->setPosition(FRAME_POSITION);
    _frame->setAlpha(0);
    // Label and tick are hidden apart from the frame, because signFrame brings them in only after
    // the treasure is in place.
    _frame->child("_label")->setAlpha(0);
    _frame->child("_tick")->setAlpha(0);
    _frame->child("_tick")->setScale(1.6);
}

void TreasureReveal::buildTreasure() {
    const auto placeholder = shielded(settingsContext().throbberClass());
    _treasure = addChild(shielded(make<Sprite>()));
    _treasure->setPosition(TREASURE_CENTER);
    const auto picture = _treasure->addChild(_item->getPictureLoader(PICTURE_SIZE, PICTURE_SIZE, placeholder));
    // Shifting the picture by half its size (-150, -150) puts the origin of the treasure sprite at
    // the picture's centre, so scaling, rotating and moving it all work around that centre.
    picture->setPosition(-PICTURE_SIZE / 2, -PICTURE_SIZE / 2);
}

void TreasureReveal::buildTexts() {
    _name = addChild(fillField(*symbol("endstep.txt.TreasureName"), "_label", _item->label()));
    _name->setPosition(NAME_POSITION - Point{NAME_TRAVEL, 0});
    // Built even for an owned treasure, since construct sets its alpha and scale; it is just not
    // added to the display then.
    _newLabel = shielded(localizedSymbol("endstep.txt.NewTreasure"));
    _newLabel->setPosition(LABEL_POSITION);
    if (!_ownTreasure) {
        addChild(_newLabel);
    }
    _heading = addChild(shielded(make<BigWording>(_("Congratulations!"))));
    _heading->setPosition(CENTER_X, HEADING_Y);
    _heading->setScale(HEADING_SCALE);
}

void TreasureReveal::trigger() {
    if (_ownTreasure) {
        settle(false);
        return;
    }
    // This chain does not complete the stage. It ends with the name in place, and the settling
    // waits for the effects that onAppeared starts.
    _timeline->append(appear(_treasure))
        .call({this, &TreasureReveal::onAppeared})
        .append(appear(_newLabel), 0.25)
        .call({this, &TreasureReveal::shake})
        .append(tween(_name).to(prop::x, NAME_POSITION.x).over(0.15).ease(Ease::CubicIn), 0.2)
        .append(tween(_name).by(prop::x, NAME_BOUNCE).over(0.1).ease(Ease::CubicOut))
        .append(tween(_name).by(prop::x, -NAME_BOUNCE).over(0.1).ease(Ease::CubicIn));
}

void TreasureReveal::onAppeared() {
    // settle consumes the same callback, so it is also reported when a skip comes before this
    // point or the treasure is owned.
    _onFadeOut.consume();
    shake();
    startEffects();
}

void TreasureReveal::shake() {
    if (_shake) {
        // The entrance shakes twice, for the treasure and for the label, and two helpers must not
        // move this container at the same time.
        _shake->stop();
    }
    _shake = make<DisplayObjectShakeEffectHelper>(this, SHAKE, 3, 2);
}

// Does nothing once settling has begun, so a late skip neither restarts nor shortens it.
void TreasureReveal::onSkip(const Callback<>&, double) {
    if (_particlesOver) {
        return;
    }
    // Going to the end first puts the name, treasure and label in their final entrance state.
    // settleNew moves the name by relative steps and would otherwise start from the wrong place.
    _timeline->seek(_timeline->duration());
    _timeline->kill();
    removeEffects();
    settle(true);
}

void TreasureReveal::settle(bool hurried) {
    // Effects ending, a skip and dispose all set this flag, and whichever comes first wins.
    if (std::exchange(_particlesOver, true)) {
        return;
    }
    _onFadeOut.consume();
    _timeline = make<Timeline>();
    if (_ownTreasure) {
        settleOwn();
    } else {
        settleNew(hurried);
    }
    // Appended last, so it runs after the tweens that settleNew or settleOwn has queued.
    _timeline->call({this, &TreasureReveal::complete});
}

void TreasureReveal::settleNew(bool hurried) {
    // When hurried, each tween lasts SKIP_SPEED whatever its normal length, and the pauses between
    // them drop to 0.
    const auto time = [hurried](double seconds) { return hurried ? SKIP_SPEED : seconds; };
    const auto wait = [hurried](double seconds) { return hurried ? 0 : seconds; };
    // Leaves LABEL_MARGIN free at the right after scaling: a label 200 wide gets x = WIDTH - 140 -
    // 34.
    const Point labelEnd{settingsContext().WIDTH - FRAMED_SCALE * _newLabel->width() - LABEL_MARGIN, SETTLED_LABEL_Y};

    // The name first pulls back by 20 and then shoots off to 169 - 20 + 1200 = 1349. The treasure
    // then travels to its frame, and a white tint flashes on both.
    _timeline->wait(settleDelay())
        .append(tween(_name).by(prop::x, -NAME_BOUNCE).over(time(0.1)).ease(Ease::CubicIn))
        .append(tween(_name).by(prop::x, NAME_TRAVEL).over(time(0.2)).ease(Ease::CubicOut))
        .appendTogether({tween(_heading).to(prop::scale, SETTLED_HEADING_SCALE).over(time(0.2)).ease(Ease::CubicInOut),
                         tween(_frame).tint(WHITE).over(time(0.1))})
        .appendTogether({tween(_newLabel).moveTo(labelEnd).to(prop::scale, FRAMED_SCALE).over(time(0.2)),
                         tween(_treasure)
                             .moveTo(FRAMED_CENTER)
                             .to(prop::rotation, FRAMED_TILT)
                             .to(prop::scale, FRAMED_SCALE)
                             .over(time(0.2)),
                         tween(_frame).to(prop::alpha, 1).delay(wait(0.1)).over(time(0.1))},
                        wait(0.1))
        .appendTogether({tween(_frame).removeTint().delay(wait(0.1)).over(time(0.4)),
                         tween(_treasure).tint(WHITE).over(time(0.2)),
                         tween(_treasure).removeTint().delay(wait(0.2)).over(time(0.2))});
    signFrame(time(0.1), time(0.2));
}

// The treasure is still transparent here, so it can be put straight into its framed place before
// it fades in with the frame.
void TreasureReveal::settleOwn() {
    _heading->setScale(SETTLED_HEADING_SCALE);
    _treasure->setPosition(FRAMED_CENTER);
    _treasure->setRotation(FRAMED_TILT);
    _treasure->setScale(FRAMED_SCALE);
    _timeline
        ->appendTogether({tween(_treasure).to(prop::alpha, 1).over(0.2), tween(_frame).to(prop::alpha, 1).over(0.2)})
        .append(tween(_treasure).tint(WHITE).over(0.2))
        .append(tween(_treasure).removeTint().over(0.2))
        .wait(0.1);
    signFrame(0.1, 0.2);
}

// Appends to the current timeline, so it must come after the other settling tweens are queued and
// before settle adds complete.
void TreasureReveal::signFrame(double labelTime, double tickTime) {
    _timeline->appendTogether({tween(_frame->child("_label")).to(prop::alpha, 1).over(labelTime),
                               tween(_frame->child("_tick")).to(prop::alpha, 1).to(prop::scale, 1).over(tickTime)});
}

void TreasureReveal::dispose() {
    // Set first, so that an effect ending during the clean-up cannot start the settling.
    _particlesOver = true;
    _timeline->kill();
    removeEffects();
    IEndStepTransition::dispose();
}

// On the classic layer

void TreasureDisplayContainer::buildEffects(Point center) {
    const auto addClip = [&](std::string_view name) {
        const auto clip = addChild(shielded(symbol(name)));
        clip->setPosition(center);
        return make<TimedClipController>(clip,
                                         TimedClipParams::defaultPlayOnceAndStayWithDelay(EFFECTS_DELAY_MS / 1000));
    };
    _burst = addClip("endstep.fx.TreasureFx");
    _sparks = addClip("endstep.fx.TreasureSparkFx");
}

void TreasureDisplayContainer::startEffects() {
    _sparks->play();
    _burst->play();
    // Only the burst's stop ends the effects; the sparks just play along.
    _burst->once(TimedClipController::EVENT_STOP, this, [this] { endParticles(); });
}

void TreasureDisplayContainer::removeEffects() {
    for (const Ref<TimedClipController>& effect : {_burst, _sparks}) {
        // A skip removes the effects and dispose calls this again, so controllers already disposed
        // are passed over. The clip is reached through its controller and is therefore taken off
        // before that is disposed.
        if (!effect->disposed()) {
            effect->offAll(this);
            effect->mc()->removeFromParent();
            effect->dispose();
        }
    }
}

// In the GPU scene

void GpuTreasureIntro::buildEffects(Point center) {
    _effects = {make<EndStepTreasureFx>(Callback<>(this, [this] { endParticles(); })), make<TreasureSpark>()};
    for (const Ref<TimelineSprite>& effect : _effects) {
        gpuContent().addChild(effect)->setPosition(center);
        // Hidden until the timer fires, as the delay lies in the timer here and not in the effects
        // themselves.
        effect->setVisible(false);
    }
}

void GpuTreasureIntro::startEffects() {
    _timer = OneShotTimer::after(EFFECTS_DELAY_MS, {this, [this] {
                                                        for (const Ref<TimelineSprite>& effect : _effects) {
                                                            effect->setVisible(true);
                                                            effect->play();
                                                        }
                                                    }});
}

void GpuTreasureIntro::removeEffects() {
    // Null when the effects were never started, as with an owned treasure.
    if (_timer) {
        _timer->stop();
    }
    gpuContent().removeAndDisposeChildren();
}

}
