#include "lumo/loader/Classes.h"

#include "platform/core/Runtime.h"

namespace quarrow::inline lumo {

const std::string& Classes::locale() {
    return Runtime::get<Classes>()._locale;
}

void Classes::setLocale(std::string code) {
    Runtime::get<Classes>()._locale = std::move(code);
}

}
