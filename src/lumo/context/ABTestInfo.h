#pragma once

#include "platform/core/Object.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quarrow::inline lumo {

/// Factors on the phone layout's traps and pick-ups.
struct PocketTuningParams {
    double trapValue = 1;
    double dooberValue = 1;
    double dooberDensity = 1;
};

struct ReengageNotifParams {
    bool enabled = false;
    bool daily = false;
    bool oneHourAdvance = false;
};

struct PocketLevelTuningParams {
    std::string grids;
    std::string initDp;
};

struct NonSolvableParams {
    bool enabled = false;
    bool makeHypotheses = false;
};

/// The ids of grids to play in place of others.
using GridReplacements = std::map<int, int>;

/// What a letter of a test stands for.
using ABValue = std::variant<std::monostate, bool, int, std::vector<int>, GridReplacements, PocketTuningParams,
                             ReengageNotifParams, PocketLevelTuningParams, NonSolvableParams>;

/// The letter that the player has in one A/B test.
class ABTestInfo final : public Object {
public:
    using Letters = std::map<std::string, ABValue, std::less<>>;
    /// By test id.
    using Parameters = std::map<std::string, Letters, std::less<>>;

    static constexpr std::string_view A = "a", B = "b", C = "c", D = "d", E = "e";
    static constexpr std::string_view F = "f", G = "g", H = "h", I = "i", J = "j";
    static constexpr std::string_view DEFAULT = A;

    static void setParameters(Parameters parameters);
    static std::vector<std::string> allParameterKeys();
    /// The first test of that name, or empty.
    static Ref<ABTestInfo> findIn(const std::vector<Ref<ABTestInfo>>& tests, std::string_view name);

    /// Anything but one lower-case letter raises a warning and gives the default.
    ABTestInfo(std::string_view name, std::string_view letter);

    const std::string& name() const { return _name; }
    const std::string& condition() const { return _condition; }
    const std::optional<std::string>& originalCondition() const { return _originalCondition; }
    bool hasCondition(std::string_view letter) const { return letters().contains(letter); }
    void overrideCondition(std::string_view letter);
    void resetOverrides() { _condition = _originalCondition.value_or(""); }

    /// Holds nothing for a letter that the test does not have; throws for a test without parameters.
    ABValue value() const { return overrideValue(_condition); }
    /// The value of another letter than the player's.
    ABValue overrideValue(std::string_view letter) const;

    int intValue() const;
    double floatValue() const;
    bool boolValue() const;

    /// The value, when it is a Params.
    template <class Params>
    std::optional<Params> valueAs() const {
        const ABValue held = value();
        return std::holds_alternative<Params>(held) ? std::optional(std::get<Params>(held)) : std::nullopt;
    }

private:
    const Letters& letters() const;

    std::string _name;
    std::string _condition{DEFAULT};
    std::optional<std::string> _originalCondition;
};

}
