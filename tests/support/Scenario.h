#pragma once

#include "drive/Driver.h"

#include <gmock/gmock.h>

namespace quarrow::inline tests {

/// Plays the whole game through the Driver. The test fails on a warning or an error that it does not claim by taking
/// the journal.
class Scenario : public testing::Test {
protected:
    explicit Scenario(DriverOptions options = Driver::defaults()) { _driver.emplace(std::move(options)); }
    ~Scenario() override { expectQuietJournal(); }

    Driver& game() { return *_driver; }

    /// Starts over, on an empty data folder unless the options name one.
    void useOptions(DriverOptions options) {
        expectQuietJournal();
        _driver.emplace(std::move(options));
    }

private:
    void expectQuietJournal() {
        EXPECT_THAT(game().journal().errors, testing::IsEmpty());
        EXPECT_THAT(game().journal().warnings, testing::IsEmpty());
    }

    std::optional<Driver> _driver;
};

}
