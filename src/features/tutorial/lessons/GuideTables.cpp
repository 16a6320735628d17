/*
 * Defines, for each grid id, the ordered pictures and watched cells that make up its guide. The
 * helpers build single definitions, the add functions fill one table step by step, and the public
 * getters build their table once on first use. The later tables are derived from GUIDES(), so a
 * change to a first series entry can reach them too. definitionsOf() searches the tables in turn.
 */
#include "features/phone/tutorial/SmartGuideTables.h"
#include "features/tutorial/lessons/LessonTexts.h"
#include "features/tutorial/lessons/StepSeries.h"
#include "features/tutorial/lessons/TutorialData.h"
#include "features/tutorial/lessons/TutorialGuide.h"

// The guide tables: which pictures lead through each grid of the tutorial map, and which cells they wait for.
namespace quarrow::inline features {
namespace {

using Def = TutorialGuideLayerDefinition;
using D = TutorialData;

/// A picture that frames the given cells.
GuidePicture shows(std::string name, Cells cells) {
    return {std::move(name), std::move(cells)};
}

// Without start cells the picture shows from the first update; without end cells it stays as long
// as the guide. In a chain, the end cells of one picture serve as the start cells of the next, so
// one replaces the other.
Def plain(std::string name, Cells cells, std::optional<Cells> start = std::nullopt,
          std::optional<Cells> end = std::nullopt, std::optional<std::string> message = std::nullopt) {
    return {shows(std::move(name), std::move(cells)), Def::Kind::Plain, std::move(start), std::move(end),
            std::move(message)};
}

Def mistake(std::optional<std::string> name, Cells watched) {
    std::optional<GuidePicture> picture;
    if (name) {
        // The picture copies the watched cells here, because the list itself is moved into the
        // definition below. Without a name the layer still watches its cells but has no picture.
        picture = GuidePicture{std::move(*name), watched, true};
    }
    return {std::move(picture), Def::Kind::Mistake, std::move(watched), std::nullopt, std::nullopt};
}

// Points are given as column, then row.
Cells cells(std::initializer_list<std::pair<int, int>> points) {
    Cells list;
    for (const auto& [x, y] : points) {
        list.push_back(D::cell(x, y));
    }
    return list;
}

/// Steps 1 to 3: single lines, then full lines, then rows and columns together.
void addFirstSteps(TutorialGuide::Tables& tables) {
    // Step 1: one picture a grid, from the first update on.
    const std::vector<std::pair<const char*, Cells>> welcome{
        {"1101_3561", D::row(0, 0, 2)}, {"1101_3562", D::row(0)},
        {"1101_3563", D::row(0)},       {"1101_3565", D::column(0, 0, 3)},
        {"1101_3566", D::column(0)},    {"1101_3567", D::row(0, 0, 2) + D::column(1, 0, 2)},
        {"1101_3573", D::rows(0, 2)},
    };
    // The number in the picture's name comes from the position in the list, not from the grid id:
    // 1101_3573 is seventh and gets G7. Reordering or inserting entries therefore changes which
    // picture a grid shows.
    for (int index = 0; const auto& [key, shown] : welcome) {
        tables[key] = {plain("FUE_guide_S1_G" + std::to_string(++index), shown)};
    }

    tables["1102_3574"] = {plain("FUE_guide_S2_G1", D::row(0, 0, 2) + D::column(0, 0, 2))};
    // The mistake layer watches column 1, which lies between the two framed columns.
    tables["1102_3568"] = {plain("FUE_guide_S2_G2", D::column(0, 0, 2) + D::column(2, 0, 2)),
                           mistake("FUE_guide_S2_G2_M", D::column(1, 0, 2))};
    tables["1102_3569"] = {plain("FUE_guide_S2_G3", D::row(2) + D::column(2))};
    tables["1102_3570"] = {plain("FUE_guide_S2_G4", D::column(1, 0, 3) + D::column(3, 0, 3)),
                           mistake("FUE_guide_S2_G4_M", D::column(0, 0, 3) + D::column(2, 0, 3) + D::column(4, 0, 3))};
    tables["1102_3571"] = {plain("FUE_guide_S2_G5", D::rows(1, 2)),
                           mistake("FUE_guide_S2_G5_M", D::row(0) + D::row(3))};
    // Column 0 ends picture A and starts picture B, whose own row then ends it. The mistake layer
    // watches column 3 independently of that chain.
    tables["1102_3572"] = {
        plain("FUE_guide_S2_G6_A", D::column(0, 0, 3), std::nullopt, D::column(0, 0, 3)),
        plain("FUE_guide_S2_G6_B", D::row(2, 0, 2), D::column(0, 0, 3), D::row(2, 0, 2), LessonTexts::ANCHORED),
        mistake("FUE_guide_S2_G6_M", D::column(3, 0, 3)),
    };

    // Column 0 and row 0 both contain the cell (0, 0), so the list holds six entries for five
    // cells.
    const Cells cornerLines = D::column(0, 0, 2) + D::row(0, 0, 2);
    tables["1103_3328"] = {
        plain("FUE_guide_S3_G1_A", cornerLines, std::nullopt, cornerLines),
        plain("FUE_guide_S3_G1_B", D::singleCell(1, 1), cornerLines, D::singleCell(1, 1), LessonTexts::LAST_SQUARE),
    };
    tables["1103_3329"] = {
        plain("FUE_guide_S3_G2", D::row(0, 0, 2) + D::row(2, 0, 2) + D::column(0, 0, 2) + D::column(2, 0, 2))};
    tables["1103_3330"] = {plain("FUE_guide_S3_G3", D::row(2, 0, 2) + D::column(0, 0, 2) + D::column(2, 0, 2))};
}

/// Steps 4 to 6: lines of four and five, and a staircase.
void addMiddleSteps(TutorialGuide::Tables& tables) {
    // Shared by the three grids below: the row that ends their first picture also starts their
    // second.
    const Cells rowOfFour = D::row(1, 0, 3);
    tables["1104_3369"] = {
        plain("FUE_guide_S4_G1_A", rowOfFour, std::nullopt, rowOfFour),
        plain("FUE_guide_S4_G1_B", D::row(0, 0, 3), rowOfFour),
        mistake("FUE_guide_S4_G1_M", D::rows(2, 3, 0, 3)),
    };
    tables["1104_3371"] = {
        plain("FUE_guide_S4_G2_A", rowOfFour, std::nullopt, rowOfFour),
        plain("FUE_guide_S4_G2_B", D::column(0, 0, 3) + D::column(3, 0, 3), rowOfFour),
        mistake("FUE_guide_S4_G2_M", D::row(0, 0, 3)),
    };
    tables["1104_3578"] = {
        plain("FUE_guide_S4_G3_A", rowOfFour, std::nullopt, rowOfFour),
        plain("FUE_guide_S4_G3_B", D::column(0, 0, 3) + D::column(3, 0, 3), rowOfFour),
    };

    tables["1105_3375"] = {plain("FUE_guide_S5_G2", D::row(0, 0, 3) + D::row(2, 0, 3))};
    tables["1105_3376"] = {plain("FUE_guide_S5_G3", D::column(2, 0, 3))};

    tables["1106_3576"] = {plain("FUE_guide_S6_G1", D::row(0) + D::row(2) + D::row(4) + D::column(0) + D::column(4))};
    // The four sides without their corners, twelve cells around the framed block of three by
    // three. Its mistake layer has no picture of its own.
    const Cells border = D::row(0, 1, 3) + D::row(4, 1, 3) + D::column(0, 1, 3) + D::column(4, 1, 3);
    tables["1106_3577"] = {plain("FUE_guide_S6_G2", D::rows(1, 3, 1, 3)), mistake(std::nullopt, border)};
    // A staircase: each picture adds the next step, and none goes before the guide does.
    tables["1106_3575"] = {
        plain("FUE_guide_S6_G3_A", D::row(0, 0, 1)),
        plain("FUE_guide_S6_G3_B", D::column(1, 0, 1), D::singleCell(1, 0)),
        plain("FUE_guide_S6_G3_C", D::row(1, 1, 2), D::column(1, 0, 1)),
        plain("FUE_guide_S6_G3_D", D::column(2, 1, 2), D::row(1, 1, 2)),
        plain("FUE_guide_S6_G3_E", D::row(2, 2, 3), D::column(2, 1, 2)),
        plain("FUE_guide_S6_G3_F", D::column(3, 2, 3), D::row(2, 2, 3)),
        plain("FUE_guide_S6_G3_G", D::row(3, 3, 4), D::singleCell(3, 3)),
        plain("FUE_guide_S6_G3_H", D::column(4, 3, 4), D::column(3, 2, 3)),
    };
}

/// Steps 7 to 10.
void addLastSteps(TutorialGuide::Tables& tables) {
    tables["1107_3579"] = {plain("FUE_guide_S7_G1", D::rows(0, 4))};
    tables["1107_3580"] = {
        plain("FUE_guide_S7_G2_A", D::row(0), std::nullopt, D::row(0)),
        plain("FUE_guide_S7_G2_B", D::columns(1, 3, 1, 3), D::row(0)),
    };
    // Six cells in three rows: (1, 0), then (1, 1) and (2, 1), then (1, 2) to (3, 2). They start a
    // chain of four pictures in which the two middle ones wait for a single cell each, and the
    // last has no end cells.
    const Cells firstSteps = D::singleCell(1, 0) + D::row(1, 1, 2) + D::row(2, 1, 3);
    tables["1107_3581"] = {
        plain("FUE_guide_S7_G3_A", firstSteps, std::nullopt, firstSteps),
        plain("FUE_guide_S7_G3_B", D::singleCell(2, 3), firstSteps, D::singleCell(2, 3)),
        plain("FUE_guide_S7_G3_C", D::singleCell(3, 3), D::singleCell(2, 3), D::singleCell(3, 3)),
        plain("FUE_guide_S7_G3_D", D::row(3, 2, 4) + D::row(4), D::singleCell(3, 3)),
    };

    const Cells fullRows = D::row(1) + D::row(3);
    const Cells sides = D::column(0, 0, 3) + D::column(4, 0, 3);
    // The second picture starts on (0, 3) and (4, 3) alone. Both are the outer cells of row 3, so
    // they are part of the full rows that end the first picture and also of the sides framed next.
    tables["1110_3584"] = {
        plain("FUE_guide_S10_G3_A", fullRows, std::nullopt, fullRows),
        plain("FUE_guide_S10_G3_B", sides, cells({{0, 3}, {4, 3}}), sides),
    };
}

TutorialGuide::Tables firstSeries() {
    TutorialGuide::Tables tables;
    addFirstSteps(tables);
    addMiddleSteps(tables);
    addLastSteps(tables);
    return tables;
}

}

const TutorialGuide::Tables& TutorialGuide::GUIDES() {
    // Built on the first call and kept for the rest of the program, so references and pointers
    // into the table stay valid.
    static const Tables tables = [] {
        Tables built = firstSeries();
        // The phone layout's map draws its guides from the solution.
        addSmartGuides(built);
        return built;
    }();
    return tables;
}

const TutorialGuide::Tables& TutorialGuide::GUIDES_V11() {
    static const Tables tables = [] {
        Tables built = laterSeries(GUIDES(), SECOND_SERIES);
        // These two grids reuse guides of the first series, replacing any entry already built
        // under their ids. at() throws if the source id is missing, so 1105_3375 and 1105_3376
        // must stay in GUIDES().
        built["1120_3629"] = GUIDES().at("1105_3375");
        built["1120_3630"] = GUIDES().at("1105_3376");
        return built;
    }();
    return tables;
}

const TutorialGuide::Tables& TutorialGuide::GUIDES_SMART_ALT() {
    static const Tables tables = laterSeries(GUIDES(), PHONE_SECOND_SERIES);
    return tables;
}

const GuideDefinitions* TutorialGuide::definitionsOf(const std::string& gridFullId) {
    // The first table that knows the id wins, so an entry in GUIDES() hides one with the same id
    // in the later tables.
    for (const Tables* tables : {&GUIDES(), &GUIDES_V11(), &GUIDES_SMART_ALT()}) {
        if (const auto found = tables->find(gridFullId); found != tables->end()) {
            // The pointer leads into a static table; the caller must not delete it. An unknown id
            // gives nullptr.
            return &found->second;
        }
    }
    return nullptr;
}

}
