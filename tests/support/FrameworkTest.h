#pragma once

#include "lumo/errors/ErrorsManager.h"
#include "support/RuntimeTest.h"

namespace quarrow::inline tests {

/// A RuntimeTest in which the framework is up as the main object leaves it: the mobile configuration, ids, A/B tests,
/// error manager, product words, sound manager, clock and local settings. Nothing is on display.
class FrameworkTest : public RuntimeTest {
protected:
    FrameworkTest() { startFramework(); }

    /// As RuntimeTest::restart, with the framework brought up again.
    void restart(std::int64_t secondsLater = 0);

    /// The errors for which the blocking popup was asked.
    const std::vector<BaseError>& shownErrors() const { return _errorView->shown; }

private:
    struct ErrorView final : Object, IErrorDisplayer {
        void DisplayError(const BaseError& error) override { shown.push_back(error); }

        std::vector<BaseError> shown;
    };

    void startFramework();

    Weak<ErrorView> _errorView;
};

}
