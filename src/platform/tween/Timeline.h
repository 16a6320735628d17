#pragma once

#include "platform/tween/Animation.h"

#include <string>
#include <string_view>
#include <utility>

namespace quarrow::inline platform {

/// Plays tweens, callbacks and other timelines as one animation, on the classic clock. It plays as soon as it is given
/// something, even after it has finished; pause() it to hold it at its start.
///
///     _intro = make<Timeline>();
///     _intro->append(tween(_title).to(prop::alpha, 1).over(0.2))
///         .wait(0.5)
///         .appendTogether({tween(_left).by(prop::x, -40).over(0.3), tween(_right).by(prop::x, 40).over(0.3)})
///         .call({this, &Banner::finish});
///
/// An animation's own delay leaves a pause before it.
class Timeline : public Animation {
public:
    Timeline();

    double duration() const override;

    /// Starts where the timeline ends, after a gap; a negative one overlaps.
    Timeline& append(const Ref<Animation>& animation, double gap = 0);
    Timeline& appendTogether(const std::vector<Ref<Animation>>& animations, double gap = 0);
    Timeline& insert(double time, const Ref<Animation>& animation);
    /// Makes the timeline that much longer.
    Timeline& wait(double seconds);

    /// Calls back when the playhead passes the present end, or the given time, going forwards.
    Timeline& call(const Callback<>& callback) { return callAt(duration(), callback); }
    Timeline& callAt(double time, const Callback<>& callback);

    /// Names the present end.
    Timeline& label(std::string name);
    /// Throws for a label that it does not have.
    double timeOf(std::string_view label) const;
    void playFrom(std::string_view label);

    /// Drops everything, leaving the targets as they are, and puts the playhead back at the start. Its own callbacks,
    /// its repeat count and whether it is paused stay.
    void clear();

    void dispose() override;

private:
    void renderRun(double time, Pass pass) override;
    bool spent() const override { return _children.empty() && _reserved <= 0; }
    void forEach(const std::function<void(Animation&)>& visit) override;

    void extend();

    /// In the order in which they begin.
    std::vector<Ref<Animation>> _children;
    std::vector<std::pair<std::string, double>> _labels;
    /// The length that waits have given it.
    double _reserved = 0;
    double _runTime = BEFORE_START;
};

}
