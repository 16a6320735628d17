#pragma once

#include "lumo/context/ABTestInfo.h"

namespace quarrow::inline lumo {

/// Gives each A/B test its letter from one digit of the private id, so that an installation keeps its letters.
class MobileABTestDefs final : public Object {
public:
    /// Computes the letters at once when the private id is already known.
    MobileABTestDefs();

    /// Computes the letters afresh; nothing happens without a private id.
    void init();

    /// Empty before the letters are computed, and for an unknown test.
    Ref<ABTestInfo> getABTestInfo(std::string_view name) const { return ABTestInfo::findIn(_tests, name); }
    /// The tests that matter in the current layout.
    std::vector<std::string> allABTestNames() const;

private:
    struct ABTestStruct {
        std::string_view name;
        /// One letter for each value of the digit.
        std::string_view cases;
        /// Which digit decides, counted from the end of the id; none for a test whose letter is fixed.
        std::optional<int> digit = {};
        /// Whether the tablet layout lists the test; the phone layout lists them all.
        bool tablet = true;

        std::string_view letterFor(std::string_view privateId) const;
    };

    std::vector<ABTestStruct> _entries;
    std::vector<Ref<ABTestInfo>> _tests;
};

}
