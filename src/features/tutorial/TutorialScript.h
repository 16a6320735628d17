#pragma once

#include "features/tutorial/Mistake.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarrow::inline features {

class TutorialStep;

struct TutorialScriptOptions {
    bool skipable = false;
    /// Carried with the script; the engine answers its own queries.
    bool showTools = false;
    bool mistakes = false;
    std::optional<std::vector<Ref<IMistakeCase>>> mistakeCases;
    /// The script survives the removal of the map, bonus page or episode-selector screen it started on.
    bool multiScreen = false;
};

/// A labelled, ordered list of tutorial steps. Its label is its key in the engine's registry and the context under
/// which its steps are logged. The list is the script's own: the engine appends to it and splices into it.
class TutorialScript : public Object {
public:
    using Steps = std::vector<Ref<TutorialStep>>;
    using MistakeCases = std::vector<Ref<IMistakeCase>>;

    using Options = TutorialScriptOptions;

    explicit TutorialScript(std::optional<std::string> label = std::nullopt, Steps steps = {}, Options options = {});
    /// A script of one step.
    static Ref<TutorialScript> ofStep(Ref<TutorialStep> step, std::optional<std::string> label = std::nullopt,
                                      Options options = {});

    const std::optional<std::string>& label() const { return _label; }
    Steps& steps() { return *_steps; }
    const Steps& steps() const { return *_steps; }
    bool skipable() const { return _options.skipable; }
    bool showTools() const { return _options.showTools; }
    bool mistakes() const { return _options.mistakes; }
    bool multiScreen() const { return _options.multiScreen; }
    const std::optional<MistakeCases>& mistakeCases() const { return *_mistakeCases; }

    /// The mistake of the first case that yields one for the cell.
    std::optional<Mistake> getMistake(int x, int y, const DataSession& session) const;
    /// The same over the cases that list their cells.
    std::optional<Mistake> getContextualMistake(int x, int y, const DataSession& session) const;

    /// A script under another label that shares this one's steps and mistake cases; it is not multi-screen.
    Ref<TutorialScript> cloneAs(std::string label) const;

private:
    std::optional<Mistake> firstMistake(int x, int y, const DataSession& session, bool contextualOnly) const;

    std::optional<std::string> _label;
    std::shared_ptr<Steps> _steps;
    std::shared_ptr<std::optional<MistakeCases>> _mistakeCases;
    Options _options;
};

}
