#pragma once

#include "features/gallery/GalleryPage.h"
#include "features/gallery/MultiButtonSelector.h"
#include "platform/inject/Injected.h"
#include "ui/screens/ScreenCommon.h"

namespace quarrow::inline domain {
class SessionModel;
}

namespace quarrow::inline features {

class BarCounterLayout;
class MenuSettingsGroup;
class TreasureCounter;

/// The album of the treasures found, one quest, season and map at a time. Its mediator decides what each slot shows.
class GalleryScreen : public ScreenCommon {
public:
    GalleryScreen();

    /// The season shown for each quest.
    int seasonMain = -1;
    int seasonHard = -1;

    /// Switches to the other quest, with its label; each belongs to one layout.
    struct QuestSwitch {
        Ref<Sprite> group = make<Sprite>();
        Ref<PictoButton> button;
    };

    QuestSwitch switchToH;
    QuestSwitch switchToN;
    Ref<ClassicMbButton> mapButton;
    Ref<MenuSettingsGroup> menuSettingsGroup;
    Ref<MultiButtonSelector> slots;
    Ref<PictoButton> seasonButtonMain;
    Ref<PictoButton> seasonButtonHard;
    Ref<GalleryPage> page;

    void wire(Wiring& wiring) override;
    void initScreen() override;
    void dispose() override;

    /// Replaces the selector.
    void init(int maxAvailableMaps, int currentMap);
    /// Opens the cover, and ends in CommonEvent::COMPLETE.
    void playIntro();
    void updateTreasures(const GallerySlot& slot);
    /// Only the web layout shows it.
    void updateSagaTitle(const std::string& text);

    bool isHardMode() const { return _hardMode; }
    void setHardMode(bool hard);
    int& shownSeason() { return _hardMode ? seasonHard : seasonMain; }
    void refreshLayout();

private:
    void construct() override;
    void buildControls();
    void buildSwitch(QuestSwitch& questSwitch, const char* id, const std::string& label);
    void finishIntro();

    Injected<SessionModel> _sessionModel;
    bool _hardMode = false;
    Ref<Sprite> _content = make<Sprite>();
    Ref<Sprite> _cover = make<Sprite>();
    Ref<DisplayObject> _topBar;
    Ref<PictoButton> _leftBigArrow;
    Ref<PictoButton> _rightBigArrow;
    Ref<Sprite> _seasonLabel;
    Ref<Sprite> _sagaTitle;
    Ref<TreasureCounter> _counter;
    Ref<BarCounterLayout> _counterLayout;
};

}
