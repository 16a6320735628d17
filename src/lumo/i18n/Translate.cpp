/*
 * Each call asks the CatalogueReader singleton again; no translation is kept here.
 */
#include "lumo/i18n/Translate.h"

#include "platform/locale/CatalogueReader.h"

namespace quarrow::inline lumo {

std::string _(std::string_view text) {
    return CatalogueReader::instance().translate(text);
}

}
