#pragma once

#include "domain/player/PlayerInfo.h"
#include "platform/input/TouchEvents.h"
#include "ui/widgets/PictoButton.h"

#include <optional>
#include <string>

namespace quarrow::inline features {

/// The button of one tool. A quick swipe from the selected button towards the other asks for a swap.
class ToolButton final : public PictoButton {
public:
    static constexpr EventType<> SWAP{"toolbutton.swap"};

    ToolButton(std::string id, ToolMode mode);

    ToolMode mode() const { return _mode; }

private:
    void construct() override;
    void watchSwipe(const TouchData& data, Event& event);
    void measureFrom(const Touch& touch);
    void followSwipe(const Touch& touch, double from);

    ToolMode _mode;
    /// Where and when the measure of the running swipe began.
    std::optional<double> _xref;
    std::int64_t _timestamp = 0;
};

}
