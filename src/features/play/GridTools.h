#pragma once

#include "domain/player/PlayerInfo.h"
#include "features/play/GridPlay.h"
#include "platform/events/EventMap.h"
#include "platform/input/KeyEvents.h"

namespace quarrow::inline features {

/// The switch between the fill and the cross tool: buttons, swipes and keys, the large picture of the tool chosen, and
/// the one hint about crosses.
class GridTools final : public Object {
public:
    explicit GridTools(const Ref<GridPlay>& play) : _play(play) {}

    void wire(Wiring& wiring) override;

    /// Takes up the fill tool, and listens to the new screen's buttons through the map.
    void setUp(EventMap& listeners);
    void onKey(Key key);

private:
    PlayerInfo& player() const;
    void pick(ToolMode mode);
    void switchTo(ToolMode mode);
    void showOnSwitch(ToolMode mode);
    void onModeChanged(ToolMode mode);
    void removeToolView();
    void checkCrossHint();

    Ref<GridPlay> _play;
    Ref<Image> _curToolView;
};

}
