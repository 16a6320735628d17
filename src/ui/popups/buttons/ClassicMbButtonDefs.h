#pragma once

#include "platform/core/Ref.h"

#include <string_view>

namespace quarrow::inline ui {

class IButtonDataProvider;

/// The vocabulary of popup buttons, and their skin provider.
namespace ClassicMbButtonDefs {

// Sizes. A number, such as "225", also names a size: that width, which never grows.
inline constexpr std::string_view S_SMALLEST = "smallest";
inline constexpr std::string_view S_SMALL = "small";
inline constexpr std::string_view S_MEDIUM = "medium";
inline constexpr std::string_view S_LARGE = "large";
inline constexpr std::string_view S_LARGEST = "largest";
inline constexpr std::string_view S_XLARGEST = "xlargest";
inline constexpr std::string_view S_MSG_CENTER = "msg_center";
inline constexpr std::string_view S_MKT_NORMAL = "mkt_normal";
inline constexpr std::string_view S_MKT_LARGEST = "mkt_largest";
inline constexpr std::string_view S_VIDEO_OFFER = "video_offer";
inline constexpr std::string_view S_SAGA = "saga";
inline constexpr std::string_view S_MINI_TAB = "mini_tab";

inline constexpr int BW_SMALLEST = 126;
inline constexpr int BW_SMALL = 166;
inline constexpr int BW_MEDIUM = 206;
inline constexpr int BW_LARGE = 246;
inline constexpr int BW_LARGEST = 286;
inline constexpr int BW_XLARGEST = 345;
inline constexpr int BW_MSG_CENTER = 128;
inline constexpr int BW_MKT_NORMAL = 286;
inline constexpr int BW_MKT_LARGEST = 346;
inline constexpr int BW_VIDEO_OFFER = 206;
inline constexpr int BW_SAGA = 310;
inline constexpr int BW_MINI_TAB = 241;

enum ColorType : int {
    T_DISABLED,
    T_ORANGE,
    T_GREEN,
    T_RED,
    T_BLUE,
    T_MINI,
    T_TAB,
    T_DARKBLUE,
    T_MINI_GREEN,
    T_PURPLE,
    T_MINI_PURPLE,
    T_MINI_DISABLED,
    T_MINI_BLUE,
    T_MINI_TAB,
};

/// What gives way to a label that is too long: the button grows to a wider size, the font shrinks, or both in turn.
enum AutoAdjust { A_NONE, A_BG, A_TEXT, A_BG_AND_TEXT };

inline constexpr int FRAME_UP = 1;
inline constexpr int FRAME_DOWN = 2;
inline constexpr int FRAME_OVER = 3;

inline constexpr int TF_H_MARGIN = 19;
inline constexpr int TF_V_MARGIN = 20;
inline constexpr int TF_V_MARGIN_MSG_CENTER = 16;
inline constexpr int TF_V_MARGIN_INVITE = 15;
inline constexpr int BUTTON_H_SPACING = 20;

/// An unknown name is as wide as the medium size.
int sizeStrToInt(std::string_view size);
/// The size to try next for a label that does not fit; the same when there is none.
std::string_view getUpperSize(std::string_view size);
/// The top margin of the label.
int typeToVerticalOffset(int type);

void setDataProvider(const Ref<IButtonDataProvider>& provider);
/// Throws until one has been set.
IButtonDataProvider& dataProvider();

}

/// For short: `Mb::S_LARGE`, `Mb::T_GREEN`.
namespace Mb = ClassicMbButtonDefs;

}
