#pragma once

#include "features/tutorial/TamselTypeConverter.h"

namespace quarrow::inline features {

/// The phone's names for what the lessons point at: the tablet's map menu is the phone's episode selector, whose
/// lives bar answers to the menu's paths, and the grid screen is the phone's own. Layouts that only the tablet draws
/// become the phone's dialogs.
class SmartTypeConverter final : public TamselTypeConverter {
public:
    std::string convertClassName(const std::string& name) const override;
    int convertLayout(int layoutId) const override;
};

}
