#pragma once

#include "platform/inject/Injected.h"
#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline domain {
class BoMap;
class SessionModel;
}

namespace quarrow::inline features {

class GameController;

/// Announces a new episode of one quest or of both. It is meant for the sequencer.
class ClassicMapAvailableMessageBox final : public ClassicInfoMessageBox {
public:
    /// `ready`: the episode can be entered now. One of the maps may be empty.
    ClassicMapAvailableMessageBox(bool ready, const Ref<BoMap>& mainMap, const Ref<BoMap>& hardMap);

    void wire(Wiring& wiring) override;

private:
    void onPictureLoaded();
    void play(const Ref<BoMap>& map, bool isHardSaga);

    Injected<GameController> _gameController;
    Injected<SessionModel> _sessionModel;
};

}
