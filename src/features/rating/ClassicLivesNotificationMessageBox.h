#pragma once

#include "platform/inject/Injected.h"
#include "ui/popups/ClassicInfoMessageBox.h"
#include "ui/popups/formaters/PictoLoaderFormater.h"

namespace quarrow::inline domain {
class GameModel;
}

namespace quarrow::inline features {

/// Offers to tell the player when the lives are full again.
class ClassicLivesNotificationMessageBox final : public ClassicInfoMessageBox {
public:
    /// Whether the player has accepted in this run.
    static bool& alreadyAccepted();

    ClassicLivesNotificationMessageBox();

    void wire(Wiring& wiring) override;

private:
    void notifyMe();

    Injected<GameModel> _gameModel;
};

/// The lives notification popup's texts and picture.
class LivesNotificationFormater final : public PictoLoaderFormater {
public:
    LivesNotificationFormater();
};

}
