#pragma once

#include <array>

/// The ids and priorities of the popup queues. A queue of higher priority shows its popups above the others'.
namespace quarrow::inline lumo::MBQDefinitions {

inline constexpr int MBQ_DEFAULT = 0;
inline constexpr int MBQ_CONFIRM = 1;
inline constexpr int MBQ_SHOP = 2;
inline constexpr int MBQ_SECONDARY_MB = 3;
/// Every flat panel, whichever queue it asked for.
inline constexpr int MBQ_PANEL_MB = 4;
inline constexpr int MBQ_ERROR = 100;

inline constexpr int MBP_DEFAULT = 0;
inline constexpr int MBP_CONFIRM = 150;
inline constexpr int MBP_SHOP = 180;
inline constexpr int MBP_SECONDARY_MB = 200;
inline constexpr int MBP_PANEL_MB = 400;
inline constexpr int MBP_ERROR = 1000;

struct Queue {
    int id;
    int priority;
};

/// The game's queues after the default one, in the order in which they are created and walked.
inline constexpr std::array<Queue, 5> GAME_QUEUES{{
    {MBQ_CONFIRM, MBP_CONFIRM},
    {MBQ_SHOP, MBP_SHOP},
    {MBQ_SECONDARY_MB, MBP_SECONDARY_MB},
    {MBQ_ERROR, MBP_ERROR},
    {MBQ_PANEL_MB, MBP_PANEL_MB},
}};

}
