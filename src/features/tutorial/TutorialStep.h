#pragma once

#include "lumo/i18n/Zprintf.h"
#include "platform/core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace quarrow::inline features {

class TutorialCondition;

struct TutorialStepOptions {
    /// The step opens on an opaque shade.
    bool fadeToBlack = false;
    bool skipable = false;
    std::string skipButtonType = "lbl";
    /// The step shows without the overlay's transitions; on a script's last step, so does the next queued script.
    bool instant = false;
};

/// One step of a tutorial script: the heroine's line, what the step waits on, and how the overlay presents it. The
/// content builds each step once; a script that plays again plays the same objects.
class TutorialStep : public Object {
public:
    /// The skip control that the overlay offers while the running script may be skipped.
    static constexpr std::string_view SKIP_LABEL = "lbl";
    static constexpr std::string_view SKIP_PICTO = "pic";
    static constexpr std::string_view SKIP_PICTO_BIG = "pic_big";

    using Options = TutorialStepOptions;

    /// The message is an English text that doubles as its translation id; it may be empty.
    TutorialStep(std::optional<std::string> label, std::string message, Ref<TutorialCondition> condition = nullptr,
                 Options options = {});

    /// The translation of the message, formatted with the parameters when any were given; read anew each time.
    std::string message() const;
    const std::string& messageId() const { return _message; }
    void updateMessage(std::string message) { _message = std::move(message); }
    /// Replaces the parameters. An empty list still sends the translation through the formatter.
    void updateMessageParam(std::vector<FormatValue> parameters) { _parameters = std::move(parameters); }

    const std::optional<std::string>& label() const { return _label; }
    const Ref<TutorialCondition>& condition() const { return _condition; }
    /// Milliseconds; only key frames have one.
    unsigned delay() const { return _delay; }
    bool free() const { return _free; }
    /// Changes the step for every later run of its script.
    void setFree(bool free) { _free = free; }
    bool fadeToBlack() const { return _options.fadeToBlack; }
    bool skipable() const { return _options.skipable; }
    const std::string& skipButtonType() const { return _options.skipButtonType; }
    bool instantDisplayAndRemove() const { return _options.instant; }

protected:
    std::optional<std::string> _label;
    std::string _message;
    std::optional<std::vector<FormatValue>> _parameters;
    Ref<TutorialCondition> _condition;
    unsigned _delay = 0;
    bool _free = false;
    Options _options;
};

struct KeyFrameOptions {
    bool fadeToBlack = false;
    /// Holds only when the delay is above 0.
    bool skipable = true;
    bool instant = false;
};

/// A timed step without label: the engine passes it by itself after its delay, unless its condition ends it first.
class TutorialKeyFrame : public TutorialStep {
public:
    using Options = KeyFrameOptions;

    TutorialKeyFrame(std::string message, unsigned delayMs, Ref<TutorialCondition> condition = nullptr,
                     Options options = {});
};

/// A step during which the player may act anywhere: every click and pause is allowed and no shade darkens the screen.
class TutorialFreeStep : public TutorialStep {
public:
    TutorialFreeStep(std::optional<std::string> label, std::string message, Ref<TutorialCondition> condition = nullptr,
                     bool skipable = false);
};

}
