#include "lumo/i18n/Translate.h"

namespace quarrow::inline lumo {

std::string _(std::string_view text) {
    return std::string(text); // TODO: CatalogueReader
}

}
