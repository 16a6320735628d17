#pragma once

#include "features/devtools/KeyLogger.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/events/EventDispatcher.h"

#include <functional>

namespace quarrow::inline features {

/// A developer element, run by its code or from the console. It sends "change" after each run, and refuses another
/// run for half a second.
class CheatElement : public EventDispatcher {
public:
    static constexpr EventType<> CHANGE{"change"};
    static constexpr double CALL_DELAY = 500;

    enum class Kind { Action, Switch, Spinner };

    const std::string& code() const { return _code; }
    /// The description, a line break and the code in upper case.
    const std::string& description() const { return _description; }
    virtual Kind kind() const = 0;
    /// True while a switch is on.
    virtual bool onCheck() const { return false; }

    void registerKeyLogger(KeyLogger& keys);
    void unregisterKeyLogger(KeyLogger& keys);
    bool isRegisteredWith(const KeyLogger& keys) const;
    void cheatWithCoolDown();

protected:
    CheatElement(std::string code, const std::string& description);

    /// What a run does, without its cool-down and without "change".
    virtual void run() = 0;

private:
    std::string _code;
    std::string _description;
    Ref<OneShotTimer> _coolDown;
    Callback<> _runner;
};

/// Does something at once.
class CheatAction final : public CheatElement {
public:
    CheatAction(std::string code, const std::string& description, std::function<void()> action)
        : CheatElement(std::move(code), description), _action(std::move(action)) {}

    Kind kind() const override { return Kind::Action; }

private:
    void run() override { _action(); }

    std::function<void()> _action;
};

/// Turns a developer flag on and off.
class CheatSwitch : public CheatElement {
public:
    CheatSwitch(std::string code, const std::string& description, std::function<void()> activate,
                std::function<void()> desactivate)
        : CheatElement(std::move(code), description),
          _activate(std::move(activate)),
          _desactivate(std::move(desactivate)) {}

    Kind kind() const override { return Kind::Switch; }
    bool onCheck() const override { return _activated; }

protected:
    void run() override;

private:
    std::function<void()> _activate;
    std::function<void()> _desactivate;
    bool _activated = false;
};

/// A switch whose state is kept in the local store "cheat" under its code.
class CheatPersistantSwitch final : public CheatSwitch {
public:
    using CheatSwitch::CheatSwitch;

private:
    /// Turns itself on when it was on in an earlier run.
    void construct() override;
    void run() override;
};

/// A number chosen in the console; running its code does nothing.
class CheatSpinner : public CheatElement {
public:
    struct Range {
        double minimum = 0;
        double maximum = 100;
        double step = 1;
    };

    CheatSpinner(std::string code, const std::string& description, double value, Range range,
                 std::function<void(double)> onChange)
        : CheatElement(std::move(code), description), _value(value), _range(range), _onChange(std::move(onChange)) {}

    Kind kind() const override { return Kind::Spinner; }
    double value() const { return _value; }
    const Range& range() const { return _range; }
    /// From the console's widget.
    virtual void change(double value);

protected:
    void run() override {}

    double _value;
    Range _range;
    std::function<void(double)> _onChange;
};

/// A spinner whose value is kept in the local store "cheat" under its code.
class CheatPersistantSpinner final : public CheatSpinner {
public:
    using CheatSpinner::CheatSpinner;

    void change(double value) override;

private:
    void construct() override;
};

}
