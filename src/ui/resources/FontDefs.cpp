/*
 * On mobile, puts "lite_" before four of the base names, so "bdcs_wks" becomes "lite_bdcs_wks";
 * other names stay unchanged.
 */
#include "ui/resources/FontDefs.h"

#include "lumo/context/TamselConfig.h"

namespace quarrow::inline ui::FontDefs {

std::string toFontName(std::string_view baseName) {
    const bool hasLiteVariant =
        baseName == BDCS_WLB_LOW || baseName == BDCS_WLB || baseName == BDCS_WKS || baseName == TMS_20_B_BROWN;
    return (hasLiteVariant && TamselConfig::instance().isMobile() ? "lite_" : "") + std::string(baseName);
}

}
