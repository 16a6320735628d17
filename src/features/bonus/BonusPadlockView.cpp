/*
 * Draws the padlock of a bonus page and lays out its pieces for an explosion value that the
 * animator raises from 0 to 2. The pieces are built on the first arrival on stage, because the
 * particles go into the parent. After that, trigger() waits for popups to close, start() checks
 * that the page may be unlocked, and the animator drives setExplodeValue() until
 * onAnimatorComplete() takes the view off the screen. One drawing of a chain serves all four
 * corners by mirroring.
 */
#include "features/bonus/BonusPadlockView.h"

#include "domain/progress/bonus/BonusPageModel.h"
#include "features/bonus/BonusPadlockAnimator.h"
#include "lumo/display/Images.h"
#include "lumo/errors/Warning.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Texture.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"

#include <array>

namespace quarrow::inline features {
namespace {

// The links run from the middle of the padlock back to the corner, which is at (0, 0). They are
// laid out for the top left corner.
constexpr std::array<Point, 22> CHAIN_COORDS{{{274, 175}, {267, 172}, {251, 160}, {240, 155}, {226, 144}, {215, 138},
                                              {200, 127}, {187, 120}, {172, 110}, {160, 104}, {146, 92},  {135, 86},
                                              {121, 76},  {109, 70},  {94, 59},   {82, 52},   {67, 41},   {55, 36},
                                              {39, 24},   {27, 17},   {12, 6},    {0, 0}}};
constexpr double SMALL_LINK_SCALE = 0.82;

struct Particle {
    double x;
    double y;
    double factor;
};
// Positions before the layer scale of 0.44 is applied; the factor makes a dot 24 or 48 wide.
constexpr std::array<Particle, 31> PART_COORDS{{
    {0, 0, 1},      {75, 74, 1},   {136, 87, 2},  {248, 168, 1}, {297, 188, 2}, {357, 182, 1}, {367, 259, 1},
    {392, 420, 1},  {431, 199, 1}, {421, 319, 2}, {428, 529, 1}, {454, 400, 1}, {522, 234, 1}, {548, 199, 1},
    {533, 294, 2},  {517, 446, 2}, {533, 568, 1}, {598, 234, 2}, {613, 373, 2}, {619, 592, 2}, {742, 182, 1},
    {738, 295, 1},  {685, 571, 1}, {697, 499, 2}, {735, 483, 1}, {834, 199, 1}, {876, 169, 1}, {969, 150, 2},
    {1011, 101, 1}, {1110, 33, 2}, {1162, 0, 1},
}};
constexpr double PARTICLE_SIDE = 24;
constexpr double PARTICLE_LAYER_SCALE = 0.44;
constexpr double PARTICLE_RISE = 25;
constexpr double LOWER_LAYER_OVERLAP = 0.25;
constexpr double LOWER_LAYER_THRESHOLD = 0.15;
constexpr double VISIBLE_EXPLOSION = 0.01;
constexpr double LATE_GROWTH = 8;

constexpr Point GLOW_OFFSET{20, 53};
constexpr Point PADLOCK{BonusPadlockView::PADLOCK_X, BonusPadlockView::PADLOCK_Y};
constexpr Rect STARS_BOX{PADLOCK.x, PADLOCK.y + 102, 144, 30};
constexpr int STARS_SIZE = 24;

/// The soft dot of the burst, made once and shared by every padlock.
struct ParticleDot {
    Ref<Texture> texture;
};

const Ref<Texture>& particleDot() {
    Ref<Texture>& dot = Runtime::get<ParticleDot>().texture;
    if (!dot) {
        constexpr int SIDE = 24;
        constexpr int RINGS = 6;
        const auto shape = make<Shape>();
        for (int ring = 0; ring < RINGS; ++ring) {
            // Six discs from large to small, with radii 12, 10, 8, 6, 4 and 2 and opacities from
            // 0.35 to 1. Each lies over the one before, so the dot brightens inwards; the last two
            // take the paler colour.
            const double radius = SIDE / 2.0 * (RINGS - ring) / RINGS;
            shape->graphics()
                .beginFill(ring < RINGS - 2 ? 0xFFB52E : 0xFFF6D8, 0.35 + 0.13 * ring)
                .drawCircle({SIDE / 2.0, SIDE / 2.0}, radius)
                .endFill();
        }
        const auto bitmap = make<Bitmap>(SIDE, SIDE);
        bitmap->draw(*shape);
        dot = make<Texture>(bitmap);
    }
    return dot;
}

Ref<Image> image(std::string_view texture) {
    return toGpuImage(texture);
}

}

BonusPadlockView::BonusPadlockView() = default;
BonusPadlockView::~BonusPadlockView() = default;

void BonusPadlockView::construct() {
    Sprite::construct();
    // Registered once, so a later return to the stage does not build the pieces again.
    once(DisplayEvent::ADDED_TO_STAGE, this, [this] {
        build();
        layOutAtRest();
    });
}

void BonusPadlockView::build() {
    _chains = {createChain(), createChain(), createChain(), createChain()};
    _particles = make<Sprite>();
    _particles->setTouchable(false);
    _topParticles = createParticleLayer();
    _bottomParticles = createParticleLayer();
    // The animator keeps a weak reference to this view, so owning it here makes no cycle.
    _animator = make<BonusPadlockAnimator>(this);
    for (int corner = 0; corner < 4; ++corner) {
        _corners.push_back(image("icon_corner_locked"));
        _cornerGems.push_back(image("icon_gem_on"));
    }
    _lock = make<PictoButton>("button_page_lock", PictoOptions{.sound = "ButtonPressed"});
    _glow = image("icon_lock_activate");

    // The particles are siblings of the padlock, not children: they must stay visible while the
    // padlock's own alpha falls to 0.
    if (const Ref<Sprite> holder = parent()) {
        holder->addChild(_particles);
    }
    // The order of adding is the order of drawing: corners cover the chain ends, and the gems fade
    // in over the corners.
    for (const auto& group : {_chains, _corners, _cornerGems}) {
        for (const Ref<DisplayObject>& piece : group) {
            addChild(piece);
        }
    }
    addChild(_lock);
    addChild(_glow);
    // updatePage() may have run before the build. Adding the label after the lock and the glow
    // places it over them.
    if (_amountStars) {
        addChild(_amountStars);
    }
    _particles->addChild(_topParticles);
    _particles->addChild(_bottomParticles);
    _animator->on(EVENT_COMPLETE, this, &BonusPadlockView::onAnimatorComplete);
}

Ref<Sprite> BonusPadlockView::createChain() {
    auto chain = make<Sprite>();
    chain->setTouchable(false);
    for (std::size_t link = 0; link < CHAIN_COORDS.size(); ++link) {
        const bool isEven = link % 2 == 0;
        const Ref<Image> piece = image(isEven ? "icon_chain_link1_locked" : "icon_chain_link2_locked");
        piece->setPosition(CHAIN_COORDS[link]);
        if (link == 1) {
            piece->setScale(SMALL_LINK_SCALE);
        }
        // Each odd link lies over both of its even neighbours.
        if (isEven && link >= 2) {
            // Slipping an even link under the last two pieces gives, from back to front, 0 1, then
            // 2 0 1, then 2 0 1 3, then 2 0 4 1 3: link 4 ends up below both 3 and, later, 5.
            chain->addChildAt(piece, std::max(0, chain->numChildren() - 2));
        } else {
            chain->addChild(piece);
        }
    }
    return chain;
}

Ref<Sprite> BonusPadlockView::createParticleLayer() {
    auto layer = make<Sprite>();
    layer->setTouchable(false);
    for (const auto& [x, y, factor] : PART_COORDS) {
        const Ref<Image> dot = layer->addChild(toGpuImage(particleDot(), Point{x, y}));
        dot->setSize(PARTICLE_SIDE * factor, PARTICLE_SIDE * factor);
    }
    return layer;
}

std::vector<Ref<DisplayObject>> BonusPadlockView::cornersGroup() const {
    std::vector<Ref<DisplayObject>> group = _corners;
    group.insert(group.end(), _cornerGems.begin(), _cornerGems.end());
    return group;
}

std::vector<Ref<DisplayObject>> BonusPadlockView::centerGroup() const {
    return {_lock, _glow};
}

// The chains are stored clockwise while the enum goes row by row, so the two bottom entries swap:
// BOTTOM_LEFT is 2 but its chain is at index 3.
Ref<Sprite> BonusPadlockView::chainOf(Corner corner) const {
    constexpr std::array<std::size_t, 4> CHAIN_OF_CORNER{0, 1, 3, 2};
    return _chains.at(CHAIN_OF_CORNER.at(corner)).as<Sprite>();
}

// Runs after the build and again after each opening. Scales and rotations are set as absolute
// values, so repeating it does not add up.
void BonusPadlockView::layOutAtRest() {
    setScale(1);
    _explodeValue = 0;

    // The chain is drawn for the top left corner: the right ones are mirrored across, the bottom
    // ones upside down, and the bottom right one both ways.
    chainOf(TOP_RIGHT)->setScaleX(-1);
    chainOf(BOTTOM_RIGHT)->setScaleX(-1);
    chainOf(BOTTOM_RIGHT)->setScaleY(-1);
    chainOf(BOTTOM_LEFT)->setScaleY(-1);
    constexpr std::array<double, 4> TURNS{0, 90, 270, 180};
    for (std::size_t corner = 0; corner < 4; ++corner) {
        _corners[corner]->setRotation(Angle::fromDegrees(TURNS[corner]));
        _cornerGems[corner]->setRotation(Angle::fromDegrees(TURNS[corner]));
        _cornerGems[corner]->setAlpha(0);
    }
    _glow->setAlpha(0);
    _glow->setTouchable(false);

    // Must come before the sizes are read, as it sets the layer scale that they depend on.
    layOutExplosion();
    const double topWidth = _topParticles->width();
    const double topHeight = _topParticles->height();
    _topParticles->setPosition(-topWidth / 2, -topHeight / 2 - PARTICLE_RISE);
    // This layer is flipped, so it extends upwards from its y, and its full height is added to
    // make up for that. With both layers 250 high, the top one spans -150 to 100 and this one, set
    // at 162.5, spans -87.5 to 162.5: a quarter of the height lower.
    _bottomParticles->setPosition(-_bottomParticles->width() / 2, -_bottomParticles->height() / 2 +
                                                                      topHeight * LOWER_LAYER_OVERLAP +
                                                                      _bottomParticles->height() - PARTICLE_RISE);
    _lock->setPosition(PADLOCK);
    _glow->setPosition(PADLOCK + GLOW_OFFSET);

    // The whitening runs to full white and is not run back, so the filters are taken off the
    // pieces.
    setFilter(nullptr);
    for (const auto& group : {centerGroup(), cornersGroup()}) {
        for (const Ref<DisplayObject>& piece : group) {
            piece->setFilter(nullptr);
        }
    }
    for (const Ref<DisplayObject>& chain : _chains) {
        chain->setFilter(nullptr);
    }
}

void BonusPadlockView::setExplodeValue(double value) {
    _explodeValue = value;
    // Before the build there is nothing to move.
    if (_corners.empty()) {
        return;
    }
    layOutExplosion();
}

// The value is used directly as a distance: at 2 the top left corner is at (-2, -2) and the bottom
// right one at (719, 487).
void BonusPadlockView::layOutExplosion() {
    const double e = _explodeValue;
    const std::array<Point, 4> places{Point{-e, -e}, Point{BASE_PL_X + e, -e}, Point{-e, BASE_PL_Y + e},
                                      Point{BASE_PL_X + e, BASE_PL_Y + e}};
    // Which way each chain leaves its corner.
    constexpr std::array<Point, 4> INWARDS{Point{1, 1}, Point{-1, 1}, Point{1, -1}, Point{-1, -1}};
    // Chains lag behind their corners, since the gap grows by a quarter of the value: at 2 it is
    // 30.5, which puts the top left chain at 28.5.
    const double reach = BASE_CHAIN_OFFSET + cornerExplodeValue();
    for (std::size_t corner = 0; corner < 4; ++corner) {
        _corners[corner]->setPosition(places[corner]);
        _cornerGems[corner]->setPosition(places[corner]);
        chainOf(static_cast<Corner>(corner))
            ->setPosition(places[corner].x + INWARDS[corner].x * reach, places[corner].y + INWARDS[corner].y * reach);
    }
    _topParticles->setScale(PARTICLE_LAYER_SCALE);
    _bottomParticles->setScaleX(PARTICLE_LAYER_SCALE);
    _bottomParticles->setScaleY(-PARTICLE_LAYER_SCALE);
    _bottomParticles->setVisible(showsLowerParticles());
    _particles->setAlpha(particleAlpha());
    // The container scales around its own origin, on which the layers are centred, so the burst
    // grows outwards from the middle.
    _particles->setScale(1 + particleScale());
}

// Hidden up to 0.01, full until 1, then fading: 0.5 at 1.5 and 0 at 2, where the animator stops.
// Larger values would go below 0.
double BonusPadlockView::particleAlpha() const {
    if (_explodeValue >= 1) {
        return 2 - _explodeValue;
    }
    return _explodeValue > VISIBLE_EXPLOSION ? 1 : 0;
}

double BonusPadlockView::particleScale() const {
    const double c = cornerExplodeValue();
    // Past 1 the growth slows to an eighth without a jump: a corner value of 3 gives 1.25. The
    // animator's end value of 2 is a corner value of 0.5, and so a container scale of 1.5.
    return c <= 1 ? c : 1 + (c - 1) / LATE_GROWTH;
}

bool BonusPadlockView::showsLowerParticles() const {
    // The corner value is a quarter of the explosion value, so the lower layer joins in above 0.6.
    return cornerExplodeValue() > LOWER_LAYER_THRESHOLD;
}

// The page must not be null, as its star count is read at once. The old label is taken off first,
// so repeated calls do not stack numbers. It may be called before the build.
void BonusPadlockView::updatePage(const Ref<BonusPageModel>& page, bool isUnlockable) {
    _page = page;
    _isUnlockable = isUnlockable;
    if (_amountStars) {
        _amountStars->removeFromParent();
    }
    _amountStars =
        Text::autoSizeCreate("bdcs_wk_num", STARS_SIZE, STARS_BOX, std::to_string(page->requiredStarsForUnlock()));
    _amountStars->setTouchable(false);
    addChild(_amountStars);
}

void BonusPadlockView::trigger() {
    MessageBoxManager& popups = MessageBoxManager::instance();
    if (popups.messageBoxCount() == 0) {
        start();
    } else if (!std::exchange(_isWaiting, true)) {
        popups.once(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this, &BonusPadlockView::start);
    }
}

void BonusPadlockView::start() {
    _isWaiting = false;
    // A direct start may overtake a waiting one; dropping the listener keeps the opening from
    // running a second time.
    MessageBoxManager::instance().off(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this);
    // Tested here and not in trigger(), so an updatePage() during the wait still decides. A true
    // flag also means that the label the animator fades exists.
    if (!_isUnlockable) {
        warning("Attempted to unlock a page that is not unlockable!");
        return;
    }
    // No taps on the lock while it breaks; onAnimatorComplete() lifts this.
    setTouchable(false);
    const Point topLeft = _corners[TOP_LEFT]->position();
    // The middle of the four corners in the parent's coordinates, where the particles live: x +
    // 358.5 and y + 242.5 at rest. The corners must have been built by now.
    _particles->setPosition(x() + topLeft.x + (_corners[TOP_RIGHT]->x() - topLeft.x) / 2,
                            y() + topLeft.y + (_corners[BOTTOM_LEFT]->y() - topLeft.y) / 2);
    _animator->trigger();
}

void BonusPadlockView::onAnimatorComplete() {
    // Removed before the pieces go back to rest, so the closed padlock does not flash up.
    // Listeners are told last and find the view already off the screen.
    removeFromParent();
    setTouchable(true);
    layOutAtRest();
    dispatch(EVENT_COMPLETE);
}

void BonusPadlockView::dispose() {
    // Otherwise the end of the popups could still call start() on a disposed view.
    MessageBoxManager::instance().off(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this);
    if (_animator) {
        _animator->dispose();
    }
    // Disposing of this sprite does not reach the particles in the parent. They and the animator
    // are missing if the view was never on the stage.
    if (_particles) {
        _particles->removeAndDispose();
    }
    Sprite::dispose();
}

}
