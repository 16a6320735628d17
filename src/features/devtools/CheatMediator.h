#pragma once

#include "features/devtools/CheatElement.h"
#include "platform/inject/Injected.h"
#include "platform/inject/Wiring.h"
#include "platform/text/TextField.h"

namespace quarrow::inline domain {
class GameModel;
class GameplaySessionController;
class ProgressController;
class SessionModel;
}

namespace quarrow::inline features {

class GameController;
class GridScreen;
class MapScreen;

/// The developer codes: typed anywhere, or run from the console. Only a developer build has this bean.
class CheatMediator final : public Object {
public:
    /// Shared by the grid, map and page codes that finish what is in play.
    static constexpr const char* COMPLETION_CODE = "cv";

    /// The elements that keep their state across runs; none unless the developer tools are on. MobileMain builds
    /// them once, before any screen shows.
    static void initPersistantCheats();
    static const std::vector<Ref<CheatElement>>& persistantCheats();

    void wire(Wiring& wiring) override;

    /// Persistent elements, then the contextual switches and actions registered now, then the global switches and
    /// actions. Nulls separate the groups.
    std::vector<Ref<CheatElement>> registeredCheatElements() const;
    const Ref<KeyLogger>& keyLogger() const { return _keys; }

private:
    enum Context { GLOBAL, SELECTOR, MAP, PAGE, GRID, CONTEXTS };

    void setUp();
    void buildGlobal();
    /// The console, the display and the player's switches.
    void buildToolCheats();
    /// Shorter waits and platform overrides.
    void buildOverrideCheats();
    /// Test warnings, errors and log lines.
    void buildFaultCheats();
    /// The tutorial, popups, purchases and ads.
    void buildProgressCheats();
    void buildScreenElements();
    void add(Context context, const Ref<CheatElement>& element);
    void registerElement(const Ref<CheatElement>& element);
    void unregisterElement(const Ref<CheatElement>& element);
    void registerContext(Context context);
    void unregisterContext(Context context);
    void alignFields();
    void refreshState();

    void onAutoInput(const std::string& text);
    void onGameStarted();
    void onGameEnded();
    void onDebugText(const std::string& text);

    // What the elements do
    void finishNextStep(int score);
    void finishNextSpot(int score);
    void instantPromotions();
    void pitchLegendary();
    void showSolution();
    void outOfLives();

    Injected<EventDispatcher> _dispatcher;
    Injected<GameController> _gameController;
    Injected<GameModel> _gameModel;
    Injected<SessionModel> _sessionModel;
    Injected<GameplaySessionController> _scope;
    Injected<ProgressController> _progress;

    Ref<KeyLogger> _keys = make<KeyLogger>();
    std::array<std::vector<Ref<CheatElement>>, CONTEXTS> _elements;
    std::vector<Ref<CheatElement>> _all;
    Ref<TextField> _stateField;
    Ref<TextField> _infoField;
    int _pitchType = 0;
    int _rescueType = 0;
};

}
