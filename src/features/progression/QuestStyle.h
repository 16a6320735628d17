#pragma once

#include "domain/gamedata/BoSaga.h"
#include "ui/popups/buttons/ClassicMbButtonDefs.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline features {

/// What the progression popups share: their pictures' size, and the look of each quest.
namespace QuestStyle {

inline constexpr int PICTURE_WIDTH = 510;
inline constexpr int PICTURE_HEIGHT = 250;

inline Picto picto(const std::string& name, int width = PICTURE_WIDTH) {
    return {"generic_mb/" + name, width, PICTURE_HEIGHT};
}

/// The quest's word in the names of pictures.
inline std::string suffix(const BoSaga& saga) {
    return saga.isHardcore() ? "hard" : "main";
}

inline int buttonType(const BoSaga& saga) {
    return saga.isHardcore() ? Mb::T_PURPLE : Mb::T_GREEN;
}

}

}
