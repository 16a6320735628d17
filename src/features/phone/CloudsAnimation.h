#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Timeline.h"

#include <array>
#include <utility>
#include <vector>

namespace quarrow::inline features {

/// Three clouds along the bottom of the phone stage that drift off to the sides, or in from them, with elements that
/// fade along. A run ends when the third cloud arrives; the first, slower one stops where it then stands.
class CloudsAnimation final : public Object {
public:
    static constexpr Rgb BG_COLOR = 0xBCF1FA;

    explicit CloudsAnimation(const Ref<Sprite>& root, const Callback<>& onComplete = {}, bool buildNow = true);

    /// Makes the clouds that do not exist yet.
    void init();
    /// Elements that fade to that opacity with the next run.
    void tweenElements(const std::vector<Ref<DisplayObject>>& elements, double alpha);
    /// Forwards the clouds leave; reversed they come in. A reversed cut scene also fades the root's parent out and
    /// calls back nothing.
    void play(bool reversed = false, bool cutScene = false, bool waitForScreenFade = true);

    double duration() const { return _clouds ? _clouds->duration() : 0; }
    bool isPlaying() const { return bool(_clouds); }
    double timeScale() const { return _timeScale; }
    void setTimeScale(double scale) { _timeScale = scale; }
    const std::array<Ref<Image>, 3>& clouds() const { return _images; }

    void dispose() override;

private:
    struct State {
        double x;
        double alpha;
    };
    State inState(std::size_t cloud) const;
    State outState(std::size_t cloud) const;
    void place(std::size_t cloud, State state);
    Ref<Timeline> buildRun(bool reversed, bool cutScene, double wait);
    void end();

    Ref<Sprite> _root;
    Callback<> _onComplete;
    std::array<Ref<Image>, 3> _images;
    Ref<Timeline> _clouds;
    Ref<Timeline> _elements;
    std::vector<std::pair<Ref<DisplayObject>, double>> _fading;
    bool _callsBack = true;
    double _timeScale = 1;
};

}
