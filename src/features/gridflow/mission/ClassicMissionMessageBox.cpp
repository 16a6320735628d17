/*
 * Copies the mission's title, description and picture into an information popup, and calls the
 * resume callback when the popup's outro is complete.
 */
#include "features/gridflow/mission/ClassicMissionMessageBox.h"

namespace quarrow::inline features {

ClassicMissionMessageBox::ClassicMissionMessageBox(const Ref<GridTransitionFormater>& mission,
                                                   const Callback<>& onResume)
    : ClassicInfoMessageBox(make<BaseContentFormater>(PopupContent{.title = mission->missionTitle(),
                                                                   .description = mission->missionDescription(),
                                                                   .picture = mission->picture()})),
      _onResume(onResume) {
    addButton(okButtonLabel(), {}, ButtonParams{.size = Mb::S_SMALLEST});
}

void ClassicMissionMessageBox::onOutroComplete() {
    // The base class finishes its own closing work first, so the game resumes only after that.
    ClassicInfoMessageBox::onOutroComplete();
    _onResume.consume();
}

}
