#pragma once

#include "platform/events/Event.h"

#include <optional>
#include <string>

namespace quarrow::inline platform {
class DisplayObject;
}

namespace quarrow::inline lumo {

/// With RESET_GAME: only go back to the main menu. Without it, the event wipes the player's progress.
struct BackToMainMenu {};

}

/// Start-up, commands and the application as a whole. Unless a constant says otherwise, a game event travels on the
/// injection context's dispatcher.
namespace quarrow::GameEvent {

inline constexpr EventType<> START{"start"};
inline constexpr EventType<> CMD_GENERATE_BONUS_CONTENT{"generate_bcontent"};
inline constexpr EventType<> ADMIN_CONSOLE{"admin_console"};
inline constexpr EventType<> OG_CONSOLE{"og_console"};
/// On the GPU root, with the two-letter code of the new language.
inline constexpr EventType<std::string> REFRESH_VIEW{"refresh_view"};
/// On the GPU root.
inline constexpr EventType<std::optional<BackToMainMenu>> RESET_GAME{"reset_game"};
inline constexpr EventType<> LOCALE_CHANGED{"locale_changed"};
inline constexpr EventType<> CMD_OPEN_BANK{"open_bank"};
/// On the cache serializer.
inline constexpr EventType<> SYNC_PROGRESS{"sync_progress"};
inline constexpr EventType<> GAME_LOADED_EVENT{"game_loaded_event"};
inline constexpr EventType<> GAME_READY{"game_ready"};
/// On the GPU root.
inline constexpr EventType<> UI_FOREGROUND{"ui_fg"};
inline constexpr EventType<> UI_MAINTENANCE{"ui_maintenance"};
inline constexpr EventType<> UI_FATAL_RESPONSE_ERROR{"ui_fre"};
/// On the GPU root.
inline constexpr EventType<> INIT_MOBILE_LIBS{"init_mobile_libs"};
inline constexpr EventType<> MOB_BTN_BACK{"evMobileButtonBack"};
inline constexpr EventType<> MOB_BTN_MENU{"evMobileButtonMenu"};
inline constexpr EventType<Ref<DisplayObject>> REGISTER_FS_BUTTON{"registerFsButton"};
inline constexpr EventType<Ref<DisplayObject>> UNREGISTER_FS_BUTTON{"unregisterFsButton"};
/// 1 when connected, else 0.
inline constexpr EventType<unsigned> NETWORK_EVENT{"network_event"};
inline constexpr EventType<> MANUAL_NETWORK_CHANGE_EVENT{"manual_network_change_event"};

}
