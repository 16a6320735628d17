#pragma once

#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline features {

class CrossHintFormater final : public PictoLoaderFormater {
public:
    static constexpr std::string_view EXT_FNAME = "mb_cross_help";

    CrossHintFormater();
};

/// Explains the cross tool, once in a player's life.
class ClassicCrossHintMessageBox final : public ClassicInfoMessageBox {
public:
    ClassicCrossHintMessageBox();
};

}
