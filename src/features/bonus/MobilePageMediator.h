#pragma once

#include "features/bonus/PageMediator.h"
#include "platform/events/EventDispatcher.h"

namespace quarrow::inline lumo {
class OneShotTimer;
}

namespace quarrow::inline ui {
class ScreenController;
}

namespace quarrow::inline features {

/// The page mediator of this edition: each arrival also checks for a promotion and asks for fresh bonus content, and
/// the page is rebuilt when the content comes.
class MobilePageMediator final : public PageMediator {
public:
    /// The answer to a request for bonus content; it carries none.
    static constexpr EventType<> BONUS_EPISODES{"bonus_episodes"};
    static constexpr double ANSWER_MS = 200;

    MobilePageMediator();
    ~MobilePageMediator() override;

    void wire(Wiring& wiring) override;

private:
    void checkBonusContentUptodate() override;
    void requestContent();
    void answer();
    void onBonusEpisodes();

    Injected<EventDispatcher> _dispatcher;
    Injected<ScreenController> _screenController;
    std::vector<Ref<OneShotTimer>> _pendingAnswers;
};

}
