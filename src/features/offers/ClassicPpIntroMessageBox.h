#pragma once

#include "platform/inject/Injected.h"
#include "ui/popups/ClassicInfoMessageBox.h"

namespace quarrow::inline features {

/// Announces the free starting gems when the gems lesson is due. It locks the popup sequencer, which the lesson
/// unlocks when it ends, and frees the screens when it goes.
///
///     const auto intro = make<ClassicPpIntroMessageBox>();
///     intro->once(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this, &Lesson::start);
///     intro->display();
class ClassicPpIntroMessageBox final : public ClassicInfoMessageBox {
public:
    static constexpr int QUEUE = 2;

    ClassicPpIntroMessageBox();

    /// At a landing (the map, or the phone's selector): shows the announcement when the gems lesson is due, no lesson
    /// runs and no popup shows, and starts the lesson when it goes; true when shown.
    static bool showWhenDue();

    void wire(Wiring& wiring) override;
    /// Always on its own queue, whichever is asked for.
    bool display(int queueId = 0) override;
    bool hide() override;
    /// It shows no close button, so the back key passes over it; its button and the slide-away gesture close it.
    bool closable() const override { return false; }

private:
    void onPostBuildButtons() override;
    /// The cross is left out; the popup still answers that it has one, as the slide-away gesture that it keeps is
    /// armed only then.
    void addCloseButton() override {}

    Injected<EventDispatcher> _dispatcher;
};

}
