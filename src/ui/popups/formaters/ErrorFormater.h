#pragma once

#include "lumo/errors/BaseError.h"
#include "ui/popups/formaters/BaseContentFormater.h"

namespace quarrow::inline ui {

/// The texts of the error popup: the error's own where it has them, else the error manager's.
class ErrorFormater final : public BaseContentFormater {
public:
    ErrorFormater() : BaseContentFormater({.useCloseButton = false}) {}

    std::string title() const override;
    std::string description() const override;
    Ref<DisplayObject> picture() override;
    std::string buttonCaption() const;

    std::optional<BaseError> error;
};

}
