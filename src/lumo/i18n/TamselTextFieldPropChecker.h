#pragma once

#include "lumo/i18n/TextFieldDelegate.h"

namespace quarrow::inline lumo {

/// The names of the classic layer's fonts.
namespace TextRules {

inline constexpr const char* BDCS_DEF = "BD Cartoon Shout";
inline constexpr const char* TMS_DEF = "Trebuchet MS";
inline constexpr const char* TMS_DEF_BOLD = "Trebuchet MS Bold";
inline constexpr const char* LONDRINA_DEF = "Londrina Solid";

/// How far a size of the cartoon bitmap font may shrink; 0 for a size without a rule.
double gpuSizeToRatio(int size);

}

/// Warns of a text that had to shrink further than its font and designed size allow.
class TamselTextFieldPropChecker : public Object, public ITextFieldPropChecker {
public:
    /// In strict mode a font or a size without a rule always warns.
    explicit TamselTextFieldPropChecker(bool strictMode = false) : _strictMode(strictMode) {}

    void check(const TextField& field, int designedSize, std::optional<int> customLimit) override;

private:
    bool _strictMode;
};

}
