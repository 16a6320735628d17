/*
 * Runs a feedback popup with five check boxes and a Send button. The boxes are created before the
 * buttons, lined up once the layout is done, and made tappable as whole rows. Touching any of them
 * swaps the greyed Send for the real one. The first hide() reports the marks and ends the rating
 * prompts, whether or not Send was pressed.
 */
#include "features/rating/ClassicFeedbackMessageBox.h"

#include "domain/analytics/LogEvent.h"

#include <algorithm>

namespace quarrow::inline features {
namespace {

/// The title block is laid out as this high, whatever its lines.
constexpr double TITLE_HEIGHT = 110;

}

ClassicFeedbackMessageBox::ClassicFeedbackMessageBox(const Ref<FeedbackContentFormater>& formater,
                                                     const Ref<EventDispatcher>& dispatcher)
    : ClassicInfoMessageBox(formater), _feedback(formater), _dispatcher(dispatcher) {
    addButton(formater->sendCaption(), {formater, &FeedbackContentFormater::send},
              ButtonParams{.size = Mb::S_LARGE, .type = Mb::T_GREEN});
}

void ClassicFeedbackMessageBox::onPreBuildButtons() {
    // This order fixes each option's index, and hide() reports the marks by index, so change both
    // together.
    for (const std::string& caption : {_feedback->easyCaption(), _feedback->hardCaption(), _feedback->bugCaption(),
                                       _feedback->styleCaption(), _feedback->otherCaption()}) {
        const auto option = make<ClassicFeedbackCheckBox>(
            caption, ClassicFeedbackCheckBox::Pressed{this, &ClassicFeedbackMessageBox::onOption});
        _options.push_back(option);
        _topToBottomElements.push_back(option);
    }
}

// Needs the options from onPreBuildButtons, as the minimum of an empty range is undefined. Options
// at x 150 and 120, for example, both end up at 120.
void ClassicFeedbackMessageBox::onBuildMb() {
    ClassicInfoMessageBox::onBuildMb();
    // The layout centres each option by its width, and a long label widens it: the marks line up at the leftmost one.
    const auto leftmost = std::ranges::min(_options, {}, [](const auto& option) { return option->x(); });
    for (const Ref<ClassicFeedbackCheckBox>& option : _options) {
        option->setX(leftmost->x());
    }
    // Once laid out, a greyed copy stands where Send is, until a mark is touched.
    const Ref<DisplayObject> send = _buttonsGroup->childAt(0);
    _disabledSend = make<ClassicMbButton>(Mb::S_LARGE, Mb::T_DISABLED, _feedback->sendCaption());
    _disabledSend->setPosition(send->x(), send->y());
    _buttonsGroup->addChildAt(_disabledSend, 0);
    _send = send;
    send->setVisible(false);
}

void ClassicFeedbackMessageBox::onTopToBottomElementsComplete() {
    for (const Ref<ClassicFeedbackCheckBox>& option : _options) {
        // A tap on the label toggles the mark too.
        _buttonsHelper->registerButton(option, {this, [this, option] {
                                                    option->trigger();
                                                    onOption(option);
                                                }});
    }
}

double ClassicFeedbackMessageBox::getDisplayObjectHeight(const Ref<DisplayObject>& element) const {
    // The first element is the title block. The empty test must come first, since front() needs an
    // element.
    return !_topToBottomElements.empty() && element == _topToBottomElements.front()
               ? TITLE_HEIGHT
               : ClassicInfoMessageBox::getDisplayObjectHeight(element);
}

void ClassicFeedbackMessageBox::onOption(const Ref<ClassicFeedbackCheckBox>& /*option*/) {
    // Null until the popup is built. Later calls find the copy already hidden and do nothing, so
    // clearing a mark does not grey Send again.
    if (_disabledSend && _disabledSend->visible()) {
        _disabledSend->setVisible(false);
        _send->setVisible(true);
    }
}

bool ClassicFeedbackMessageBox::hide() {
    // The flag is set before the event goes out, so a second hide(), even one caused by the event,
    // reports nothing more.
    if (!std::exchange(_reported, true)) {
        // An option that was never created counts as unmarked, which covers a popup hidden before
        // it was built. Marking the second and fifth reports false, true, false, false, true.
        const auto marked = [this](std::size_t index) { return _options.size() > index && _options[index]->checked(); };
        _dispatcher->bubble(LogEvent::LOG_FEEDBACK_APP,
                            FeedbackLogParam{marked(0), marked(1), marked(2), marked(3), marked(4)});
        _feedback->clock->ratingNoMore();
    }
    return ClassicInfoMessageBox::hide();
}

}
