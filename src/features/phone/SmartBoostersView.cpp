/*
 * Draws the phone's bottom bar and its booster overlay, and keeps both fitted to a stage whose
 * height varies. The view's construct() builds the band and hooks the screen events. initUI() then
 * adds the stars, the overlay with one slot per inventory item, and the button that toggles it.
 * The bar stays transparent until a blurred background exists to cut its strip from. Opening,
 * closing and messages all pass through toggle(), which refuses while the validate button is
 * shown. Results leave as bubbling events.
 */
#include "features/phone/SmartBoostersView.h"
#include "features/phone/Discard.h"

#include "domain/gamedata/StaticData.h"
#include "domain/player/BoostersInventory.h"
#include "domain/tutorial/TutorialState.h"
#include "features/board/BasicBoard.h"
#include "features/phone/SmartGameModel.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/Numbers.h"
#include "platform/display/Shape.h"
#include "platform/locale/LetterCase.h"
#include "platform/tween/Tweens.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/screens/ISettingsView.h"
#include "ui/screens/Screen.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/ButtonEvent.h"
#include "ui/widgets/SpritePictoButton.h"

namespace quarrow::inline features {
namespace {

// The stage is 640 units wide on every phone; only its height changes, so widths are constants and
// heights go through stageHeight().
constexpr double STAGE_WIDTH = 640;
constexpr double BAND_ALPHA = 0.45;
constexpr double OVERLAY_ALPHA = 0.4;
constexpr double FADE_SECONDS = 0.3;
constexpr double STAR_SECONDS = 0.5;
constexpr double STARS_X = 169;
/// From the top left of a booster's ball.
constexpr Point COUNTER_OFFSET{75, 66};
constexpr Point BUY_BADGE_AT{75, 66};
/// The shield's picture reaches beyond its ball by this much on the left and the top.
constexpr Point SHIELD_BALL_AT{14, 7};
constexpr double MESSAGE_SECONDS = 1.5;
constexpr Rect MESSAGE_BOX{0, 130, 640, 50};
// The message's box starts at y 130, so the tween to 30 carries the text upwards while it fades.
constexpr double MESSAGE_RISE_TO = 30;
constexpr double VALIDATE_WIDTH = 320;
constexpr int VALIDATE_SIZE = 73;
constexpr int DEFAULT_LABEL_SIZE = 52;
constexpr double IDLE_RATIO = 0.02;
constexpr int IDLE_SKIPS = 3;

double stageHeight() {
    return settingsContext().VARIABLE_SMART_HEIGHT;
}

struct SlotPlace {
    int id;
    const char* picture;
};
constexpr std::array SLOT_PICTURES{
    SlotPlace{SmartGridBooster::TYPE_SCATTER, "button_booster_solver_scatter"},
    SlotPlace{SmartGridBooster::TYPE_COLUMN, "button_booster_solver_column"},
    SlotPlace{SmartGridBooster::TYPE_ROW, "button_booster_solver_line"},
    SlotPlace{SmartGridBooster::TYPE_SQUARE, "button_booster_solver_square"},
    SlotPlace{SmartGridBooster::TYPE_HK, "button_booster_health_kit"},
    SlotPlace{SmartGridBooster::TYPE_SHIELD, "button_booster_shield"},
};

// An id missing from the table still gets a picture, so its buttons can be built; slotPosition()
// then puts that slot off the stage.
const char* pictureOf(int id) {
    for (const SlotPlace& place : SLOT_PICTURES) {
        if (place.id == id) {
            return place.picture;
        }
    }
    return "button_booster_health_kit";
}

/// Where a booster's slot stands in the overlay, for a use button of that size.
Point slotPosition(int id, Size button) {
    const double cx = 320;
    // Halves are truncated to keep slots on whole units. On a 960 high stage with a 100 by 100
    // button, cy is 480 and hw and hh are 50: the health kit lands at 270, 430, the scatter at
    // 270, 670 and the row at 110, 190.
    const double cy = toInt32(stageHeight() / 2);
    const double hw = toInt32(button.width / 2);
    const double hh = toInt32(button.height / 2);
    Point at;
    switch (id) {
    case SmartGridBooster::TYPE_SCATTER:
        at = {cx - hw, cy - hh + cy / 2};
        break;
    case SmartGridBooster::TYPE_COLUMN:
        at = {cx - hw + cx / 2 + hh, cy - hh};
        break;
    case SmartGridBooster::TYPE_ROW:
        at = {cx - hw - cx / 2, cy - hh - cy / 2};
        break;
    case SmartGridBooster::TYPE_SQUARE:
        at = {cx - hw - (cx / 2 + hh), cy - hh};
        break;
    case SmartGridBooster::TYPE_HK:
        at = {cx - hw, cy - hh};
        break;
    case SmartGridBooster::TYPE_SHIELD:
        at = {cx - hw + cx / 2, cy - hh - cy / 2};
        break;
    default:
        // An id without a place goes far outside the stage instead of covering another slot.
        return {-1000, -1000};
    }
    // A second truncation is needed because cx / 2 and cy / 2 may leave a half: with cy at 481, cy
    // / 2 is 240.5.
    return {double(toInt32(at.x)), double(toInt32(at.y))};
}

}

void SmartSagaButton::applyMobileOverrides() {
    // The base goes first, so that the size and face set below are the ones that stay. A custom
    // size of -1 or an empty font name selects the default.
    SagaButton::applyMobileOverrides();
    _fontSize = _customSize == -1 ? DEFAULT_LABEL_SIZE : _customSize;
    _fontName = _customFont.empty() ? "tms_normal_big_white_52" : _customFont;
}

// Stars before the last one left are opaque, the last one takes the model's alpha and those after
// it vanish. With 2 stars and a last alpha of 0.5, indexes 0, 1 and 2 give 1, 0.5 and 0.
double SmartGridStar::alphaFor(int index, int stars, double lastStarAlpha) {
    if (index < stars - 1) {
        return 1;
    }
    return index == stars - 1 ? lastStarAlpha : 0;
}

void SmartGridStar::construct() {
    Sprite::construct();
    addChild(createImage("icon_star_gplay_gold"));
    // The first opacity is set at once; only later changes fade.
    setAlpha(alphaFor(_index, _model->stars(), _model->lastStarAlpha()));
    _model->on(SmartGridStarsModel::CHANGE, this, &SmartGridStar::onChange);
}

void SmartGridStar::onChange() {
    // A change during a fade replaces it, so two tweens never pull at the same alpha, and the new
    // one starts from the present opacity.
    killTweensOf(this);
    tween(this).to(prop::alpha, alphaFor(_index, _model->stars(), _model->lastStarAlpha())).over(STAR_SECONDS);
}

void SmartGridStar::dispose() {
    // The model outlives the bar.
    if (const Ref<SmartGridStarsModel> model = _model) {
        model->off(SmartGridStarsModel::CHANGE, this);
    }
    killTweensOf(this);
    Sprite::dispose();
}

// Builds all three buttons in the same place but puts only the slot picture on the layer. Until
// setAvailableAmount() is called, no button shows.
void SmartGridBooster::construct() {
    Object::construct();
    _boBooster = StaticData::instance().itemInfos().getItemById(_boosterId);
    const std::string picture = pictureOf(_boosterId);
    // The slot and the badges keep to the ball, which the shield's wider picture holds further in.
    const Point ball = _boosterId == TYPE_SHIELD ? SHIELD_BALL_AT : Point{};
    _useButton = make<PictoButton>(picture, PictoOptions{.sound = "ButtonPressed"});
    _buyButton = make<SpritePictoButton>(picture, "button_buy_booster", true, ball + BUY_BADGE_AT);
    _disBuyButton = make<PictoButton>(picture);
    _disBuyButton->setAlpha(0.5);
    _disBuyButton->setTouchable(false);
    // Kept because fitStage() moves the parts by the difference from this position.
    _at = slotPosition(_boosterId, {_useButton->width(), _useButton->height()});
    for (const Ref<PictoButton>& button : {_useButton, _buyButton, _disBuyButton}) {
        button->setPosition(_at);
        // The tag tells a button's listener which booster was tapped.
        button->tag = _boBooster;
    }
    _slot = createImage("icon_slot_booster");
    _slot->setPosition(_at + ball);
    _counterFrame = createImage("frame_nbr_booster");
    _counterFrame->setPosition(_at + ball + COUNTER_OFFSET);
    _layer->addChild(_slot);
}

// Swaps the slot between its two states: something to use, with a count, or nothing left, with a
// buy button. The buy button is live only once TutorialState::EoFUE() holds; before that its
// dimmed, untouchable twin stands in. Zero and negative amounts are treated alike. It may be
// called again after each change of the amount.
void SmartGridBooster::setAvailableAmount(int amount) {
    const Ref<Sprite> layer = _layer;
    if (amount <= 0) {
        discard(_count);
        _useButton->removeFromParent();
        _counterFrame->removeFromParent();
        layer->addChild(TutorialState::EoFUE() ? _buyButton : _disBuyButton);
        return;
    }
    _buyButton->removeFromParent();
    _disBuyButton->removeFromParent();
    layer->addChild(_useButton);
    // The frame has to be on the layer before its bounds are measured in the layer's coordinates
    // below.
    layer->addChild(_counterFrame);
    discard(_count);
    // The count is as large as the badge allows: its line fits inside the badge, whatever the font's size.
    const Rect badge = _counterFrame->boundsIn(*layer);
    _count = layer->addChild(Text::autoSizeCreate("tms_normal_big_white", toInt32(badge.height), badge,
                                                  std::to_string(amount), {.fitHeight = true}));
    _count->setTouchable(false);
}

// Shifts each part by the same amount, so the offsets of the slot, badge and count survive. From a
// stage of 960 to 1136, cy goes from 480 to 568: the health kit moves down by 88, the scatter by
// 132 and the row by 44.
void SmartGridBooster::fitStage() {
    const Point at = slotPosition(_boosterId, {_useButton->width(), _useButton->height()});
    const Point by{at.x - _at.x, at.y - _at.y};
    _at = at;
    for (const Ref<DisplayObject>& part : std::initializer_list<Ref<DisplayObject>>{
             _useButton, _buyButton, _disBuyButton, _slot, _counterFrame, _count}) {
        // The count is absent while the booster is locked or has run out.
        if (part) {
            part->setPosition(part->position() + by);
        }
    }
}

void SmartGridBooster::setLocked() {
    discard(_count);
    _useButton->removeFromParent();
    _counterFrame->removeFromParent();
    // With no picture over it, the slot drops the ball's offset and stands at the button's corner.
    // This changes only the shield, whose offset is not zero.
    _slot->setPosition(_at);
}

void SmartBoostersView::construct() {
    Sprite::construct();
    _laidOutFor = stageHeight();
    const double top = stageHeight() - BAR_HEIGHT;
    _blurredStrip = addChild(make<Image>(ResX::createEmptyTexture()));
    _bottomBar = addChild(make<Quad>(STAGE_WIDTH, BAR_HEIGHT));
    _bottomBar->setAlpha(BAND_ALPHA);
    _bottomBar->setY(top);
    // The overlay starts closed: transparent and untouchable, in step with _isBoosterLayerVisible
    // being false.
    _boosterLayer->setAlpha(0);
    _boosterLayer->setTouchable(false);
    _validate = make<SmartSagaButton>(toUpperCase(_("Validate")), VALIDATE_WIDTH, SagaButton::TYPE_GREEN, VALIDATE_SIZE,
                                      "londrina_big_white_50");
    _validate->on(ButtonEvent::TRIGGERED, this, &SmartBoostersView::onValidate);
    // onDisplayScreen() fades the bar in once there is a blur to show.
    setAlpha(0);
    const Ref<EventDispatcher> screens = _screenController->dispatcher();
    screens->on(GameEvent::DISPLAY_SCREEN, this, &SmartBoostersView::onDisplayScreen);
    screens->on(GameEvent::BLUR_RESET, this, &SmartBoostersView::onBlurReset);
}

// The order of the children matters here: the overlay goes over the stars, and the boosters button
// goes last so that it stays above the overlay and can close it.
void SmartBoostersView::initUI() {
    const double height = stageHeight();
    for (int i = 0; i < 3; ++i) {
        const auto star = addChild(make<SmartGridStar>(i, _gameModel->starsModel()));
        star->setPosition(STARS_X + i * star->width(), height - star->height());
        star->setTouchable(false);
        _stars.at(std::size_t(i)) = star;
    }
    addChild(_boosterLayer);
    // The shade is added before the slots, which put themselves on the same layer and must lie
    // above it.
    _overlayShade = _boosterLayer->addChild(make<Quad>(STAGE_WIDTH, height));
    _overlayShade->setAlpha(OVERLAY_ALPHA);

    const BoostersInventory& inventory = *_gameModel->boostersInventory();
    for (const Ref<BaseItemInfo>& item :
         StaticData::instance().itemInfos().getItemsByType(ItemInfoTypes::INVENTORY_ITEM)) {
        const auto slot = make<SmartGridBooster>(item->id(), _boosterLayer);
        _allBoosters.push_back(slot);
        if (inventory.isBoosterUnlocked(item->id())) {
            slot->setAvailableAmount(inventory.getBoostersCount(item->id()));
        } else {
            slot->setLocked();
        }
    }

    _boostersButton = make<PictoButton>("button_boosters", PictoOptions{.sound = "ButtonPressed"});
    _boostersButton->setPosition(STAGE_WIDTH - _boostersButton->width(), height - _boostersButton->height());
    _boostersButton->setVisible(inventory.numBoosterUnllocked() > 0);
    _boostersButton->on(ButtonEvent::TRIGGERED, this, &SmartBoostersView::toggle);
    if (const Ref<IdleRegistry> idle = BasicBoard::idleRegistry()) {
        idle->registerItem(_boostersButton, IDLE_RATIO, IDLE_SKIPS);
    }

    // The radius is 0.625 of the button's width and the disc starts an eighth of that width to the
    // left, so it is centred across the button. For a width of 160, r is 100 and the centre is 100
    // - 20 = 80 from the button's left edge.
    const int r = toInt32(_boostersButton->width() / 1.6);
    _buttonDisc = _boosterLayer->addChild(make<Shape>());
    _buttonDisc->graphics().beginFill(0, 0.5).drawCircle({double(r), double(r)}, r).endFill();
    _buttonDisc->setPosition(_boostersButton->x() - _boostersButton->width() / 8,
                             _boostersButton->y() - _boostersButton->height() / 3);
    // Touches within the overlay end here and do not bubble on to the view's ancestors.
    _boosterLayer->on(TouchEvent::TOUCH, this, [](Event& event) { event.stopPropagation(); });
    addChild(_boostersButton);
}

void SmartBoostersView::relayout() {
    const double height = stageHeight();
    // The exchange stores the new height while giving back the old one, so a repeated call moves
    // nothing. From 960 to 1136, what stands on the bar goes down by 176.
    const double down = height - std::exchange(_laidOutFor, height);
    if (down == 0) {
        return;
    }
    std::vector<Ref<DisplayObject>> onTheBar{_bottomBar, _boostersButton, _buttonDisc, _validate};
    onTheBar.insert(onTheBar.end(), _stars.begin(), _stars.end());
    for (const Ref<DisplayObject>& part : onTheBar) {
        // Parts made by initUI() are null if the height changes before it has run.
        if (part) {
            part->setY(part->y() + down);
        }
    }
    for (const Ref<SmartGridBooster>& slot : _allBoosters) {
        slot->fitStage();
    }
    for (const Ref<Quad>& cover : {_overlayShade, _lockLayer}) {
        if (cover) {
            cover->setHeight(height);
        }
    }
    // The strip is cut again only while it holds a blur; otherwise the next onDisplayScreen()
    // places it.
    if (_blurredStrip->texture() != ResX::createEmptyTexture()) {
        onDisplayScreen();
    }
}

// Does nothing while the validate button is up, so the overlay cannot open over an aim.
// closeOverlay() comes through here too, so a caller that wants the overlay closed must do that
// before displayValidateButton().
void SmartBoostersView::toggle() {
    if (!_boosterLayer || (_validate->parent() == this && _validate->visible())) {
        return;
    }
    _isBoosterLayerVisible = !_isBoosterLayerVisible;
    // A tap in mid-fade turns the fade round from the present opacity.
    killTweensOf(_boosterLayer);
    tween(_boosterLayer).to(prop::alpha, _isBoosterLayerVisible ? 1.0 : 0.0).over(FADE_SECONDS);
    _boosterLayer->setTouchable(_isBoosterLayerVisible);
    if (const auto settings = settingsView()) {
        // The settings menu takes touches only while the overlay is closed.
        settings->setMenuTouchable(!_isBoosterLayerVisible);
    }
    // Sent after the flag has changed, so listeners that ask isToggled() get the new state.
    bubble(EVENT_BOOSTER_TOGGLE);
}

void SmartBoostersView::closeOverlay() {
    if (_isBoosterLayerVisible) {
        toggle();
    }
}

// The validate button takes the place of the stars until onValidate() brings them back.
void SmartBoostersView::displayValidateButton() {
    for (const auto& star : _stars) {
        star->setVisible(false);
    }
    _validate->setPosition((STAGE_WIDTH - _validate->width()) / 2,
                           stageHeight() - BAR_HEIGHT + (BAR_HEIGHT - _validate->height()) / 2);
    addChild(_validate);
}

void SmartBoostersView::onValidate() {
    // Removed before the event goes out, so that a listener may toggle the overlay again.
    _validate->removeFromParent();
    for (const auto& star : _stars) {
        star->setVisible(true);
    }
    bubble(EVENT_BOOSTER_VALIDATE);
}

// Shows a rising, fading text over the overlay, opening it if needed, and blocks touches until the
// text has gone. With autoClose the overlay then closes as well.
void SmartBoostersView::displayBoosterMessage(const std::string& message, bool autoClose) {
    if (!_lockLayer) {
        _lockLayer = make<Quad>(STAGE_WIDTH, stageHeight());
        _lockLayer->setAlpha(0.01);
        _lockLayer->on(TouchEvent::TOUCH, this, [](Event& event) { event.stopPropagation(); });
    }
    if (!_isBoosterLayerVisible) {
        toggle();
    }
    if (_message) {
        // The completion below works on the _message member: an old tween left running would
        // discard the new text and lift the lock too early.
        killTweensOf(_message);
        discard(_message);
    }
    _message = addChild(Text::autoSizeCreate("tms_normal_big_black", 40, MESSAGE_BOX, toUpperCase(message)));
    _message->setTouchable(false);
    // Added after the message, and so on top of everything in the view, boosters button included.
    addChild(_lockLayer);
    tween(_message)
        .to(prop::y, MESSAGE_RISE_TO)
        .to(prop::alpha, 0.0)
        .over(MESSAGE_SECONDS)
        .onComplete({this, [this, autoClose] {
                         _lockLayer->removeFromParent();
                         discard(_message);
                         if (autoClose) {
                             closeOverlay();
                         }
                     }});
}

// Slots whose item was not found are skipped. The result is null for an unknown id, and for every
// id before initUI() has filled the list.
Ref<SmartGridBooster> SmartBoostersView::getBoosterViewById(int id) const {
    for (const Ref<SmartGridBooster>& slot : _allBoosters) {
        if (slot->boBooster() && slot->boBooster()->id() == id) {
            return slot;
        }
    }
    return nullptr;
}

void SmartBoostersView::onDisplayScreen() {
    const Ref<Texture> blurred = Screen::blurredBgTex();
    // A texture one unit wide or high is taken as no blur at all, and the strip stays as it is.
    if (!blurred || blurred->width() == 1 || blurred->height() == 1) {
        return;
    }
    const double height = stageHeight();
    // Cuts out just the part behind the bar: on a 960 high stage, the 111 units from y 849 down.
    Screen::createSubBgTexture({STAGE_WIDTH, height}, {0, height - BAR_HEIGHT, STAGE_WIDTH, BAR_HEIGHT}, _blurredStrip);
    _blurredStrip->setWidth(STAGE_WIDTH);
    _blurredStrip->setHeight(BAR_HEIGHT);
    _blurredStrip->setY(height - BAR_HEIGHT);
    // Only a bar that is still hidden fades in; later calls merely renew the strip.
    if (alpha() == 0) {
        tween(this).to(prop::alpha, 1.0).over(FADE_SECONDS);
    }
}

void SmartBoostersView::onBlurReset() {
    const Ref<Texture> empty = ResX::createEmptyTexture();
    const Ref<Texture> previous = _blurredStrip->texture();
    // The strip lets go of its texture before that is disposed of, so it never draws a dead one.
    _blurredStrip->setTexture(empty);
    // The shared empty texture serves every screen.
    if (previous && previous != empty) {
        previous->dispose();
    }
}

void SmartBoostersView::dispose() {
    if (_boostersButton) {
        _boostersButton->off(ButtonEvent::TRIGGERED, this);
        if (const Ref<IdleRegistry> idle = BasicBoard::idleRegistry()) {
            idle->unregister(_boostersButton);
        }
    }
    // The listeners are taken off while the controller can still be reached, before the reset
    // below.
    if (const Ref<ScreenController> screens = _screenController) {
        screens->dispatcher()->offAll(this);
    }
    _screenController.reset();
    _gameModel.reset();
    Sprite::dispose();
}

}
