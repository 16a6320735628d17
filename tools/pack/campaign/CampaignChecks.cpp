/*
 * Loads game data as the game does and gathers the broken rules as text. The step lists serve the
 * checks, and checkGameData runs those in turn on the loaded data.
 */
#include "pack/campaign/CampaignChecks.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace quarrow::pack {

std::vector<Ref<BoStep>> stepsOf(const StaticData& data, const BoMap& map) {
    std::vector<Ref<BoStep>> steps;
    for (const MapPositions::Step& spot : map.positions().steps()) {
        if (const Ref<BoStep> step = data.steps().getStepById(spot.stepId)) {
            steps.push_back(step);
        }
    }
    return steps;
}

std::vector<Ref<BoStep>> stepsOfQuest(const StaticData& data, int sagaId) {
    std::vector<Ref<BoStep>> steps;
    for (const Ref<BoMap>& map : data.maps().getMapsBy(sagaId)) {
        std::ranges::copy(stepsOf(data, *map), std::back_inserter(steps));
    }
    return steps;
}

std::vector<std::string> checkGameData(const std::string& text, CheckDepth depth) {
    Findings findings;
    const Runtime runtime;
    // Set up before loading, so that the loader's messages count too. Each line above or below
    // Debug level becomes a finding, and passing it as an argument keeps braces in it from being
    // read as placeholders.
    Log::redirect(
        [&](LogLevel level, std::string_view line) { findings.expect(level == LogLevel::Debug, "{}", line); });
    try {
        StaticData& data = StaticData::instance();
        data.load(make<TextStaticDataLoader>(text));
        checkMaps(data, findings);
        checkLessons(data, findings);
        checkGoods(data, findings);
        if (depth == CheckDepth::Full) {
            checkGrids(data, findings);
        }
    } catch (const std::exception& error) {
        // An exception skips the remaining checks but keeps the earlier findings and adds its own
        // text.
        findings.expect(false, "{}", error.what());
    }
    return findings.broken();
}

}
