#pragma once

#include "features/gridflow/mission/GridTransitionFormater.h"
#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline features {

/// Repeats the mission of the grid in play, and resumes the game once it is gone.
class ClassicMissionMessageBox final : public ClassicInfoMessageBox {
public:
    ClassicMissionMessageBox(const Ref<GridTransitionFormater>& mission, const Callback<>& onResume);

private:
    void onOutroComplete() override;

    Callback<> _onResume;
};

}
