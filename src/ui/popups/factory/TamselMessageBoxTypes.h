#pragma once

#include "lumo/messagebox/IMessageBoxFactory.h"

namespace quarrow::inline ui {

/// The ids by which popups are asked of the factory.
namespace TamselMessageBoxTypes {

inline constexpr std::string_view TYPE_THROBBER = "tthrobber";
inline constexpr std::string_view TYPE_BANK = "tbank";
inline constexpr std::string_view TYPE_PURCHASE_FAILED = "tpfailed";
inline constexpr std::string_view TYPE_PURCHASE_SUCCESS = "tpsuccess";

// The factory builds none of these.
inline constexpr std::string_view TYPE_HEALTHKIT = "thealthkit";
inline constexpr std::string_view TYPE_CONFIRM = "tconfirm";
inline constexpr std::string_view TYPE_COMMENT = "tcomment";
inline constexpr std::string_view TYPE_RATING = "trating";
inline constexpr std::string_view TYPE_FEEDBACK = "tfeedback";
inline constexpr std::string_view TYPE_BUY_BOOSTER = "tbbooster";
inline constexpr std::string_view TYPE_UNLOCK_BOOSTER = "tubooster";
inline constexpr std::string_view TYPE_END_GAME = "tendgame";
inline constexpr std::string_view TYPE_CONTINUE = "tcontinue";
inline constexpr std::string_view TYPE_PP_TUTO = "pptuto";

}

/// Asks the factory for a popup, when it is sent on the context's dispatcher or bubbles up to it.
struct DisplayMessageBoxEvent {
    static constexpr EventType<DisplayMessageBoxEvent> EVENT_DISPLAY_MESSAGEBOX{"evDisplayMb"};

    std::string_view mbType;
    Ref<Object> formater = nullptr;
    MessageBoxCleanup cleanupFunc = {};
};

}
