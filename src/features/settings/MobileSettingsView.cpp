/*
 * Moves the settings panel between its open and closed places and keeps it on the stage while
 * screens are counted as showing it. A screen calls refresh(), then display(), and later hide();
 * the first display() makes the root that holds the dim layer and the panel. Slide steps and jumps
 * pass through place(), which tells the game whether the panel is away from its closed place.
 * _expended says where the panel is heading, and _motion is set only during a slide. The panel can
 * also leave its root to stand beneath the object in _over.
 */
#include "features/settings/MobileSettingsView.h"

#include "domain/tutorial/TutorialGate.h"
#include "features/settings/Composition.h"
#include "features/settings/ConnectivityHint.h"
#include "features/settings/IPausableGrid.h"
#include "lumo/context/GameContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tweens.h"
#include "ui/popups/TamselViewsStateHelper.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/ButtonEvent.h"
#include "ui/widgets/PictoButton.h"

namespace quarrow::inline features {
namespace {

constexpr double SLIDE_SECONDS = 0.233;
constexpr double DIM_ALPHA = 0.2;
/// The screen that is leaving and the one that is coming.
constexpr int MOST_SCREENS = 2;

Ref<DisplayObject> gpuRoot() {
    return GameContext::instance().root.as<DisplayObject>();
}

/// On the GPU stage, but beneath the popups' blurred backdrop.
void addToDisplay(const Ref<DisplayObject>& object) {
    const Ref<DisplayObject> backdrop = TamselViewsStateHelper::mbScreenShot();
    if (backdrop && backdrop->parent()) {
        // Taken out before the index is read. With the children [object, backdrop] the backdrop is
        // at 1, but once the object has left it is at 0, which is the right place to insert.
        object->removeFromParent();
        backdrop->parent()->addChildAt(object, backdrop->parent()->childIndex(backdrop));
    } else {
        GpuStage::instance().addChild(object);
    }
}

void showTutorialLayer(bool shown) {
    const TutorialGate& tutorial = TutorialGate::instance();
    // Outside an active tutorial the layer's visibility is left alone.
    if (const auto base = tutorial.tutoLayerBase(); base && tutorial.active()) {
        base->setVisible(shown);
    }
}

}

void MobileSettingsView::construct() {
    on(DisplayEvent::ADDED, this, &MobileSettingsView::onAddedContent);
    MessageBoxManager& popups = MessageBoxManager::instance();
    popups.on(MessageBoxManagerEvent::EVENT_MSGBOX_ADDED, this, [this] { setBlur(true); });
    popups.on(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this, [this] { setBlur(false); });
}

void MobileSettingsView::refresh(const Ref<Object>& currentScreen) {
    // Only the topmost page is put back below. The pages under it stay in the stack without a
    // parent until the one above them closes.
    const Ref<MobileDockContent> page = defaultDock->top();
    removeChildren();

    _overAGrid = currentScreen.is<IPausableGrid>();
    _shape = PanelShape::current(_overAGrid);
    _bg = addChild(_bg ? _bg : make<Composition>());
    _bg->refresh(_shape);
    place(placeFor(_expended));
    defaultDock->refresh(currentScreen);

    disposeAndReset(_hideButton);
    disposeAndReset(_showButton);
    _hideButton = addSideButton("button_settings_panel_back", {this, [this] { slide(false); }});
    _showButton = addSideButton(defaultDock->ingame() ? "button_settings_panel_pause" : "button_settings_panel",
                                {this, &MobileSettingsView::show});
    // Added after the side buttons, because its arrival runs onAddedContent(), which sets the
    // visibility of both.
    addChild(page);
    if (_netview) {
        _netview->refresh();
    }
}

Ref<PictoButton> MobileSettingsView::addSideButton(const char* id, const Callback<>& action) {
    auto button = addChild(make<PictoButton>(id));
    button->setPosition(_shape.sideButtonAt({button->width(), button->height()}));
    button->on(ButtonEvent::TRIGGERED, this, [action] { action(); });
    return button;
}

void MobileSettingsView::display() {
    if (defaultDock->ingallery()) {
        // Out of its root too: the popups put the root back on the stage when the last of them goes, and the
        // gallery shows no settings.
        removeFromParent();
        return;
    }
    // During a change of screens the coming one may display before the leaving one hides: the
    // count goes 1, 2, 1 and the panel stays on the stage.
    _dCount = std::min(_dCount + 1, MOST_SCREENS);
    if (!_root) {
        createRoot();
    }
    addToDisplay(_root);
    if (_over && _over->parent()) {
        appendDepth(_over);
    } else {
        _root->addChild(this);
    }
    setBlur(false);
}

void MobileSettingsView::createRoot() {
    _root = make<Sprite>();
    _root->setName("MobilePanelRoot");
    _root->setVisible(false);
    // The root lies outside the game's root, so it has to copy that scale here and again in
    // onRedim().
    _root->setScale(gpuRoot()->scale());
    gpuRoot()->on(GameContext::REDIM, this, &MobileSettingsView::onRedim);
    // The screens take the window's new scale at once, and the panel with them: waiting for the window to settle
    // left the closed panel in the middle of the screen meanwhile, its page in reach of a tap.
    GpuStage::instance().on(DisplayEvent::RESIZE, this, &MobileSettingsView::onRedim);
    gpuRoot()->on(GameContext::RELAYOUT, this, &MobileSettingsView::reshape);
    TamselViewsStateHelper::sidePanelRoot() = _root;

    _dimLayer = _root->addChild(make<Quad>(settingsContext().WIDTH, settingsContext().HEIGHT, 0x000000));
    _dimLayer->setAlpha(DIM_ALPHA);
    _dimLayer->on(TouchEvent::TOUCH, this, &MobileSettingsView::onBgTouched);
    _netview = make<ConnectivityHint>(_root);
}

void MobileSettingsView::onRedim() {
    _root->setScale(gpuRoot()->scale());
    // Beneath the tutorial's shade the panel's place on screen was reckoned with the root's old scale.
    if (const Ref<DisplayObject> over = _over; over && parent() && parent() == over->parent()) {
        placeBeneath(*over);
    }
}

void MobileSettingsView::reshape() {
    // A running slide heads for a place in the old shape, so it is ended before the shape changes.
    finishSlide();
    _shape = PanelShape::current(_overAGrid);
    _bg->refresh(_shape);
    _dimLayer->setWidth(settingsContext().WIDTH);
    _dimLayer->setHeight(settingsContext().HEIGHT);
    for (const Ref<PictoButton>& button : {_hideButton, _showButton}) {
        if (button) {
            button->setPosition(_shape.sideButtonAt({button->width(), button->height()}));
        }
    }
    // The check for a parent keeps two detached objects from matching through their empty parents.
    if (const Ref<DisplayObject> over = _over; over && parent() && parent() == over->parent()) {
        placeBeneath(*over);
    } else {
        place(placeFor(_expended));
    }
}

void MobileSettingsView::hide() {
    // Held at zero, so that a surplus hide() does not swallow the next display().
    _dCount = std::max(_dCount - 1, 0);
    if (_dCount == 0 && _root) {
        _root->removeFromParent();
        setBlur(true);
    }
}

void MobileSettingsView::setX(double x) {
    // The slide changes one coordinate at a time through these setters, so each of its steps goes
    // through place().
    place({x, y()});
}

void MobileSettingsView::setY(double y) {
    place({x(), y});
}

void MobileSettingsView::place(Point at) {
    // Compared before the position changes. On the tablet, each step between -366 and 0 sends
    // GAME_HIDE, while GAME_SHOW goes out only on arrival at -366; placing a closed panel there
    // again sends nothing.
    const bool moved = at != position();
    Sprite::setX(at.x);
    Sprite::setY(at.y);
    // With no screen counted the panel still moves, but the game and the tutorial layer hear
    // nothing of it.
    if (_dCount == 0) {
        return;
    }
    const bool collapsed = at == _shape.hidden;
    if (!collapsed || moved) {
        gpuRoot()->dispatch(collapsed ? GameEvent::GAME_SHOW : GameEvent::GAME_HIDE);
    }
    showTutorialLayer(collapsed);
    // setExpended() brings the panel back to its root without forgetting _over, so closing it puts
    // it beneath that object again.
    if (collapsed && _over) {
        appendDepth(_over);
    }
}

bool MobileSettingsView::isRetractable() const {
    // A page that is not retractable hides the side buttons, so this is false for it and a tap on
    // the dim layer does not close the panel.
    return _expended && _hideButton && _hideButton->visible();
}

bool MobileSettingsView::isExpendable() const {
    return !_expended && _showButton && _showButton->visible();
}

void MobileSettingsView::setMenuTouchable(bool touchable) {
    for (const Ref<PictoButton>& button : {_hideButton, _showButton}) {
        if (button) {
            button->setTouchable(touchable);
        }
    }
}

void MobileSettingsView::show() {
    const TutorialGate& tutorial = TutorialGate::instance();
    if ((defaultDock->ingame() && defaultDock->gameIsIdle()) || (tutorial.active() && !tutorial.isCurrentStepFree())) {
        return;
    }
    _bg->refreshBlurredBg();
    slide(true);
}

void MobileSettingsView::slide(bool open) {
    _expended = open;
    _dimLayer->setVisible(open);
    showSideButtons();
    // Neither side button reacts until onTweenEnd(), so a tap cannot start a second slide during
    // the first.
    enableSideButtons(false);
    const Point end = placeFor(open);
    auto motion = tween(this);
    _shape.edge == PanelShape::Edge::Right ? motion.to(prop::x, end.x) : motion.to(prop::y, end.y);
    _motion = motion.over(SLIDE_SECONDS).onComplete({this, &MobileSettingsView::onTweenEnd});
}

void MobileSettingsView::finishSlide() {
    // Emptied before anything else, so that calls coming back here through place() or onTweenEnd()
    // find no slide to end. The end handler is run by hand to leave the same state as a slide that
    // ran its course.
    if (const auto motion = std::exchange(_motion, nullptr)) {
        motion->kill();
        place(placeFor(_expended));
        onTweenEnd();
    }
}

void MobileSettingsView::onTweenEnd() {
    _motion.reset();
    enableSideButtons(true);
    // The page above the main one is closed only after the panel has gone out of view; an opening
    // slide leaves it in place.
    if (const auto above = defaultDock->next(); above && !_expended) {
        above->unstack();
    }
    showSideButtons();
    defaultDock->onPause();
    if (!_expended) {
        _bg->removeBlurredBg();
    }
}

void MobileSettingsView::setExpended() {
    if (!_root) {
        return;
    }
    // Set before finishSlide(), so that a closing slide cut short here ends open and onTweenEnd()
    // leaves the stacked page alone.
    _expended = true;
    // The open place is given in the root's coordinates, so the panel has to be back in its root
    // before it is placed.
    if (_over && parent() == _over->parent()) {
        returnToRoot();
    }
    place(_shape.shown);
    finishSlide();
    _dimLayer->setVisible(true);
    _bg->refreshBlurredBg(false);
    enableSideButtons(true);
    showSideButtons(defaultDock->top()->retractable());
}

void MobileSettingsView::setCollapsed(bool instant) {
    if (!_root) {
        return;
    }
    if (!instant) {
        slide(false);
        return;
    }
    // Set first, so that finishSlide() ends an opening slide at the closed place.
    _expended = false;
    finishSlide();
    place(_shape.hidden);
    _dimLayer->setVisible(false);
    enableSideButtons(true);
    defaultDock->unstack();
    showSideButtons();
}

void MobileSettingsView::setBlur(bool covered) {
    finishSlide();
    // Popup events are listened for from construction on, and can arrive before the first
    // display() has made the dim layer.
    if (_dimLayer) {
        _dimLayer->setVisible(_expended && !covered);
    }
}

void MobileSettingsView::showSideButtons(bool allowed) {
    // At most one of the two shows, and neither if not allowed. Both must exist, so refresh() has
    // to have run.
    _hideButton->setVisible(allowed && _expended);
    _showButton->setVisible(allowed && !_expended);
}

void MobileSettingsView::enableSideButtons(bool enabled) {
    _hideButton->setEnabled(enabled);
    _showButton->setEnabled(enabled);
}

void MobileSettingsView::onBgTouched(const TouchData& event) {
    const bool gridIsIdle = defaultDock->ingame() && defaultDock->gameIsIdle();
    if (!gridIsIdle && isRetractable() && ScreenController::getTouchFrom(event, _dimLayer, TouchPhase::Began)) {
        slide(false);
    }
}

void MobileSettingsView::onAddedContent(Event& event) {
    const auto page = event.targetAs<MobileDockContent>();
    // The listener also hears of children that are not pages, such as the side buttons and the
    // background.
    if (!page) {
        return;
    }
    page->setPosition(_shape.page);
    if (_hideButton) {
        showSideButtons(page->retractable());
        defaultDock->onStatus();
    }
}

Ref<MobileDockContent> MobileSettingsView::getCurrent() const {
    return defaultDock->top();
}

void MobileSettingsView::popContent() {
    defaultDock->unstack();
    for (const Ref<DisplayObject>& child : children()) {
        if (child.is<MobileDockContent>() && child != defaultDock) {
            removeChild(child);
        }
    }
}

void MobileSettingsView::appendDepth(const Ref<DisplayObject>& overlap) {
    // Emptied first, since collapsing would otherwise come back here.
    if (const auto previous = std::exchange(_over, nullptr)) {
        previous->off(DisplayEvent::REMOVED_FROM_STAGE, this);
    }
    // An overlap that is not on the stage is not remembered, and the panel stays where it was.
    if (!_root || !overlap->stage()) {
        return;
    }
    // Removed before the overlap's index is read, since the panel may already be among the same
    // children: from [panel, overlap] the overlap drops from 1 to 0, and the panel goes back in at
    // 0.
    removeFromParent();
    if (_expended) {
        setCollapsed(true);
    }

    _over = overlap;
    const Ref<Sprite> host = overlap->parent();
    host->addChildAt(this, host->childIndex(overlap));
    placeBeneath(*overlap);
    overlap->on(DisplayEvent::REMOVED_FROM_STAGE, this, &MobileSettingsView::onOverlapRemoved);
    if (defaultDock->ingame()) {
        Lifecycle::instance().once(Lifecycle::ACTIVATE, this, &MobileSettingsView::onActivate);
    }
}

/// Where it stands collapsed in its root, from within the overlap's parent.
void MobileSettingsView::placeBeneath(const DisplayObject& overlap) {
    // Goes from the root's space to the stage and back into the parent's. With x at -366, a root
    // scale of 2 and a parent scale of 1, x becomes -732 at scale 2, so the panel looks the same
    // as in its root.
    setMatrix(Matrix::translation(_shape.hidden.x, _shape.hidden.y)
                  .then(_root->matrix())
                  .then(overlap.parent()->globalMatrix().inverted()));
}

void MobileSettingsView::returnToRoot() {
    addToDisplay(_root);
    _root->addChild(this);
    const Point at = placeFor(_expended);
    // The whole matrix is replaced, because placeBeneath() may have left a scale that a new
    // position alone would keep.
    setMatrix(Matrix::translation(at.x, at.y));
}

void MobileSettingsView::onOverlapRemoved() {
    Lifecycle::instance().off(Lifecycle::ACTIVATE, this);
    // With _over empty, neither display() nor place() puts the panel beneath the removed object
    // again.
    std::exchange(_over, nullptr)->off(DisplayEvent::REMOVED_FROM_STAGE, this);
    returnToRoot();
}

void MobileSettingsView::onActivate() {
    if (!MessageBoxManager::instance().displayedMessageBoxes().empty()) {
        // The activation listener fires once, so appendDepth() is run again both to keep the panel
        // beneath and, in a game, to listen for the next return.
        appendDepth(_over);
    } else {
        // A grid that comes back from the background shows the open panel.
        setExpended();
    }
}

}
