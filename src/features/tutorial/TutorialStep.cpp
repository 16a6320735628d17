/*
 * Sets up plain, timed and free tutorial steps and produces their text. The two derived kinds only
 * preset values that the base class holds, so code that works with a step reads the same accessors
 * for all of them.
 */
#include "features/tutorial/TutorialStep.h"

#include "features/tutorial/condition/TutorialCondition.h"
#include "lumo/i18n/Translate.h"

namespace quarrow::inline features {

TutorialStep::TutorialStep(std::optional<std::string> label, std::string message, Ref<TutorialCondition> condition,
                           Options options)
    : _label(std::move(label)),
      _message(std::move(message)),
      _condition(std::move(condition)),
      _options(std::move(options)) {}

std::string TutorialStep::message() const {
    std::string translated = _(_message);
    return _parameters ? zprintf(translated, *_parameters) : translated;
}

// With default options a delay of 1500 gives a skippable frame, while a delay of 0 gives one that
// is not.
TutorialKeyFrame::TutorialKeyFrame(std::string message, unsigned delayMs, Ref<TutorialCondition> condition,
                                   Options options)
    : TutorialStep(std::nullopt, std::move(message), std::move(condition),
                   {.fadeToBlack = options.fadeToBlack,
                    .skipable = options.skipable && delayMs > 0,
                    .instant = options.instant}) {
    _delay = delayMs;
}

TutorialFreeStep::TutorialFreeStep(std::optional<std::string> label, std::string message,
                                   Ref<TutorialCondition> condition, bool skipable)
    : TutorialStep(std::move(label), std::move(message), std::move(condition), {.skipable = skipable}) {
    // The base constructor takes no free flag, so it is set here, after the base is built.
    _free = true;
}

}
