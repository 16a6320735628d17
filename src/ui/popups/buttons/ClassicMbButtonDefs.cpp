/*
 * Answers how wide a named button size is, which size follows it and how far down the label sits,
 * and keeps the current skin provider. Width and growth both come from one table lookup, with a
 * fallback for names outside the table.
 */
#include "ui/popups/buttons/ClassicMbButtonDefs.h"

#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "ui/popups/buttons/IButtonDataProvider.h"

#include <algorithm>
#include <array>

namespace quarrow::inline ui::ClassicMbButtonDefs {
namespace {

constexpr int TF_V_MARGIN_MINI_TAB = 4;

// Without a next the size names itself, which ends the growth: "small" leads by "medium" and
// "large" to "largest", that is 166, 206, 246, 286.
struct NamedSize {
    std::string_view name;
    int width;
    std::string_view next = name;
};

constexpr std::array<NamedSize, 12> SIZES{{
    {S_SMALLEST, BW_SMALLEST, S_SMALL},
    {S_SMALL, BW_SMALL, S_MEDIUM},
    {S_MEDIUM, BW_MEDIUM, S_LARGE},
    {S_LARGE, BW_LARGE, S_LARGEST},
    {S_LARGEST, BW_LARGEST},
    {S_XLARGEST, BW_XLARGEST},
    {S_MSG_CENTER, BW_MSG_CENTER},
    {S_MKT_NORMAL, BW_MKT_NORMAL, S_MKT_LARGEST},
    {S_MKT_LARGEST, BW_MKT_LARGEST},
    {S_VIDEO_OFFER, BW_VIDEO_OFFER},
    {S_SAGA, BW_SAGA},
    {S_MINI_TAB, BW_MINI_TAB},
}};

NamedSize sizeNamed(std::string_view name) {
    const auto found = std::ranges::find(SIZES, name, &NamedSize::name);
    // "225" becomes a size 225 wide, and a name that is neither listed nor a number one of 206.
    // The result only views the name, so the caller's text must outlive it.
    return found != SIZES.end() ? *found : NamedSize{name, toInt32(parseNumber(name).value_or(BW_MEDIUM))};
}

struct ActiveProvider {
    Ref<IButtonDataProvider> provider;
};

}

int sizeStrToInt(std::string_view size) {
    return sizeNamed(size).width;
}

std::string_view getUpperSize(std::string_view size) {
    return sizeNamed(size).next;
}

int typeToVerticalOffset(int type) {
    switch (type) {
    case T_MINI:
    case T_MINI_GREEN:
    case T_MINI_PURPLE:
    case T_MINI_DISABLED:
    case T_MINI_BLUE:
        return TF_V_MARGIN_MSG_CENTER;
    case T_TAB:
        return TF_V_MARGIN_INVITE;
    case T_MINI_TAB:
        return TF_V_MARGIN_MINI_TAB;
    default:
        return TF_V_MARGIN;
    }
}

void setDataProvider(const Ref<IButtonDataProvider>& provider) {
    Runtime::get<ActiveProvider>().provider = provider;
}

IButtonDataProvider& dataProvider() {
    return *Runtime::get<ActiveProvider>().provider;
}

}
