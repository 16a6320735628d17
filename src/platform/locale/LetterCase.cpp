/*
 * Passes UTF-8 through ICU's UTF-16 strings and back; the root locale keeps language rules, such
 * as the Turkish dotted i, out of the result.
 */
#include "platform/locale/LetterCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace quarrow::inline platform {

std::string toUpperCase(std::string_view text) {
    std::string result;
    return icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(result);
}

std::string toLowerCase(std::string_view text) {
    std::string result;
    return icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(result);
}

}
