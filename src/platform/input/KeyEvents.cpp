/*
 * Derives a key from a character, taking letters by their capital: 'q' gives code 81, that of 'Q',
 * and keeps 'q' as the character. Characters not covered give Key::Unknown.
 */
#include "platform/input/KeyEvents.h"

namespace quarrow::inline platform {

KeyData KeyData::typing(char32_t character) {
    const char32_t upper = character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
    const bool isOwnCode = (upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9') || upper == ' ' ||
                           upper == '\b' || upper == '\t' || upper == '\r';
    return {isOwnCode ? static_cast<Key>(upper) : upper == '=' ? Key::Equals : Key::Unknown, character};
}

}
