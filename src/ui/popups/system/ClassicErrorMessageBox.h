#pragma once

#include "lumo/errors/ErrorsManager.h"
#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/formaters/ErrorFormater.h"

namespace quarrow::inline ui {

/// Shows one error, above every popup that comes after it. With a Quit or a Fix button it cannot be closed.
class ClassicErrorMessageBox final : public ClassicInfoMessageBox, public IErrorDisplayer {
public:
    ClassicErrorMessageBox();

    void DisplayError(const BaseError& error) override;

    bool isUrgent() const override { return true; }
    bool hide() override;

private:
    void construct() override;
    void onBuildMb() override;
    void formatDescription(const std::string& text, const Ref<TextField>& field, double referenceWidth) override;

    void addButtons(const BaseError& error);
    void addWayOut(const std::string& caption, const Callback<>& action);
    void startWatching();
    void stayOnTop(Event& added);

    Ref<ErrorFormater> _errorFormater;
};

/// The error manager's view: a new popup for each error.
class ErrorDisplayerProxy final : public Object, public IErrorDisplayer {
public:
    void DisplayError(const BaseError& error) override { make<ClassicErrorMessageBox>()->DisplayError(error); }
};

}
