#pragma once

#include "features/progression/MapCompletedFormaters.h"
#include "platform/inject/Injected.h"
#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline features {

/// Congratulates the player on an episode or a bonus episode. It is meant for the sequencer.
class ClassicMapCompletedMessageBox final : public ClassicInfoMessageBox {
public:
    explicit ClassicMapCompletedMessageBox(const Ref<MapCompletedContentFormater>& formater);

    void wire(Wiring& wiring) override;

private:
    std::string_view SkinClass() const override { return "TfSkinMapCompleted"; }
    void notifyAndHide();

    Injected<EventDispatcher> _dispatcher;
    Ref<MapCompletedContentFormater> _story;
};

}
