#pragma once

#include <array>
#include <string_view>

// The elements that the lessons point at, by the class of the screen or popup that holds them and a dotted path in it.
// A path that resolves to nothing makes its step pass at once or lose its hole, so the live ones are listed together.
namespace quarrow::inline features::ElementPaths {

struct Element {
    std::string_view container;
    std::string_view path;
};

inline constexpr Element LIVES_BUTTON{"MapMenuScreen", "menuHpCounter.tutoButton"};
inline constexpr Element LIVES_FRAME_MID{"MapMenuScreen", "menuHpCounter._frameMid"};
inline constexpr Element LIVES_FRAME_RIGHT{"MapMenuScreen", "menuHpCounter._frameRight"};
inline constexpr Element GEMS_COUNTER{"MapMenuScreen", "_menuPpCounter"};
inline constexpr Element GEMS_BUTTON{"MapMenuScreen", "_menuPpCounter.tutoButton"};
inline constexpr Element BOOK_BUTTON{"MapMenuScreen", "mapButton"};
inline constexpr Element MENU_BACK_BUTTON{"MapMenuScreen", "backButton"};
inline constexpr Element QUEST_SWITCH{"MapSelectorScreen", "sagaButton"};
inline constexpr Element CURRENT_CARD{"MapSelectorScreen", "currentCard"};
inline constexpr Element QUEST_BUTTON{"StartScreen", "sagaButtons.1"};
inline constexpr Element BANK_TUTORIAL_ROW{"ClassicMorePpMessageBox", "tutoRow"};
inline constexpr Element BANK_TUTORIAL_BUTTON{"ClassicMorePpMessageBox", "tutoRow._btn"};
inline constexpr Element BANK_STARTER_BUTTON{"ClassicMorePpMessageBox", "starterGemRow._btn"};
inline constexpr Element MORE_LIVES_BUTTON{"ClassicMoreHpMessageBox", "tutoButton"};
inline constexpr Element INTRO_BUTTON{"ClassicBaseTamselMessageBox", "mainButton"};
inline constexpr Element PHONE_BOOSTERS{"GridScreen", "boostersView.boostersButton"};

/// What the tablet's lessons can reach on the screens of the map: the out-of-lives lesson, the first gems and the
/// legendary quest's.
inline constexpr std::array LIVE_ON_SCREENS{LIVES_BUTTON, GEMS_COUNTER, GEMS_BUTTON,
                                            BOOK_BUTTON,  QUEST_SWITCH, CURRENT_CARD};
/// And in the gem bank.
inline constexpr std::array LIVE_IN_BANK{BANK_TUTORIAL_ROW, BANK_TUTORIAL_BUTTON, BANK_STARTER_BUTTON};

}
