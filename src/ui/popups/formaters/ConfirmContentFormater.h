#pragma once

#include "lumo/i18n/Translate.h"
#include "ui/popups/formaters/BaseContentFormater.h"

namespace quarrow::inline ui {

/// A question, or a notice, as the only text and without a close button. Empty arguments stand for the usual words.
class ConfirmContentFormater : public BaseContentFormater {
public:
    explicit ConfirmContentFormater(const std::string& question = "", const std::string& yesCaption = "",
                                    const std::string& noCaption = "")
        : BaseContentFormater(
              {.description = question.empty() ? _("Are you sure?") : question, .useCloseButton = false}),
          _yesCaption(yesCaption.empty() ? _("Yes") : yesCaption),
          _noCaption(noCaption.empty() ? _("No") : noCaption) {}

    const std::string& yesCaption() const { return _yesCaption; }
    const std::string& noCaption() const { return _noCaption; }

private:
    std::string _yesCaption;
    std::string _noCaption;
};

}
