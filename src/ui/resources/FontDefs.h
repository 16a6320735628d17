#pragma once

#include <string>
#include <string_view>

/// The base names of the bitmap fonts that screens ask for.
namespace quarrow::inline ui::FontDefs {

inline constexpr const char* BDCS_WLB_LOW = "bdcs_wlb_low";
inline constexpr const char* BDCS_WLB = "bdcs_wlb";
inline constexpr const char* BDCS_WKS = "bdcs_wks";
inline constexpr const char* BDCS_WK = "bdcs_wk";
inline constexpr const char* BDCS_ORANGE = "bdcs_orange";
inline constexpr const char* TMS_20_B_BROWN = "tms_20_b_brown";
inline constexpr const char* LONDRINA_SOLID = "londrina_big_white";
inline constexpr const char* LONDRINA_SOLID_BLACK = "londrina_normal";
inline constexpr const char* TMS_WHITE = "tms_normal_big_white";
inline constexpr const char* TMS_WHITE_BOLD = "tms_bold_big_white";
inline constexpr const char* TMS_BLACK = "tms_normal_big_black";

/// The name under which this edition has the font: some have a "lite_" variant on mobile.
std::string toFontName(std::string_view baseName);

}
