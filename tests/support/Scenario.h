#pragma once

#include "drive/Driver.h"
#include "drive/Look.h"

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

    /// Launches, and waits until the start screen's intro is over.
    void launchToStartScreen() {
        game().launch();
        ASSERT_TRUE(
            game().advanceUntil([] { return Look::take().screens == std::vector<std::string>{"StartScreen"}; }));
        game().advance(START_INTRO_MS);
    }

    /// Taps where that text shows, and lets what follows settle.
    void tapText(std::string_view text) {
        const Look look = Look::take();
        const auto found = std::ranges::find(look.texts, text, &Look::Element::text);
        ASSERT_NE(found, look.texts.end()) << "Nothing reads " << text;
        game().tap(found->bounds.center());
        game().advance(SETTLE_MS);
    }

    /// Taps the button with that name or text, and lets what follows settle.
    void tapButton(std::string_view nameOrText) {
        const auto button = Look::take().button(nameOrText);
        ASSERT_TRUE(button) << "There is no button " << nameOrText;
        game().tap(button->bounds.center());
        game().advance(SETTLE_MS);
    }

private:
    static constexpr double START_INTRO_MS = 3000;
    static constexpr double SETTLE_MS = 2000;

    void expectQuietJournal() {
        EXPECT_THAT(game().journal().errors, testing::IsEmpty());
        EXPECT_THAT(game().journal().warnings, testing::IsEmpty());
    }

    std::optional<Driver> _driver;
};

}
