/*
 * Builds the tutorial's content once, in the constructor, and then answers lookups from it.
 * Scripts are lists of steps, each pairing a message with a condition; the small helpers at the
 * top keep those lists readable. The tables are keyed "step_grid", and the second tablet series
 * and both phone series are derived from the first tablet series, so a text changed there can show
 * up in all four. The layout settings are read while scripts and tables are built, so they must be
 * settled before install() is first called.
 */
#include "features/tutorial/lessons/TutorialData.h"

#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/BoosterCondition.h"
#include "features/tutorial/condition/ButtonCondition.h"
#include "features/tutorial/condition/DisplayCondition.h"
#include "features/tutorial/condition/ForegroundCondition.h"
#include "features/tutorial/condition/GemsCondition.h"
#include "features/tutorial/condition/GpuButtonCondition.h"
#include "features/tutorial/condition/GpuDisplayCondition.h"
#include "features/tutorial/condition/GridCondition.h"
#include "features/tutorial/condition/HealthChangedCondition.h"
#include "features/tutorial/condition/PinCondition.h"
#include "features/tutorial/condition/ScreenCondition.h"
#include "features/tutorial/condition/SolverCondition.h"
#include "features/tutorial/condition/SwitchLayoutCondition.h"
#include "features/tutorial/condition/TimeCondition.h"
#include "features/tutorial/condition/ToolCondition.h"
#include "features/tutorial/lessons/ElementPaths.h"
#include "features/tutorial/lessons/LessonTexts.h"
#include "features/tutorial/lessons/MistakeCase.h"
#include "features/tutorial/lessons/StepSeries.h"
#include "features/tutorial/lessons/TutorialGuide.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "lumo/context/SettingsContext.h"
#include "platform/core/Runtime.h"

#include <numbers>

namespace quarrow::inline features {
namespace {

using namespace LessonTexts;
using Steps = TutorialScript::Steps;
using Mistakes = TutorialScript::MistakeCases;

constexpr double PI = std::numbers::pi;

/// The layout mode is fixed by the time the tables are built: the tablet takes the touch wording everywhere.
bool touchPlay() {
    return settingsContext().isMobileLayout();
}

// Shorthand for the step lists below. A label of std::nullopt gives a step without one, and the
// parameters are taken by value so that temporaries can be moved into the step.
Ref<TutorialStep> step(std::optional<std::string> label, std::string message, Ref<TutorialCondition> condition = {},
                       TutorialStep::Options options = {}) {
    return make<TutorialStep>(std::move(label), std::move(message), std::move(condition), std::move(options));
}

// Makes a TutorialFreeStep instead of a plain step. It takes no options, so a step that needs a
// fade or a skip picture has to go through step().
Ref<TutorialStep> freeStep(std::optional<std::string> label, std::string message,
                           Ref<TutorialCondition> condition = {}) {
    return make<TutorialFreeStep>(std::move(label), std::move(message), std::move(condition));
}

// The delay is in milliseconds and has no default, so each key frame states its own, even if it is
// 0.
Ref<TutorialStep> keyFrame(std::string message, unsigned delayMs, Ref<TutorialCondition> condition = {},
                           TutorialKeyFrame::Options options = {}) {
    return make<TutorialKeyFrame>(std::move(message), delayMs, std::move(condition), options);
}

Ref<TutorialScript> script(std::string label, Steps steps, TutorialScript::Options options = {}) {
    return make<TutorialScript>(std::move(label), std::move(steps), std::move(options));
}

// Takes a list of any length, so even a single condition can be wrapped, as the trap and poison
// lessons do.
Ref<TutorialCondition> all(CompositeCondition::Conditions parts) {
    return make<CompositeCondition>(std::move(parts));
}

// For exactly two conditions, held in a DualCondition rather than in the composite that all()
// makes.
Ref<TutorialCondition> both(Ref<TutorialCondition> first, Ref<TutorialCondition> second) {
    return make<DualCondition>(std::move(first), std::move(second));
}

Ref<TutorialCondition> gpuButton(std::string path, std::string container, GpuButtonOptions options = {},
                                 std::string hitPath = {}) {
    return make<GpuButtonCondition>(GpuButtonTarget{.buttonPath = std::move(path),
                                                    .hitPath = std::move(hitPath),
                                                    .containerClass = std::move(container)},
                                    options);
}

// Turns the element's path and container into strings of their own and passes no separate hit
// path.
Ref<TutorialCondition> gpuButton(const ElementPaths::Element& element, GpuButtonOptions options = {}) {
    return gpuButton(std::string(element.path), std::string(element.container), options);
}

// For buttons of popups, as opposed to gpuButton. The mask path is separate from the button path,
// so the area left open can be larger than the button, such as the whole gem row around its
// button.
Ref<TutorialCondition> popupButton(std::string path, std::string mask, std::string container, ButtonOptions options) {
    return make<ButtonCondition>(ButtonTarget{.buttonPath = std::move(path),
                                              .maskPath = std::move(mask),
                                              .containerClass = std::move(container)},
                                 options);
}

/// The overlay without its dialog, brought above the popups, and a hole over a popup's button.
Ref<TutorialCondition> onPopup(Ref<TutorialCondition> button) {
    return all(
        {make<SwitchLayoutCondition>(TutorialLayer::LAYOUT_NONE), make<ForegroundCondition>(), std::move(button)});
}

/// One mistake case, for the listed cells or, without any, for every cell.
Mistakes error(std::string message, const Cells& cells = {}, std::string direction = std::string(Mistake::ANY)) {
    // The list holds one case. Given cells make it contextual, and MistakeCase then expects a 5×5
    // grid because its cell keys count five squares to a row.
    return {make<MistakeCase>(std::move(message), std::move(direction), cells)};
}

// The message points to a literal from LessonTexts, which lives as long as the program, so the
// array can be constexpr and nothing has to be copied or freed.
struct BoosterLesson {
    int id;
    const char* message;
};

/// In the order in which they are registered.
constexpr std::array BOOSTER_LESSONS{
    BoosterLesson{15, HEALTH_KIT}, BoosterLesson{16, SCATTER_SOLVER}, BoosterLesson{78, AREA_SOLVER},
    BoosterLesson{74, ROW_SOLVER}, BoosterLesson{13, TIME_FREEZER},   BoosterLesson{77, COLUMN_SOLVER},
    BoosterLesson{76, SHIELD},
};
// These ids must equal the ones in the array above. With a mismatch the lesson would drop into the
// general branch of addBoosterLessons and lose its extra condition.
constexpr int HEALTH_KIT_ID = 15;
constexpr int FREEZER_ID = 13;
constexpr int SHIELD_ID = 76;
constexpr unsigned BOOSTER_KEY_FRAME_MS = 500;

}

TutorialData& TutorialData::install() {
    if (ITutorialContent* installed = Runtime::find<ITutorialContent>()) {
        // The cast is not checked at run time: whatever is registered as ITutorialContent must be
        // a TutorialData. A repeated call returns the first object and rebuilds nothing, so later
        // changes of the layout settings do not reach its texts.
        return static_cast<TutorialData&>(*installed);
    }
    return Runtime::emplace<ITutorialContent, TutorialData>();
}

// None of the three steps reads what another one builds. Each appends to or fills its own members
// and is meant to run once per object.
TutorialData::TutorialData() {
    buildGridScripts();
    buildCommonScripts();
    buildTables();
}

const char* TutorialData::ERROR_MESSAGE() {
    return LOOK_FIRST;
}

// The grid scripts

void TutorialData::buildGridScripts() {
    // The free step joins the health kit and solver conditions. Its mistake case names one cell
    // and a vertical direction, so MistakeCase::test returns it without any line solving.
    const Ref<TutorialScript> traps = script(
        "1105_3376", {freeStep("teach", TRAPS_BEGIN, both(make<HealthKitCondition>(), make<SolverCondition>(true)))},
        {.mistakeCases = error(MISTAKE_ONE_GAP_TWO, singleCell(2, 1), std::string(Mistake::VERTICAL))});

    // Rows 0, 2 and 4 are the empty ones. This starts the third argument of the CROSS_ROWS step
    // with the positions -3 to -1 ahead of each of these rows.
    Cells emptyRows = row(0, -3, -1) + row(2, -3, -1) + row(4, -3, -1);
    emptyRows = emptyRows + Cells{cell(0, 0), cell(0, 2), cell(0, 4)};
    // With the three cells added above, this makes the nine squares where rows 0, 2 and 4 meet
    // columns 0, 2 and 4. The column step has already crossed them, so the row step asks for the
    // other six: 9 + 6 = 15, three rows of five.
    emptyRows = emptyRows + Cells{cell(2, 0), cell(4, 0), cell(2, 2), cell(4, 2), cell(2, 4), cell(4, 4)};
    // The order of the steps matters. Columns 0, 2 and 4 are crossed first, then what is left of
    // rows 0, 2 and 4, so that just (1, 1), (3, 1), (1, 3) and (3, 3) remain for the last step.
    // The tool is switched before the crossing and again before the filling.
    const Ref<TutorialScript> cross = script(
        "1082_3626",
        {
            step("tool", CROSS_TOOL, both(make<ToolCondition>(ToolMode::Flag), make<SolverCondition>(false))),
            step("cross", CROSS_COLUMNS,
                 make<GridInteractiveCondition>(column(0, -3, 4) + column(2, -3, 4) + column(4, -3, 4))),
            step("cross", CROSS_ROWS,
                 make<GridInteractiveCondition>(
                     Cells{cell(1, 0), cell(3, 0), cell(1, 2), cell(3, 2), cell(1, 4), cell(3, 4)}, std::nullopt,
                     emptyRows)),
            step("tool", FILL_TOOL, both(make<ToolCondition>(ToolMode::Selection), make<SolverCondition>(false))),
            step("teach_02", FILL_REST, make<SolverCondition>(true)),
        },
        {.showTools = true, .mistakeCases = error(MISTAKE_ZERO)});

    // The trap lesson is needed under four ids, one for each series of the map. Cloning keeps its
    // step and its mistake case the same in all of them.
    _gridScripts = {traps, cross, traps->cloneAs("1120_3631"), traps->cloneAs("1135_3664"),
                    traps->cloneAs("7135_3664")};
}

// The common scripts, in registration order

namespace {

// For key frames that the player must not skip.
const TutorialKeyFrame::Options FIXED{.skipable = false};
// Sets the touch phase to the end of the touch, so the lesson goes by the release of the button
// and not by the press.
const GpuButtonOptions ON_RELEASE{.phase = TouchPhase::Ended};

/// The tutorial map's pins, and the lessons of a first trap and a first pick-up.
void addMapLessons(ITutorialContent::Scripts& scripts) {
    // Two key frames, of 1 and 7850 ms, come before the free step. The pin condition is made anew
    // for the second frame and for the free step.
    scripts.push_back(script("map", {keyFrame("", 1), keyFrame("", 7850, make<PinCondition>()),
                                     freeStep("free", "", make<PinCondition>())}));

    // A step label need not be unique across scripts: "hint" also names the steps of poison and
    // freepp. The script's own label tells them apart.
    scripts.push_back(script("trap", {step("hint", TRAP, all({make<HealthKitCondition>()}))}));
    scripts.push_back(script("poison", {step("hint", POISON, all({make<HealthKitCondition>()}))}));
    scripts.push_back(script(
        "doober", {step("dooberhint", DOOBER, all({make<HealthChangedCondition>(), make<HealthKitCondition>()}))}));
}

/// The lessons of lives and gems: out of lives, the first gems, the bank's free gems and its starter gems.
void addLivesAndGemsLessons(ITutorialContent::Scripts& scripts) {
    scripts.push_back(
        script("startergems",
               {freeStep(std::nullopt, "",
                         onPopup(popupButton("starterGemRow._btn", "", "ClassicMorePpMessageBox", {.oval = false})))}));

    // The key frame gives a pause of 100 ms before the step that works on the popup. PI / 2 turns
    // the hint by a quarter, 90 degrees.
    scripts.push_back(script(
        "ppIntro",
        {keyFrame("", 100), freeStep(std::nullopt, "",
                                     onPopup(popupButton("mainButton", "mainButton", "ClassicBaseTamselMessageBox",
                                                         {.oval = false,
                                                          .forceButtonVisible = true,
                                                          .hintOffset = Point{-320, 30},
                                                          .hintRotation = Angle::fromRadians(PI / 2)})))},
        {.showTools = true}));

    // The phone's hand comes from above and to the left of the heart, so that the timer beside it, which the lesson
    // speaks of, stays in view.
    const GpuButtonOptions phoneHeart{.phase = TouchPhase::Ended, .hintRotation = Angle::fromRadians(PI)};
    // Two fixed frames of 100 ms each stand between the tap on the heart and the step that looks
    // for a button in the popup, about 200 ms that cannot be skipped.
    const Steps phoneOutOfLives{step("lives", LIVES_LONG, gpuButton(ElementPaths::LIVES_BUTTON, phoneHeart)),
                                keyFrame("", 100, {}, FIXED), keyFrame("", 100, {}, FIXED),
                                step("more", MORE_LIVES, popupButton("tutoButton", "", "ClassicMoreHpMessageBox", {}))};
    // The list is passed as a copy, because the phone branch below needs it again.
    scripts.push_back(script("smart_ool", phoneOutOfLives));

    // The tablet explains in stages: the counter, then the refill over the middle and right parts
    // of its frame, then the heart button. The closing free step switches the layout to
    // LAYOUT_NONE.
    scripts.push_back(script(
        "ool",
        {step("lives", LIVES,
              make<GpuDisplayCondition>(GpuDisplayOptions{
                  .alignment = "L", .objectPath = "menuHpCounter.tutoButton", .containerClass = "MapMenuScreen"})),
         step("refill", REFILL,
              both(make<GpuDisplayCondition>(GpuDisplayOptions{.alignment = "B",
                                                               .oval = false,
                                                               .objectPath = "menuHpCounter._frameMid",
                                                               .containerClass = "MapMenuScreen"}),
                   make<GpuDisplayCondition>(GpuDisplayOptions{.alignment = "",
                                                               .oval = false,
                                                               .objectPath = "menuHpCounter._frameRight",
                                                               .containerClass = "MapMenuScreen"}))),
         step("more", MORE_LIVES, gpuButton(ElementPaths::LIVES_BUTTON, ON_RELEASE)),
         freeStep("ask", "", make<SwitchLayoutCondition>(TutorialLayer::LAYOUT_NONE))}));
    // This has to follow the push of "ool" directly. back() is whatever script came last, so a
    // script pushed in between would be replaced in its place. Replacing, not adding, keeps the
    // label "ool" single.
    if (settingsContext().isSmartLayout) {
        // The phone's out-of-lives lesson is its own, under the same label.
        scripts.back() = script("ool", phoneOutOfLives);
    }

    scripts.push_back(script("freepp", {step("hint", FIRST_GEMS, make<GemsCondition>())}));

    const auto tutoRow = [](std::string button) {
        // Read before the call below, because std::move(button) may leave the string empty and the
        // order in which arguments are evaluated is not fixed. A given button path forces the
        // button visible; without a path just the row is masked.
        const bool forced = !button.empty();
        return onPopup(popupButton(std::move(button), "tutoRow", "ClassicMorePpMessageBox",
                                   {.oval = false, .forceButtonVisible = forced}));
    };
    // Both steps use the same row as their mask. The first shows it for 10 ms and cannot be
    // skipped, the second points to the button inside it.
    scripts.push_back(
        script("freepprow", {keyFrame("", 10, tutoRow(""), FIXED), step("offer", "", tutoRow("tutoRow._btn"))}));
    // The phone's hand, turned so that it stays on the screen beside the row's button at the right edge, points up at
    // the button from below it: its fingertip, at its position, lies a little under the button's middle.
    scripts.push_back(
        script("freepprow_smart", {step("offer", "",
                                        onPopup(popupButton("tutoRow._btn", "tutoRow", "ClassicMorePpMessageBox",
                                                            {.oval = false,
                                                             .forceButtonVisible = true,
                                                             .hintOffset = Point{0, 8},
                                                             .hintRotation = Angle::fromRadians(PI / 2)})))}));
}

/// A lesson for each booster given as a gift, on the tablet's panel and on the phone's bar.
void addBoosterLessons(ITutorialContent::Scripts& scripts) {
    // Makes one tablet script per lesson, labelled by id, such as "booster_15" for the health kit.
    for (const BoosterLesson& lesson : BOOSTER_LESSONS) {
        const Ref<TutorialCondition> booster = make<BoosterCondition>(lesson.id);
        Steps steps;
        if (lesson.id == HEALTH_KIT_ID) {
            // The health kit condition is joined to the booster in the step and made again for the
            // key frame. That frame repeats the message for 500 ms, so the text stays the same
            // when the step is over.
            steps = {step(std::nullopt, lesson.message, both(booster, make<HealthKitCondition>())),
                     keyFrame(lesson.message, BOOSTER_KEY_FRAME_MS, make<HealthKitCondition>(), FIXED)};
        } else if (lesson.id == FREEZER_ID) {
            // Built like the health kit's lesson, with the freeze condition in place of the health
            // kit condition.
            steps = {step(std::nullopt, lesson.message, both(booster, make<FreezeCondition>())),
                     keyFrame(lesson.message, BOOSTER_KEY_FRAME_MS, make<FreezeCondition>(), FIXED)};
        } else if (lesson.id == SHIELD_ID) {
            // The shield adds a solver condition, made with false as in the tool steps of the
            // cross script, and has no closing key frame.
            steps = {step(std::nullopt, lesson.message, both(booster, make<SolverCondition>(false)))};
        } else {
            // The four solver boosters need nothing beyond the booster condition itself.
            steps = {step(std::nullopt, lesson.message, booster)};
        }
        scripts.push_back(script("booster_" + std::to_string(lesson.id), std::move(steps)));
    }

    // A second pass, so that all the tablet scripts are registered before the first phone script.
    for (const BoosterLesson& lesson : BOOSTER_LESSONS) {
        // The freezer gets no phone script: there is no "booster_13_smart", and seven lessons give
        // six phone scripts.
        if (lesson.id == FREEZER_ID) {
            continue;
        }
        const auto inLayout =
            make<SwitchLayoutCondition>(TutorialLayer::LAYOUT_NONE, TutorialLayer::LAYOUT_SMART_EMPTY);
        // The first step points to the phone's boosters as a whole. The key frame then follows at
        // once, with a delay of 0, switches the layout and turns to the one booster by its id,
        // under the same message.
        scripts.push_back(
            script("booster_" + std::to_string(lesson.id) + "_smart",
                   {step(std::nullopt, lesson.message, gpuButton(ElementPaths::PHONE_BOOSTERS, ON_RELEASE)),
                    keyFrame(lesson.message, 0, all({inLayout, make<BoosterCondition>(lesson.id)}),
                             {.skipable = false, .instant = true})}));
    }
}

/// The bonus page's spot, and the lessons that lead a player from the map to the Legendary Quest.
void addPageAndLegendaryLessons(ITutorialContent::Scripts& scripts) {
    scripts.push_back(script("page", {keyFrame("", 0, make<PinCondition>())}));

    // Shared by all four steps below. step() takes its options by value, so each step gets its own
    // copy.
    const TutorialStep::Options withSkipPicture{.skipButtonType = std::string(TutorialStep::SKIP_PICTO)};
    // The steps lead from one screen to the next, hence multiScreen. The last message depends on
    // touchPlay(), which is asked when the script is built and not when it is shown.
    scripts.push_back(script(
        "legpitch",
        {step("a1_map", LEGEND_BOOK,
              gpuButton(ElementPaths::MENU_BACK_BUTTON, {.border = 28, .phase = TouchPhase::Ended}), withSkipPicture),
         step("b1_start", LEGEND_START,
              gpuButton(ElementPaths::QUEST_BUTTON, {.border = 10, .phase = TouchPhase::Ended}), withSkipPicture),
         step("c1_selec", LEGEND_CARDS,
              gpuButton(ElementPaths::CURRENT_CARD, {.oval = false, .phase = TouchPhase::Ended}), withSkipPicture),
         step("d1_map", touchPlay() ? LEGEND_LEVEL : LEGEND_LEVEL_MOUSE, make<PinCondition>(), withSkipPicture)},
        {.multiScreen = true}));

    // For the steps that wait for a screen, with the fade to black switched on.
    const TutorialStep::Options dark{.fadeToBlack = true};
    // Steps without a label bridge the changes of screen. After a tap they repeat the message just
    // shown while they wait for the named screen; before the card step one carries the card
    // message with a time condition of 250. A changed text has to be changed in the bridging steps
    // too.
    scripts.push_back(script(
        "legpitchmob",
        {step("a1_map", LEGEND_BOOK, gpuButton(ElementPaths::BOOK_BUTTON, {.border = 28, .phase = TouchPhase::Ended})),
         step(std::nullopt, LEGEND_BOOK, make<ScreenCondition>("MapSelectorScreen"), dark),
         step("b1_selec", LEGEND_SWITCH,
              gpuButton(ElementPaths::QUEST_SWITCH, {.border = 10, .phase = TouchPhase::Ended})),
         step(std::nullopt, LEGEND_SWITCH, make<ScreenCondition>("MapSelectorScreen"), dark),
         step(std::nullopt, LEGEND_CARDS, make<TimeCondition>(250)),
         step(
             "c1_selec", LEGEND_CARDS,
             gpuButton(
                 ElementPaths::CURRENT_CARD,
                 {.oval = false, .phase = TouchPhase::Ended, .offset = Point{-8, -5}, .borderPoint = Point{-22, -11}})),
         step(std::nullopt, LEGEND_CARDS, make<ScreenCondition>("MapScreen"), dark),
         step("d1_map", LEGEND_LEVEL, make<PinCondition>())},
        {.multiScreen = true}));
}

}

// Each helper appends to the same list, so the order of the calls is the order of registration,
// and a second call would register every script twice.
void TutorialData::buildCommonScripts() {
    addMapLessons(_commonScripts);
    addLivesAndGemsLessons(_commonScripts);
    addBoosterLessons(_commonScripts);
    addPageAndLegendaryLessons(_commonScripts);
}

// The tables of the tutorial map's grids

namespace {

using Table = TutorialData::Table;

/// The first series of the tutorial map.
Table firstSeries(bool touch, const std::string& swipeWording) {
    // Keys must start with the step number and contain an underscore, because laterSeries splits
    // them there: 1101_3562 becomes step 1101 and the tail _3562, and returns as 1116_3562. A key
    // that does not start with a number makes std::stoi throw.
    return {
        {"1101_3561", touch ? WELCOME_TOUCH : WELCOME_MOUSE},
        {"1101_3562", ONE_RUN},
        {"1101_3563", TWO_RUNS},
        {"1101_3565", COLUMNS},
        {"1101_3566", COLUMN_LIKE_ROW},
        {"1101_3567", TOGETHER},
        {"1101_3573", SHAPES},
        {"1102_3574", YOUR_TURN},
        {"1102_3568", FULL_LINES},
        {"1102_3569", FULL_LINES_FIRST},
        {"1102_3570", ZERO_LINES},
        {"1102_3571", swipeWording},
        {"1102_3572", IN_ORDER},
        {"1103_3328", ROW_AND_COLUMN_OF_THREE},
        {"1103_3329", touch ? RING_TOUCH : RING_MOUSE},
        {"1103_3330", MIND_THE_GAPS},
        {"1104_3369", ROW_OF_FOUR},
        {"1104_3371", TOP_ROW_EMPTY},
        {"1104_3578", GREY_SQUARES},
        {"1105_3374", ONE_GAP_TWO},
        {"1105_3375", ONCE_MORE},
        {"1106_3576", LINES_OF_FIVE},
        {"1106_3577", touch ? GREY_HINTS_TOUCH : GREY_HINTS_MOUSE},
        {"1106_3575", COMPLETED_GUIDE},
        {"1107_3579", FROM_THE_LEFT},
        {"1107_3580", TOP_THEN_DOWN},
        {"1107_3581", FROM_THE_BORDERS},
        {"1108_3383", ROW_TWO_TWO},
        {"1108_3384", ROW_THREE_ONE},
        {"1108_3385", THREE_RUNS},
        {"1108_3386", ROW_PATTERNS},
        {"1109_3387", COLUMN_TWO_TWO},
        {"1109_3388", COLUMN_ONE_THREE},
        {"1109_3389", NEW_SKILLS},
        {"1109_3390", COLUMN_PRAISE},
        {"1110_3392", DESKTOP_TIP},
        {"1110_3393", CROSS_OUT},
        {"1110_3582", MARKED_SQUARE},
        {"1110_3583", GIVEN_SQUARES},
        {"1110_3584", SUMMARY},
    };
}

/// The second series of the same map: each step 15 later, but for step 1120, whose grids differ.
Table secondSeries(const Table& v10) {
    // Step 1105 is skipped, so no key of step 1120 comes out of the shift and the two entries
    // below cannot meet an existing one.
    Table v11 = laterSeries(v10, SECOND_SERIES);
    // at() throws when the key is missing, so 1105_3374 cannot be removed from the first series
    // without changing this line and the phone's grid 3662.
    v11.emplace("1120_3629", v10.at("1105_3374"));
    v11.emplace("1120_3630", TWO_GAP_ONE);
    return v11;
}

/// The phone's steps: the texts of the first tablet series where a grid is the same, its own elsewhere.
Table phoneSeries(const Table& v10) {
    // Maps a phone grid to the key whose text it borrows. Two grids may share one key, as 3663 and
    // 3664 do, but each key named here must exist in the first series.
    const std::map<std::string, std::string, std::less<>> phoneFromV10{
        {"3644", "1101_3565"}, {"3646", "1101_3562"}, {"3649", "1101_3567"}, {"3650", "1102_3574"},
        {"3651", "1102_3568"}, {"3653", "1102_3570"}, {"3655", "1102_3572"}, {"3656", "1103_3328"},
        {"3657", "1103_3329"}, {"3658", "1103_3330"}, {"3659", "1104_3369"}, {"3660", "1104_3371"},
        {"3661", "1104_3578"}, {"3662", "1105_3374"}, {"3663", "1105_3375"}, {"3664", "1105_3375"},
        {"3665", "1106_3576"}, {"3666", "1106_3577"}, {"3667", "1106_3575"}, {"3668", "1107_3579"},
        {"3669", "1107_3580"}, {"3676", "1108_3383"},
    };
    const std::map<std::string, const char*, std::less<>> phoneOwn{
        {"3643", PHONE_FIRST_CELL},  {"3645", PHONE_TWO_RUNS},      {"3647", PHONE_ONE_THREE},
        {"3648", PHONE_TWO_ROWS},    {"3652", PHONE_CROSS},         {"3654", PHONE_SWIPE},
        {"3671", PHONE_COLUMN_RUNS}, {"3672", PHONE_COLUMN_GAPS},   {"3673", PHONE_SMALL_RUNS},
        {"3674", PHONE_BIG_COLUMNS}, {"3677", PHONE_ROW_THREE_ONE}, {"3678", PHONE_ROW_MIX},
    };
    // Decides which keys the phone table gets. A grid listed in one of the maps above but not here
    // would have no entry at all.
    const std::vector<std::pair<int, std::vector<int>>> phoneSteps{
        {1131, {3643, 3644, 3645, 3646, 3647, 3648, 3649}},
        {1132, {3650, 3651, 3652, 3653, 3654, 3655}},
        {1133, {3656, 3657, 3658}},
        {1134, {3659, 3660, 3661}},
        {1135, {3662, 3663, 3664}},
        {1136, {3665, 3666, 3667}},
        {1137, {3668, 3669}},
        {1138, {3671, 3672, 3673, 3674}},
        {1139, {3676, 3677, 3678}},
        {1140, {3679, 3680, 3681, 3682, 3683}},
    };
    Table smart;
    for (const auto& [stepId, grids] : phoneSteps) {
        for (const int grid : grids) {
            const std::string gridId = std::to_string(grid);
            std::string text;
            // The borrowed text is looked up first and would win if a grid stood in both maps.
            if (const auto taken = phoneFromV10.find(gridId); taken != phoneFromV10.end()) {
                text = v10.at(taken->second);
            } else if (const auto own = phoneOwn.find(gridId); own != phoneOwn.end()) {
                text = own->second;
            }
            // Grid 3643 of step 1131 is stored as 1131_3643. The grids of step 1140 are in neither
            // map, so they are stored with an empty text: wording() finds them and returns a
            // pointer, not null.
            smart.emplace(std::to_string(stepId) + "_" + gridId, text);
        }
    }
    return smart;
}

}

void TutorialData::buildTables() {
    // Has to come before firstSeries(), which takes the chosen text as the entry for 1102_3571.
    _swipeWording = touchPlay() ? SWIPE_TOUCH : SWIPE_MOUSE;
    Table v10 = firstSeries(touchPlay(), _swipeWording);
    Table v11 = secondSeries(v10);
    Table smart = phoneSeries(v10);
    Table smartAlt = laterSeries(smart, PHONE_SECOND_SERIES);
    // The position is the table number that wording() and eraseWording() expect: 0 and 1 for the
    // two tablet series, 2 and 3 for the phone's. The moves come last because the later tables are
    // derived from the earlier ones.
    _wordings = {std::move(v10), std::move(v11), std::move(smart), std::move(smartAlt)};

    const std::string h{HORIZONTAL};
    const std::string v{VERTICAL};
    // Hint directions are not moved along by laterSeries, so each series is written out: 1101_3561
    // and 1116_3561 are the same grid and both need an entry.
    for (const char* key :
         {"1101_3561", "1101_3562", "1101_3563", "1116_3561", "1116_3562", "1116_3563", "1123_3639", "1131_3646",
          "1131_3647", "1139_3676", "1139_3677", "1139_3678", "7131_3646", "7131_3647"}) {
        _hints.emplace(key, h);
    }
    for (const char* key :
         {"1101_3565", "1101_3566", "1116_3565", "1116_3566", "1120_3631", "1123_3635", "1131_3643", "1131_3644",
          "1131_3645", "1138_3671", "1138_3672", "1138_3673", "1138_3674", "7131_3643", "7131_3644", "7131_3645"}) {
        // emplace leaves an existing entry alone, so a grid named in both lists would stay
        // horizontal.
        _hints.emplace(key, v);
    }

    // Written out per series as well. Grid 3571 has the same cells under 1102 and 1117, and grid
    // 3654 under 1132 and 7132.
    _swipeGrids = {
        {"1102_3571", rows(1, 2)},          {"1117_3571", rows(1, 2)},   {"1132_3654", columns(1, 2, 0, 2)},
        {"7132_3654", columns(1, 2, 0, 2)}, {"1121_3576", row(2)},       {"1124_3637", row(0, 0, 9)},
        {"1125_3640", row(1, 0, 9)},        {"1125_3642", row(2, 0, 9)}, {"1126_3625", row(3, 0, 5)},
        {"1130_3080", row(4, 0, 7)},
    };
}

// Null means that the table number is out of range or the grid is not in that table. Otherwise the
// pointer leads into the table itself, so it must not be used after eraseWording() has removed
// that entry.
const std::string* TutorialData::wording(std::size_t table, const std::string& gridFullId) const {
    if (table >= _wordings.size()) {
        return nullptr;
    }
    const auto found = _wordings[table].find(gridFullId);
    return found == _wordings[table].end() ? nullptr : &found->second;
}

// Removes the text from one table only: erasing 1102_3571 from table 0 leaves 1117_3571 in table
// 1. An unknown table or grid is ignored, and nothing here puts an erased text back.
void TutorialData::eraseWording(std::size_t table, const std::string& gridFullId) {
    if (table < _wordings.size()) {
        _wordings[table].erase(gridFullId);
    }
}

// Gives an empty string for a grid without a fixed direction, so callers have to treat empty as
// "none".
std::string TutorialData::hintDirection(const std::string& gridFullId) const {
    const auto found = _hints.find(gridFullId);
    return found == _hints.end() ? std::string() : found->second;
}

// Null for a grid without swipe cells; otherwise a pointer into this object's own table, which the
// caller does not own.
const Cells* TutorialData::swipeCells(const std::string& gridFullId) const {
    const auto found = _swipeGrids.find(gridFullId);
    return found == _swipeGrids.end() ? nullptr : &found->second;
}

// Makes a new layer on each call, tied to the given controller.
Ref<ITutorialLayer> TutorialData::makeLayer(TutorialController& engine) {
    return make<TutorialLayer>(engine);
}

// Passes the choice of guide on to TutorialGuide::build, so what a grid id leads to is decided
// there and not by the tables above.
Ref<ITutorialGuide> TutorialData::makeGuide(const std::string& gridFullId, bool contextualMistakes, bool onlyMistakes) {
    return TutorialGuide::build(gridFullId, contextualMistakes, onlyMistakes);
}

}
