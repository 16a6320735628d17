/*
 * Shows the time left until a date on a plate made of three pieces. The constructor lays out the
 * plate; the first arrival on stage fills in the text at once and starts a timer, which dispose()
 * stops. Each refresh subtracts the current time from the end date afresh, so late ticks do not
 * add up to an error.
 */
#include "ui/widgets/CountDownView.h"

#include "lumo/i18n/DateHelpers.h"
#include "lumo/time/IntervalTimer.h"
#include "lumo/time/Time.h"
#include "platform/display/DisplayEvent.h"

#include <fmt/format.h>

namespace quarrow::inline ui {
namespace {

constexpr double PLATE_WIDTH = 278;
constexpr double TEXT_RAISE = 3;
constexpr double REFRESH_MS = 1000;
constexpr int NUMBER_SIZE = 20;
constexpr int TOO_LATE_SIZE = 16;
constexpr const char* END_TAG = "</FONT>";

std::string startTag(int size) {
    return fmt::format(
        R"(<FONT FACE="BD Cartoon Shout Mod2c Regular" SIZE="{}" COLOR="#E8322B" LETTERSPACING="0" KERNING="1">)",
        size);
}

std::string markupFor(double secondsLeft) {
    // Zero still counts as time left: 0.4 is cut to 0 and formatted, while -0.1 is already too
    // late.
    if (secondsLeft < 0) {
        return startTag(TOO_LATE_SIZE) + "Too late..." + END_TAG;
    }
    return DateHelpers::timestampToString(
        static_cast<std::int64_t>(secondsLeft),
        {.divideBy = 1, .useAlphaDelimiters = true, .startHTMLTag = startTag(NUMBER_SIZE), .endHTMLTag = END_TAG});
}

}

CountDownView::CountDownView(double endDateTs, const Ref<TextField>& tf, const Ref<DisplayObject>& bgLeft,
                             const Ref<DisplayObject>& bgMid, const Ref<DisplayObject>& bgRight)
    : _endDateTs(endDateTs), _tf(tf), _bgMid(bgMid) {
    for (const Ref<DisplayObject>& piece : Children{bgLeft, bgMid, bgRight, tf}) {
        addChild(piece);
    }
    tf->setWidth(PLATE_WIDTH);
    // The middle takes what the caps leave. With caps 20 wide, it gets 278 - 40 = 238 and starts
    // at 20, and the right cap starts at 258.
    bgMid->setWidth(PLATE_WIDTH - bgLeft->width() - bgRight->width());
    bgMid->setX(bgLeft->width());
    bgRight->setX(bgMid->x() + bgMid->width());
}

void CountDownView::construct() {
    Sprite::construct();
    once(DisplayEvent::ADDED_TO_STAGE, this, [this] {
        refresh();
        _interval = IntervalTimer::every(REFRESH_MS, {this, &CountDownView::refresh});
    });
}

void CountDownView::dispose() {
    disposeAndReset(_interval);
    removeChildren();
    Sprite::dispose();
}

void CountDownView::refresh() {
    _tf->setHtmlText(markupFor(_endDateTs - Time::universal()));
    // Placed after the text is set, because the two kinds of markup differ in size. A plate 40
    // high and text 20 high give (40 - 20) / 2 - 3 = 7.
    _tf->setY((_bgMid->height() - _tf->textHeight()) / 2 - TEXT_RAISE);
}

}
