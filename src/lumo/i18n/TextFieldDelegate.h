#pragma once

#include "lumo/i18n/Translate.h"
#include "platform/text/TextField.h"

#include <limits>

namespace quarrow::inline lumo {

/// Looks at a field after each fit.
class ITextFieldPropChecker {
public:
    virtual ~ITextFieldPropChecker() = default;
    virtual void check(const TextField& field, int designedSize, std::optional<int> customLimit) = 0;
};

/// Where a single line stays when it shrinks.
enum class VerticalAlign { Top, Center, Bottom, None };

struct FitLimits {
    int maxNumLines = std::numeric_limits<int>::max();
    /// A single line also has to fit the box's height.
    bool verticalFit = false;
    int minSize = 2;
};

/// Runs of characters between blanks, hyphens and line breaks.
int countWords(std::string_view text);

/// Fits one field's text into its box by shrinking the font, always starting from the size that it was designed with.
class TextFieldDelegate : public Object {
public:
    static constexpr double TEXTFIELD_GUTTER = 4;

    /// Empty by default.
    static Ref<ITextFieldPropChecker>& textFieldChecker();

    TextFieldDelegate(const Ref<TextField>& field, std::optional<int> customLimit);

    VerticalAlign verticalAlign = VerticalAlign::Top;

    Ref<TextField> textField() const { return _field; }
    int originalSize() const { return _originalSize; }

    /// Sets the text, or keeps the present one, and fits it. True when it ends smaller than designed.
    bool setText(std::optional<std::string> text = std::nullopt, bool localized = true, const FitLimits& limits = {});
    void translate() { setText(_field->text()); }
    void forceSize(int size);

    template <class... Args>
    void format(std::string_view text, const Args&... args) {
        setText(Z_(text, args...), false);
    }

private:
    void fitLines(const FitLimits& limits);
    void fitOneLine(const FitLimits& limits);
    bool overflowsItsHeight() const;
    bool breaksAWord() const;

    Weak<TextField> _field;
    int _originalSize;
    int _size;
    std::optional<int> _customPropsWarn;
};

}
