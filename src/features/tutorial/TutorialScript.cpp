/*
 * Builds tutorial scripts and finds the mistake that a cell amounts to. Steps and mistake cases
 * sit behind shared pointers, so a clone works on the same lists as its source while keeping its
 * own label and options. Both public lookups go through firstMistake, which tries the cases in
 * list order.
 */
#include "features/tutorial/TutorialScript.h"

#include "features/tutorial/TutorialStep.h"

namespace quarrow::inline features {

TutorialScript::TutorialScript(std::optional<std::string> label, Steps steps, Options options)
    : _label(std::move(label)),
      _steps(std::make_shared<Steps>(std::move(steps))),
      _mistakeCases(std::make_shared<std::optional<MistakeCases>>(std::move(options.mistakeCases))),
      _options(std::move(options)) {
    // Moving the cases out leaves the optional engaged around a moved-from vector. The reset drops
    // that remnant, leaving _mistakeCases as the one place to read them.
    _options.mistakeCases.reset();
}

Ref<TutorialScript> TutorialScript::ofStep(Ref<TutorialStep> step, std::optional<std::string> label, Options options) {
    return make<TutorialScript>(std::move(label), Steps{std::move(step)}, std::move(options));
}

std::optional<Mistake> TutorialScript::getMistake(int x, int y, const DataSession& session) const {
    return firstMistake(x, y, session, false);
}

std::optional<Mistake> TutorialScript::getContextualMistake(int x, int y, const DataSession& session) const {
    return firstMistake(x, y, session, true);
}

std::optional<Mistake> TutorialScript::firstMistake(int x, int y, const DataSession& session,
                                                    bool contextualOnly) const {
    const std::optional<MistakeCases>& cases = *_mistakeCases;
    if (!cases) {
        return std::nullopt;
    }
    for (const Ref<IMistakeCase>& mistakeCase : *cases) {
        if (contextualOnly && !mistakeCase->isContextual()) {
            continue;
        }
        if (std::optional<Mistake> mistake = mistakeCase->test(x, y, session)) {
            return mistake;
        }
    }
    return std::nullopt;
}

Ref<TutorialScript> TutorialScript::cloneAs(std::string label) const {
    // The clone starts with an empty list that is then replaced by the shared one, so a step added
    // through either script shows up in both.
    Ref<TutorialScript> clone = make<TutorialScript>(
        std::move(label), Steps{},
        Options{.skipable = _options.skipable, .showTools = _options.showTools, .mistakes = _options.mistakes});
    clone->_steps = _steps;
    clone->_mistakeCases = _mistakeCases;
    return clone;
}

}
