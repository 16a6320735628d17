/*
 * Rebuilds the selector's content for the current page. updatePageLayout clears the old buttons,
 * then either sets off the padlock of a page the player has just reached or leaves the choice
 * between padlock and levels to showPage. layOutLevels puts down the buttons with their stars and
 * marks, and the numbers last. _isNewProgress steers these steps and is cleared once they are
 * done. The fades report their end through onLayoutReady.
 */
#include "features/phone/SmartSelectorScreen.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/BonusPageProgressSession.h"
#include "domain/progress/BonusProgressCache.h"
#include "features/phone/Discard.h"
#include "features/phone/SmartGameModel.h"
#include "features/phone/SmartProgressController.h"
#include "features/phone/SmartSelectorLayout.h"
#include "lumo/i18n/Translate.h"
#include "platform/locale/LetterCase.h"
#include "platform/tween/Tweens.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/widgets/ButtonEvent.h"

#include <cmath>

// The layout of a page: its levels with their stars and numbers, or its padlock, and its title.

namespace quarrow::inline features {

using namespace selector;

void SmartSelectorScreen::buildFrame() {
    // Emptied first, so the frame can be built again without doubling its pieces.
    _frame->removeChildren();
    const double top = FRAME_AT.y + yoffset();
    // placeRow returns the bottom of the row, which is where the next piece starts: top row,
    // stretched middle, bottom row.
    const double middleY =
        placeRow(*_frame, {"frame_levels_up_l", "frame_levels_up_m", "frame_levels_up_r"}, FRAME_AT.x, top);
    const auto middle = _frame->addChild(createImage("frame_levels_l"));
    middle->setPosition(FRAME_AT.x, middleY);
    middle->setWidth(FRAME_MIDDLE_WIDTH);
    placeRow(*_frame, {"frame_levels_down_l", "frame_levels_down_m", "frame_levels_down_r"}, FRAME_AT.x,
             middleY + middle->height());
    _frame->setAlpha(1);
    // Under the levels, which share this parent.
    _content->addChildAt(_frame, 0);
}

bool SmartSelectorScreen::isOpen(const Ref<BonusPageModel>& page) const {
    if (page->pageIdx() == 0) {
        return true;
    }
    const auto previous = _records->getProgress(_saga->id(), _season->id(), page->pageIdx() - 1);
    // A page opens when all 15 levels of the one before are won: 14 keep it closed, and so does a
    // missing record.
    return previous && previous->level() >= SPOTS_A_PAGE;
}

void SmartSelectorScreen::setLevelsTouchable(bool touchable) {
    _buttons->setTouchable(touchable);
    // An opening padlock stays out of reach.
    _lock->setTouchable(touchable && !_lock->isOpening());
}

void SmartSelectorScreen::fadeIn(const Ref<DisplayObject>& part) {
    // Hidden at once, so the part isn't seen at full strength before the tween's first step.
    part->setAlpha(0);
    tween(part)
        .to(prop::alpha, 1.0)
        .over(FADE)
        .ease(Ease::CubicInOut)
        .onComplete({this, &SmartSelectorScreen::onLayoutReady});
}

void SmartSelectorScreen::updatePageLayout(const std::string& reason) {
    const Ref<BonusPageModel> page = hasCurrentPage() ? currentPage() : nullptr;
    if (disposed() || !page) {
        return;
    }
    // Only "manual", a page turned by the player, brings the fade; other reasons show the page at
    // once.
    const bool manual = reason == "manual";
    _gameModel->setCurrentPage(page);
    for (const auto& button : _levelButtons) {
        // The next level's fade may still run on one of these, and its end would report a layout
        // that has been replaced.
        killTweensOf(button);
    }
    // The next level's pulse and overlay leave with the buttons: their endless tweens would keep them running unseen.
    for (const Ref<Image>& mark : {_levelFx, _levelOverlay}) {
        if (mark) {
            killTweensOf(mark);
        }
    }
    _levelButtons.clear();
    _buttons->removeChildren();
    // The levels keep their place under the page's arrows and dots, which reach over their frame.
    if (!_content->parent()) {
        addChild(_content);
    }
    // The level is the count of levels won, so it is also the spot of the next one to play: 3
    // means that spots 0 to 2 are won and 3 is next. Without a cache it is 0.
    const int level = _progress->getBonusProgressCache(_bonusBox->bonusBoxId())
                          ? _progress->getBonusProgressCache(_bonusBox->bonusBoxId())->getLevel(page->pageIdx())
                          : 0;

    if (_isNewProgress && level == 0 && page->pageIdx() > 0) {
        // Added before the calls below: the padlock builds its parts on joining the stage, and
        // until then resetLayout does nothing and there is no timeline to play.
        _content->addChild(_lock);
        _lock->resetLayout();
        _lock->setVisible(true);
        _frame->setVisible(false);
        _lock->trigger();
    } else {
        showPage(page, level, manual);
    }
    setTitle(page);
    // Cleared only after the layout has read it, so that the next pass, such as a turned page,
    // isn't taken for new progress.
    _isNewProgress = false;
    starCounter->setInfoText(std::to_string(_progress->bonusbox().pageStarsCount(page)) + "/" +
                             std::to_string(BonusPageModel::totalStars()));
}

/// A page that has been seen: its padlock while it is closed or locked, else its levels; faded in when the player
/// turned to it.
void SmartSelectorScreen::showPage(const Ref<BonusPageModel>& page, int level, bool manual) {
    const bool open = isOpen(page);
    if (open) {
        // Unlocked before isPageLocked is asked, so that the answer takes the page's opening into
        // account.
        _progress->unlockBonusPage(page);
    }
    // In unlock mode even an open page shows its padlock.
    const bool locked = !open || _progress->bonusbox().isPageLocked(page) || _params->unlockMode;
    if (locked) {
        addChild(_lock);
        _lock->resetLayout();
        _lock->setVisible(true);
        _frame->setVisible(false);
        if (manual) {
            fadeIn(_lock);
        }
        // During a wipe the padlock is only noted as due; otherwise it is announced at once.
        _padlockDue = _wiping;
        if (!_wiping) {
            announcePadlock();
        }
        return;
    }
    // A padlock noted for a page since left must not be announced over these levels.
    _padlockDue = false;
    _lock->setVisible(false);
    _frame->setVisible(true);
    setLevelsTouchable(true);
    // A fade that was cut short may have left the levels half transparent.
    _buttons->setAlpha(1);
    if (manual) {
        fadeIn(_buttons);
    }
    layOutLevels(page, level, manual);
}

void SmartSelectorScreen::announcePadlock() {
    // The player may have turned the page since the padlock was noted, so one that is hidden or
    // off the display isn't announced.
    if (_lock->visible() && _lock->parent()) {
        // Its entrance is over once it is told of: a lesson that holds it where it stands stops its tweens, which
        // would otherwise leave it faded out, as it is when no wipe delays the announcement.
        killTweensOf(_lock);
        _lock->setAlpha(1);
        _lock->setX(0);
        _lock->bubble(SmartPadlockView::PADLOCK);
    }
}

// Each spot falls on one side of `level`. With level 3, spots 0 to 2 carry stars, spot 3 is marked
// as next, and all four can be tapped; from spot 4 on the buttons are grey and have no tap
// handler.
void SmartSelectorScreen::layOutLevels(const Ref<BonusPageModel>& page, int level, bool /*manual*/) {
    std::vector<Ref<DisplayObject>> numbers;
    bool fadedNext = false;
    const int spots = int(page->spots().size());
    for (int spot = 0; spot < spots; ++spot) {
        const bool playable = spot <= level;
        const auto button = make<PictoButton>(playable ? "button_levels_completed" : "button_levels_new",
                                              PictoOptions{.sound = playable ? "ButtonPressed" : "ButtonDisabled"});
        button->tag = spot;
        const int row = spot / SPOTS_A_ROW;
        const int column = spot % SPOTS_A_ROW;
        // Spot 5 is row 1, column 1: x is 57 + 132 = 189 and y is 95 + 147 = 242, plus the offset.
        button->setPosition(FIRST_BUTTON.x + BUTTON_STEP.width * column,
                            FIRST_BUTTON.y + BUTTON_STEP.height * row + yoffset());
        if (playable) {
            button->on(ButtonEvent::TRIGGERED, this, [this, spot] { onLevelTap(spot); });
            if (_isNewProgress && spot == level && spot != spots - 1) {
                // A picture of the button's closed look, laid under the next level's button, shows
                // through while that one fades in. The last spot gets none, because the fade is
                // started from the spot after it.
                _buttons->addChild(createImage("button_levels_new_normal"))->setPosition(button->position());
            }
        } else if (!fadedNext && spot > 0 && spot - 1 <= level && _isNewProgress && !_levelButtons.empty()) {
            // Reached at spot level + 1. This spot's button isn't in the list yet, so the last
            // entry is still the next level's. It starts hidden, waits 0.5 seconds and is whole
            // after 0.9.
            fadedNext = true;
            const Ref<PictoButton> next = _levelButtons.back();
            next->setAlpha(0);
            tween(next)
                .to(prop::alpha, 1.0)
                .over(FADE)
                .delay(NEXT_LEVEL_DELAY)
                .ease(Ease::CubicInOut)
                .onComplete({this, &SmartSelectorScreen::onLayoutReady});
        }
        _buttons->addChild(button);
        _levelButtons.push_back(button);
        if (spot < level) {
            addStars(*button, page->pageIdx(), spot);
        }
        const Rect box{std::floor(button->x()), std::floor(button->y() + 16), button->width(), button->height() - 30};
        // Numbers run on across pages: spot 0 of page 1 is 1 * 15 + 0 + 1 = 16.
        const auto number = Text::autoSizeCreate(playable ? "Londrina_big_white_50" : "Londrina_normal_grey_45", 45,
                                                 box, std::to_string(page->pageIdx() * SPOTS_A_PAGE + spot + 1));
        number->setTouchable(false);
        // Kept back until all buttons are placed, so that no star, pulse or overlay covers a
        // number.
        numbers.push_back(number);
        // On a finished page the level equals the number of spots, so none is marked.
        if (spot == level) {
            markNextLevel(*button);
        }
    }
    for (const Ref<DisplayObject>& number : numbers) {
        _buttons->addChild(number);
    }
}

void SmartSelectorScreen::addStars(const PictoButton& button, int page, int spot) {
    const Ref<BonusProgressCache> cache = _progress->getBonusProgressCache(_bonusBox->bonusBoxId());
    const int won = cache ? cache->starProgress().getElemCount(page, spot) : 0;
    for (int j = 1; j <= 3; ++j) {
        // Two stars won give gold, gold, silver; without a cache all three are silver.
        const auto star =
            _buttons->addChild(createImage(won >= j ? "icon_small_star_levels_gold" : "icon_small_star_levels_silver"));
        star->setTouchable(false);
        const Point corner = button.position();
        // The third star is measured from the button's right edge by its own width, so the star
        // has to exist before the places are worked out.
        const std::array at{Point{corner.x + 19, corner.y + 100}, Point{corner.x + 44, corner.y + 105},
                            Point{corner.x + button.width() - 21 - star->width(), corner.y + 100}};
        star->setPosition(at.at(std::size_t(j - 1)));
    }
}

void SmartSelectorScreen::markNextLevel(const PictoButton& button) {
    // Marks that updatePageLayout has taken off the stage are made anew; one still on it is moved.
    if (!_levelFx || !_levelFx->stage()) {
        _levelFx = createImage("button_levels_completed_normal");
        _levelFx->setPivotX(_levelFx->width() / 2);
        _levelFx->setPivotY(_levelFx->height() / 2);
        _levelFx->setTouchable(false);
    }
    if (!_levelOverlay || !_levelOverlay->stage()) {
        _levelOverlay = createImage("button_levels_overlay");
        _levelOverlay->setTouchable(false);
    }
    // The old endless tweens go first, or they would write over the values set below and run
    // beside the new ones.
    killTweensOf(_levelFx);
    killTweensOf(_levelOverlay);
    // The pulse is placed by its centre, as its pivot is there, and the overlay by its corner.
    _levelFx->setPosition(button.x() + button.width() / 2, button.y() + button.height() / 2);
    _levelFx->setAlpha(1);
    _levelFx->setScale(1);
    _levelOverlay->setPosition(button.position());
    _levelOverlay->setAlpha(1);
    _buttons->addChild(_levelFx);
    _buttons->addChild(_levelOverlay);
    tween(_levelFx).to(prop::alpha, 0.0).to(prop::scale, 1.3).over(PULSE_SECONDS).ease(Ease::Linear).forever();
    // The overlay fades out and back in a second each way, so it comes round every 2 seconds, in
    // step with the pulse.
    tween(_levelOverlay).to(prop::alpha, 0.0).over(OVERLAY_SECONDS).ease(Ease::Linear).yoyo().forever();
}

std::string SmartSelectorScreen::pageName(const BonusPageModel& page) {
    // The no-break space keeps the world's name and its number on one line.
    return Z_("%1\u00A0#%2", BonusBoxModel::worldName(page.world()), page.worldCounter());
}

void SmartSelectorScreen::setTitle(const Ref<BonusPageModel>& page) {
    discard(_title);
    const std::string label = pageName(*page);
    // With an offset of 0 the top would be -5, so 10 is taken; from an offset of 15 on, the box
    // moves with the design: 40 gives 35.
    const Rect box{TITLE_BOX.x, std::max(TITLE_BOX.y + yoffset(), TITLE_LEAST_TOP), TITLE_BOX.width, TITLE_BOX.height};
    // Pages count from 0 but are shown from 1. The capitals are made after the translation, so
    // they cover the translated name too.
    _title = addChild(Text::autoSizeCreate("Londrina_big_white_50", 52, box,
                                           toUpperCase(std::to_string(page->pageIdx() + 1) + ". " + label)));
    _title->setTouchable(false);
}

}
