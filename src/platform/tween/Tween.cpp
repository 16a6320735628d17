/*
 * Moves numbers of one target along their tracks. begin() fills in missing start values and, on an
 * overwriting clock, takes shared properties from rivals; renderRun() then writes a value for each
 * track still held. A track is matched by its accessor's address.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/AnimationClock.h"

#include <algorithm>
#include <cmath>

namespace quarrow::inline platform {
namespace {

double valueAt(const Tween::Track& track, double start, double ratio) {
    const double end = track.relative ? start + track.end : track.end;
    if (ratio == 1) {
        return end;
    }
    if (track.control) {
        const double rest = 1 - ratio;
        // The control value is absolute even for a relative track: from 0 to 50 with control 100,
        // ratio 0.5 gives 50 + 12.5 = 62.5.
        return rest * rest * start + 2 * rest * ratio * *track.control + ratio * ratio * end;
    }
    return start + (end - start) * ratio;
}

}

void Tween::construct() {
    updateSchedule();
}

void Tween::addTrack(const Track& track) {
    std::erase_if(_tracks, [&](const Track& other) { return other.accessor == track.accessor; });
    _tracks.push_back(track);
}

void Tween::addTrackFrom(const Accessor& accessor, double start, std::optional<double> end) {
    // The present value must be read before the next line overwrites it, or the tween would have
    // no way back.
    addTrack({.accessor = &accessor, .start = start, .end = end ? *end : accessor.get(*_target)});
    accessor.set(*_target, start);
}

void Tween::begin(Pass pass) {
    if (!_target) {
        return;
    }
    for (Track& track : _tracks) {
        // A start once read is kept, so a later begin() does not take a half-moved value for it.
        if (!track.start) {
            track.start = track.accessor->get(*_target);
        }
    }
    if (pass == Pass::Play && _clock && _clock->overwrites() && !_tracks.empty()) {
        for (const Ref<Tween>& rival : _clock->tweensOf(target())) {
            if (rival != this && rival->_running && rival->underWay()) {
                rival->yieldTo(*this);
            }
        }
    }
}

void Tween::yieldTo(const Tween& newcomer) {
    for (Track& track : _tracks) {
        track.taken = track.taken || std::ranges::count(newcomer._tracks, track.accessor, &Track::accessor) > 0;
    }
    if (spent()) {
        updateSchedule();
    }
}

void Tween::renderRun(double time, Pass) {
    // Without a duration the end applies at once, which also avoids dividing by 0.
    const double ratio = time < 0 ? 0 : _duration > 0 ? applyEase(_ease, onBeat(time) / _duration) : 1;
    const unsigned revisionAtStart = revision();
    for (Track& track : _tracks) {
        // A tween that is rewound gets back what was taken from it; one that merely repeats does not.
        track.taken = track.taken && _position >= 0;
        // If a setter changes the revision, the remaining values are no longer written, but the
        // loop still updates their taken flags.
        if (_target && track.start && !track.taken && revision() == revisionAtStart) {
            track.accessor->set(*_target, valueAt(track, *track.start, ratio));
        }
    }
}

double Tween::onBeat(double time) const {
    if (_beat == 0 || time >= _duration) {
        return time;
    }
    // With beat 0.3 and duration 0.8, time 0.4 gives 0.3, while 0.78 rounds to 0.9 and is capped
    // at 0.8.
    return std::min(std::round(time / _beat) * _beat, _duration);
}

bool Tween::spent() const {
    // The first test is needed because all_of() is true for an empty list, which would make a
    // delayed call count as spent.
    return !_tracks.empty() && std::ranges::all_of(_tracks, &Track::taken);
}

}
