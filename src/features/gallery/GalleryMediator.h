#pragma once

#include "features/gallery/GallerySlot.h"
#include "platform/events/EventMap.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline platform {
struct KeyData;
}

namespace quarrow::inline domain {
class BoMap;
class IRProgressController;
class SessionModel;
}

namespace quarrow::inline features {

class GalleryScreen;
class GameController;
class MenuSettingsMediatorHelper;

/// Works out what each slot of the gallery shows, and turns its buttons and keys into navigation.
class GalleryMediator : public Object {
public:
    void wire(Wiring& wiring) override;

private:
    void viewAdded(const Ref<GalleryScreen>& screen);
    void viewRemoved(const Ref<GalleryScreen>& screen);
    void bindControls();
    void onKeyUp(const KeyData& key);

    /// Lists the maps of a quest's shown season and gives the screen a selector over them.
    void openCollection(bool hard);
    void switchQuest(bool hard);
    void openSeasonChooser();
    void selectSeason(int seasonId);
    int shownSagaId() const;

    void onUpdateTreasures();
    MapSlot mapSlot(std::size_t index) const;
    GallerySlot extraSlot() const;
    bool isLocked(std::size_t index) const;

    Injected<EventDispatcher> _dispatcher;
    Injected<GameController> _gameController;
    Injected<IRProgressController> _progressController;
    Injected<SessionModel> _sessionModel;

    Ref<GalleryScreen> _screen;
    Ref<MenuSettingsMediatorHelper> _settings;
    std::vector<Ref<BoMap>> _collection;
    EventMap _eventMap;
};

}
