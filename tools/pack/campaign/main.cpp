/*
 * Runs one of four jobs, chosen by the number and form of the arguments: delivering the campaign,
 * drawing proofs, printing texts or printing the curve. run() tells whether the arguments fit a
 * job, and main() turns that into the exit code. Failures inside a job arrive as exceptions, so
 * run() has no result of theirs to check.
 */
#include "pack/campaign/CampaignPackage.h"
#include "pack/campaign/Curve.h"
#include "pack/campaign/Proofs.h"
#include "pack/draw/Codecs.h"

#include <fmt/core.h>

namespace {

using namespace quarrow::pack;

constexpr const char* USAGE = R"(Compiles Quarrow's campaign. See docs/campaign.md.

quarrow-campaign CONTENT PACKAGE           bring the game data and the treasures' pictures up to date
quarrow-campaign CONTENT --proofs FOLDER   draw contact sheets of the picture puzzles and the map layouts
quarrow-campaign CONTENT --texts           print the translatable texts
quarrow-campaign --curve GAMEDATA          print each step's grids, difficulty and star time as CSV
)";

void drawProofs(const std::filesystem::path& content, const std::filesystem::path& folder) {
    constexpr std::size_t MAPS_PER_SHEET = 16;
    const Campaign campaign(content);
    const Illustrations illustrations;
    writeFile(folder / "layouts.png", encodePng(proofOfLayouts(campaign)));
    const auto hasTreasures = [&](std::size_t map) {
        return map < campaign.maps.size() && !campaign.maps[map].treasures.empty();
    };
    // Sheets start at maps 0, 16, 32 and so on, which gives pictures-1, pictures-2 and pictures-3.
    // The loop ends at the first sheet whose first map has no treasure or lies past the last map.
    for (std::size_t first = 0; hasTreasures(first); first += MAPS_PER_SHEET) {
        writeFile(folder / fmt::format("pictures-{}.png", first / MAPS_PER_SHEET + 1),
                  encodePng(proofOfPictures(campaign, illustrations, first, MAPS_PER_SHEET)));
    }
}

bool run(const std::vector<std::string>& arguments) {
    // Has to be tested before the delivery below, which would take "--curve" for a content folder.
    if (arguments.size() == 2 && arguments[0] == "--curve") {
        fmt::print("{}", campaignCurve(readFile(arguments[1])));
    } else if (arguments.size() == 2 && !arguments[1].starts_with("-")) {
        deliverCampaign(arguments[0], arguments[1]);
    } else if (arguments.size() == 2 && arguments[1] == "--texts") {
        fmt::print("{}", campaignTexts(arguments[0]));
    } else if (arguments.size() == 3 && arguments[1] == "--proofs") {
        drawProofs(arguments[0], arguments[2]);
    } else {
        return false;
    }
    return true;
}

}

int main(int argc, char** argv) {
    try {
        if (run({argv + 1, argv + argc})) {
            return 0;
        }
        fmt::print(stderr, "{}", USAGE);
        // 2 stands for arguments that fit no job and 1 for a job that failed. Both messages go to
        // stderr, apart from the texts and CSV on stdout.
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
