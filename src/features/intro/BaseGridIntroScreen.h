/*
 * Declares the shared base of the intro screens and the parameters that open it. A derived screen
 * fills it through the protected setup methods, and its owner reaches the controls through the
 * getters. The buttons are null until initScreen has run, and the leaderboard stays null unless
 * setupStarAssets adds one.
 */
#pragma once

#include "platform/inject/Injected.h"
#include "ui/screens/ScreenCommon.h"

namespace quarrow::inline domain {
class GameModel;
class GameplaySessionController;
class SessionModel;
}

namespace quarrow::inline ui {
class ClassicMbButton;
class MenuPpCounter;
class PictoButton;
}

namespace quarrow::inline features {

class ClassicLeaderBoard;

struct GridIntroScreenParams : Object {
    explicit GridIntroScreenParams(std::string pack) : packageId(std::move(pack)) {}

    const std::string packageId;
};

/// Presents a step or a spot before it is played: its title, what has been won on it, and Play and Back.
class BaseGridIntroScreen : public ScreenCommon {
public:
    using Params = GridIntroScreenParams;

    explicit BaseGridIntroScreen(const Ref<Params>& params);
    ~BaseGridIntroScreen() override;

    const Ref<PictoButton>& backButton() const { return _backButton; }
    const Ref<ClassicMbButton>& playButton() const { return _playButton; }
    /// Shown beside the stars of a star step.
    const Ref<ClassicLeaderBoard>& leaderboard() const { return _leaderboard; }
    // Needs the counter, which is made after injection, so it must not be called before wire has
    // done its work.
    void setPp(int gems);

    bool isKind(std::string_view kindName) const override;
    void wire(Wiring& wiring) override;
    void initScreen() override;
    void dispose() override;

protected:
    // Passed as ownScore to leave out the record; setupStarAssets treats other negative values
    // alike.
    static constexpr int NO_SCORE = -1;

    void setupUI(std::string_view title, std::string_view subtitle);
    /// The score is in tenths of a second.
    void setupStarAssets(int ownScore, int starsWon, bool showLeaderboard = true);
    void setupTreasureAssets(bool isOwned, const Ref<DisplayObject>& picture, const std::string& label);

    // Injected here for derived screens; the base class does not read these two itself.
    Injected<SessionModel> _sessionModel;
    Injected<GameplaySessionController> _scope;

private:
    void createGemsCounter();
    void addTopBar();
    void addGoals();
    Ref<Image> addCentered(std::string_view texture, Point center);
    void addTreasureLabel(const std::string& label);

    Injected<EventDispatcher> _dispatcher;
    Injected<GameModel> _gameModel;
    Ref<MenuPpCounter> _menuPpCounter;
    Ref<PictoButton> _backButton;
    Ref<ClassicMbButton> _playButton;
    Ref<ClassicLeaderBoard> _leaderboard;
};

}
