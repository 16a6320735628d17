#pragma once

#include "features/boosters/BoosterView.h"
#include "platform/display/Filters.h"

namespace quarrow::inline platform {
class Tween;
}

namespace quarrow::inline ui {
class SPButton;
}

namespace quarrow::inline features {

/// Suggests one booster at a time, the most urgent of its candidates, on a panel that slides in from the left.
class BoosterPrompter final : public Sprite {
public:
    /// Seconds: that a prompt stays, before its category may come again, and of each movement.
    static constexpr double DISPLAY_TIME = 15;
    static constexpr double INTERVAL_TIME = 30;
    static constexpr double ANIM_SPEED = 0.7;

    /// Ignored during the tutorial and the first-use period, and for an empty button.
    void add(const Ref<BoosterView>& button);
    void remove(const Ref<BoosterView>& button) { std::erase(_candidates, button); }
    /// Ends the prompt on show. Calls back once it has gone, and at once when there is none.
    void close(const Callback<>& onComplete = {});
    /// While hidden it prompts nothing; the prompt on show becomes a candidate again.
    void hide();
    void show();
    /// Empty between prompts.
    const Ref<BoosterView>& shown() const { return _shown; }

    void dispose() override;

    /// No new prompt starts.
    bool lock = false;

private:
    void construct() override;
    void update();
    bool hasCooledDown(const BoosterView& button) const;
    void prompt(const Ref<BoosterView>& button);
    void pointAt(const BoosterView& button);
    void stopMoving();
    void onClosed();
    void onPromptButton();

    Ref<Image> _background;
    Ref<Image> _picture;
    Ref<Image> _arrow;
    Ref<SPButton> _button;
    Ref<GlowFilter> _glow;
    Ref<Tween> _closingTimer;

    /// The most urgent comes last.
    std::vector<Ref<BoosterView>> _candidates;
    Ref<BoosterView> _shown;
    std::optional<int> _previousCategory;
    std::int64_t _previousEnd = 0;
    Callback<> _onClosed;
    bool _paused = false;
};

}
