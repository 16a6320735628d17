#pragma once

#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline features {

/// Leads to the game's fan page and to its forum, each opened outside the game.
class ClassicCommunityMessageBox final : public ClassicInfoMessageBox {
public:
    ClassicCommunityMessageBox();

private:
    void onFanpage();
    void onForum();
};

/// The community popup's texts and picture.
class CommunityFormater final : public PictoLoaderFormater {
public:
    static constexpr const char* EXT_FNAME = "mb_47";

    CommunityFormater();
};

}
