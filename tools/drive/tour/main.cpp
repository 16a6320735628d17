/*
 * Runs the game's tour in a list of languages and turns the faults found into an exit status. The
 * words of the command line are divided between the tour and the game, then tourLanguages does the
 * work, once or once for each phone window, and all its reports are judged together. The status is
 * 0 for a faultless tour, 1 for faults or an exception, and 2 when no folder is named.
 */
#include "drive/Tour.h"
#include "platform/core/ProcessGuards.h"
#include "platform/core/Strings.h"
#include "platform/host/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>

namespace {

using namespace quarrow;

constexpr const char* USAGE = "quarrow-tour FOLDER [--brief] [--languages en,fr,...] [the game's options]";

/// The phone's tour, unless a size is given: the design's window, the tallest one, and that one at twice its size.
constexpr std::array<std::pair<int, int>, 3> PHONE_WINDOWS{{{640, 960}, {640, 1136}, {1280, 2272}}};

/// Tells of each language's tour on one line, and of what went wrong below it. Fails on any fault.
int report(const std::vector<TourReport>& reports) {
    bool faultless = true;
    for (const TourReport& tour : reports) {
        fmt::print("{}{}: {} sights, {} cut texts, {} covered texts, {} stray hands, {} faint texts, {} texts off "
                   "their panels, {} blank sights, {} warnings, {} errors\n",
                   tour.language, tour.window.empty() ? "" : " " + tour.window, tour.sights.size(),
                   tour.cutTexts.size(), tour.coveredTexts.size(), tour.strayHands.size(), tour.faintTexts.size(),
                   tour.offPanelTexts.size(), tour.blankSights.size(), tour.warnings.size(), tour.errors.size());
        // The lists come in the order of the counts above. An entry in any of them fails the run,
        // so one warning gives status 1 even if no text is cut.
        for (const auto* faults : {&tour.cutTexts, &tour.coveredTexts, &tour.strayHands, &tour.faintTexts,
                                   &tour.offPanelTexts, &tour.blankSights, &tour.warnings, &tour.errors}) {
            for (const std::string& fault : *faults) {
                fmt::print("  {}\n", fault);
            }
            faultless = faultless && faults->empty();
        }
    }
    return faultless ? 0 : 1;
}

}

int main(int argc, char** argv) {
    guardTheProcess();
    setenv("TZ", "UTC", 1);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    TourOptions tour;
    std::vector<std::string> languages = {"en", "fr", "de", "es", "pt", "it", "nl"};
    std::vector<std::string> gameArguments;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--brief") {
            tour.brief = true;
        } else if (arguments[i] == "--languages" && i + 1 < arguments.size()) {
            languages = split(arguments[++i], ",");
        } else if (!arguments[i].starts_with("-") && tour.folder.empty()) {
            // The first word without a leading dash becomes the folder, so the folder must come
            // before any game option whose value is a separate word: in "--size S out", S would be
            // taken as the folder and out passed to the game.
            tour.folder = arguments[i];
        } else {
            // A closing --languages with no list behind it ends up here too.
            gameArguments.push_back(arguments[i]);
        }
    }
    if (tour.folder.empty()) {
        std::cerr << "usage: " << USAGE << '\n';
        return 2;
    }
    DriverOptions options = Driver::defaults();
    CommandLine commandLine("quarrow-tour", options.game);
    if (const auto exit = commandLine.parse(gameArguments)) {
        return exit->print();
    }
    options.game = commandLine.options();
    const bool sized = std::ranges::find(gameArguments, "--size") != gameArguments.end();
    try {
        // A given size rules out the phone windows, since each of them would overwrite it.
        if (options.game.layout != LayoutKind::Phone || sized) {
            return report(tourLanguages(languages, options, tour));
        }
        std::vector<TourReport> reports;
        for (const auto& [width, height] : PHONE_WINDOWS) {
            // Each window works on copies of the options and in a subfolder of its own, such as
            // 640x960, which keeps the windows' results apart.
            DriverOptions inWindow = options;
            inWindow.game.windowWidth = width;
            inWindow.game.windowHeight = height;
            TourOptions inFolder = tour;
            inFolder.folder = tour.folder / fmt::format("{}x{}", width, height);
            for (TourReport& language : tourLanguages(languages, inWindow, inFolder)) {
                language.window = fmt::format("{}x{}", width, height);
                reports.push_back(std::move(language));
            }
        }
        return report(reports);
    } catch (const std::exception& obstacle) {
        std::cerr << "quarrow-tour: " << obstacle.what() << '\n';
        return 1;
    }
}
