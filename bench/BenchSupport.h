#pragma once

#include "domain/gamedata/BoMap.h"
#include "drive/Driver.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quarrow::bench {

template <class T>
Ref<T> bean(std::string_view id) {
    return Runtime::find<Context>()->bean<T>(id);
}

double realMsOf(const std::function<void()>& work);

/// The frames of a screen, each drawn even when nothing has changed and waited for until its pixels are there.
struct FrameCosts {
    /// The script's share, less the workers' jobs.
    std::vector<double> scriptMs;
    /// The same in the script thread's processor time, which other programs on the machine do not swell.
    std::vector<double> scriptCpuMs;
    /// The whole frame: that share, and the drawing until its pixels are there.
    std::vector<double> wholeMs;
};

/// Runs that many frames as the window does, `runFrame` being the script's part of each.
FrameCosts measureFrames(int count, const std::function<void()>& runFrame);

/// What the renderer drew over some frames, each drawn only where it changed, in the measure of a second at 60 Hz.
struct Drawn {
    /// The share of the window's pixels, in percent of a whole redraw of each frame.
    double windowPercent = 0;
    /// The layers drawn apart (masked, filtered or cached pictures) a second, and their pixels in percent of the
    /// window's, as the share above.
    double layersASecond = 0;
    double layerPercent = 0;

    /// The most of each.
    void keepMost(const Drawn& other);
};

/// Runs that many frames as the window does, drawing only what changed, and tells what the renderer drew.
Drawn drawnOver(int count, const std::function<void()>& runFrame);

/// The value below which that share of the values lies, 0.5 for the median.
double percentile(std::vector<double> values, double share);

/// The floor of a whole frame, on the renderer of this run: the median frame of ten half-transparent pictures, each
/// covering the whole 1024x768 frame, blended over one another.
double tenLayersFrameMs(int frames);

/// Records the main quest's steps as won, in order, until `stop` says which map and step comes first unwon.
void winMainQuestStepsUntil(const std::function<bool(const BoMap& map, int step, int won)>& stop);

/// A way from one screen to another, and the screen where it arrives.
struct Route {
    std::string name;
    std::string arrival;
    std::function<void()> take;
};

/// Every way between the navigation screens, each leading from where the one before left the player, who starts on
/// the start screen.
const std::vector<Route>& navigationRoutes();

/// Runs the program as a probe: a fresh process that prints one figure and ends.
inline constexpr std::string_view PROBE_OPTION = "--probe=";
int runProbe(std::string_view name);

/// What a fresh process did: the figure that it printed, and the most memory that it held.
struct ChildRun {
    /// From the start of the process to its figure, as the bench saw it.
    double readyMs = 0;
    double figure = 0;
    double peakMb = 0;
};

/// Runs this program again as one of the probes, so that each run starts from nothing and its peak is its own.
ChildRun measureProbe(const std::string& name);

/// Hands a probe's figure and its peak of memory to the bench, and ends its process at once, from whichever thread it
/// is on, without unwinding, as a kill would.
[[noreturn]] void report(double figure);

/// The frames of the floor that a probe draws beside a measure, short enough to be taken again and again.
inline constexpr int LAYERS_FRAMES_BESIDE = 60;

/// Launches the game and makes its player a seasoned one, far enough for the map button, the bonus box and the gallery.
void launchAsSeasonedPlayer(Driver& game);

/// A player who has won the first `steps` steps, gone through every tutorial, holds one of each unlocked booster and
/// has full lives: far enough for the map button, the bonus box and the gallery.
void becomeSeasonedPlayer(int steps);

}
