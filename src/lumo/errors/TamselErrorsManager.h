#pragma once

#include "lumo/errors/ErrorsManager.h"

namespace quarrow::inline lumo {

/// Covers the game with a diagnostic text, for developers.
class IErrorPanel {
public:
    virtual ~IErrorPanel() = default;

    /// In place of any text already shown.
    virtual void show(const std::string& text) = 0;
    virtual void hide() = 0;
};

/// The game's error manager: time-outs go to the network registry, and the way out of a blocking error is to quit.
class TamselErrorsManager final : public ErrorsManager {
public:
    static TamselErrorsManager& instance();

    explicit TamselErrorsManager(const Ref<IErrorPanel>& panel = nullptr) : _panel(panel) {}

    void handleError(const BaseError& error, ErrorHandling handling = {}) override;
    /// Ends the application without saving.
    void errorHandler() override;
    const char* defaultDescription() const override;
    const char* defaultCaption() const override;

    /// Shows the diagnostic panel, if the configuration asks for it.
    void displayError(const std::string& text);
    void hideError();

private:
    void catchErrror(UncaughtError& uncaught) override;

    Ref<IErrorPanel> _panel;
    bool _showingPanel = false;
};

}
