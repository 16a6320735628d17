/*
 * Builds the developers' console, a set of tabs whose controls read and change the running game.
 * execute() registers the player's caches with the AdminPanel, starts it, and adds the tabs as
 * callbacks, most of which lead back to the build methods here. Those lay out their controls with
 * the local helpers, and the controls act through events sent by the injected dispatcher or
 * directly on shared objects such as LoaderManager and the AB tests. Both execute() and the
 * builders read the injected fields, so wire() has to come first.
 */
#include "features/devtools/MobileAdminConsoleCommand.h"

#include "features/ads/AdMediator.h"
#include "features/ads/AdNetworkProvider.h"
#include "features/ads/FakeAdsProvider.h"

#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/MapListSession.h"
#include "domain/progress/ProgressController.h"
#include "features/devtools/BasicCacheAdminPanel.h"
#include "features/devtools/CheatMediator.h"
#include "features/devtools/SmartABTestOverridesUpdater.h"
#include "features/settings/LanguageChange.h"
#include "lumo/context/ABTestInfo.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/context/events/DeveloperEvents.h"
#include "lumo/errors/BaseError.h"
#include "lumo/i18n/Locales.h"
#include "lumo/loader/LoaderManager.h"
#include "lumo/loader/NetworkInfoProxy.h"
#include "lumo/time/OneShotTimer.h"
#include "lumo/utils/System.h"
#include "lumo/widgets/BuiltInGraphics.h"
#include "lumo/widgets/BuiltInSpinner.h"
#include "platform/core/Log.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/Display.h"
#include "platform/events/CommonEvents.h"
#include "platform/inject/Wiring.h"
#include "platform/input/InputRouter.h"
#include "platform/input/MouseEvents.h"
#include "platform/input/SimpleButton.h"
#include "platform/locale/LetterCase.h"
#include "platform/text/TextField.h"
#include "ui/popups/factory/SmartTamselMessageBoxFormater.h"
#include "ui/popups/factory/TamselMessageBoxTypes.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace quarrow::inline features {
namespace {

using namespace BuiltInGraphics;

constexpr double TOP = 40;
constexpr double GAP = 20;
constexpr Size WIDE_BUTTON{400, 35};
constexpr Size CONTROL{40, 40};
constexpr Size STEP_BUTTON{25, 25};
constexpr double DESCRIPTION_WIDTH = 150;
constexpr double CELL_GAP = 10;
// How long a switch in the cheat tab stays dimmed before it shows its element's state again.
constexpr double REDISPLAY_MS = 500;
constexpr Rgb ON_COLOR = 0xAAAAFF;
constexpr Rgb OFF_COLOR = 0xAAAAAA;
constexpr Rgb LIGHT_GREEN = 0xAAFFAA;
constexpr Rgb LIGHT_RED = 0xFFAAAA;

/// The console's tabs that come before and after its keys.
constexpr int TABS_BEFORE_KEYS = 3;
constexpr int TABS_AFTER_KEYS = 6;

using Pressed = std::function<void()>;

// Turns the value held by a test into JSON, with one overload per kind of value for std::visit()
// to pick from. A new kind needs its own overload, since otherwise none would fit or an implicit
// conversion could pick a wrong one.
struct AbValueJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(bool value) const { return value; }
    Json operator()(int value) const { return value; }
    Json operator()(const std::vector<int>& value) const { return value; }
    Json operator()(const GridReplacements& value) const {
        // JSON keys are texts, so the numbers on the left are written out: 12 replaced by 15 gives
        // {"12":15}.
        Json record = Json::object();
        for (const auto& [from, to] : value) {
            record[std::to_string(from)] = to;
        }
        return record;
    }
    Json operator()(const PocketTuningParams& value) const {
        return {
            {"trapValue", value.trapValue}, {"dooberValue", value.dooberValue}, {"dooberDensity", value.dooberDensity}};
    }
    Json operator()(const ReengageNotifParams& value) const {
        return {{"enabled", value.enabled}, {"daily", value.daily}, {"oneHourAdvance", value.oneHourAdvance}};
    }
    Json operator()(const PocketLevelTuningParams& value) const {
        return {{"grids", value.grids}, {"initDp", value.initDp}};
    }
    Json operator()(const NonSolvableParams& value) const {
        return {{"enabled", value.enabled}, {"makeHypotheses", value.makeHypotheses}};
    }
};

/// The letter's parameters as JSON, with a blank after every comma.
std::string abValueText(const ABTestInfo& test) {
    std::string text;
    // A test without a value and one whose conversion throws both read "null", so a value that
    // cannot be written does not stop the tab from being drawn. A list of 1 and 2 reads "[1, 2]".
    try {
        text = std::visit(AbValueJson{}, test.value()).dump();
    } catch (const std::exception&) {
        text = "null";
    }
    std::string spaced;
    for (const char character : text) {
        spaced += character;
        if (character == ',') {
            spaced += ' ';
        }
    }
    return spaced;
}

Ref<SimpleButton> button(std::string_view label, Size size, Pressed pressed) {
    Ref<SimpleButton> made = drawButton(label, {.size = size});
    made->on(MouseEvent::MOUSE_DOWN, Runtime::owner(), [pressed = std::move(pressed)] { pressed(); });
    return made;
}

Ref<Sprite> grid(const Sprite::Children& elements, int perLine, double spacing = GAP) {
    auto holder = make<Sprite>();
    for (const Ref<DisplayObject>& element : elements) {
        holder->addChild(element);
    }
    group(elements, {.hSpacing = static_cast<int>(spacing),
                     .elementsPerLine = perLine,
                     .offset = {0, TOP},
                     .centerElements = false,
                     .vSpacing = static_cast<int>(spacing)});
    return holder;
}

/// The control of an element in the cheat tab, in the element's state.
Ref<DisplayObject> cheatControl(const Ref<CheatElement>& element) {
    if (const auto spinner = element.as<CheatSpinner>()) {
        const auto widget = make<BuiltInSpinner>(
            spinner->value(), SpinnerRange{spinner->range().minimum, spinner->range().maximum, spinner->range().step});
        // The handler holds the widget weakly, because a strong Ref inside the widget's own
        // handler would keep the widget alive for good. The switch below does the same.
        widget->on(CommonEvent::CHANGE, Runtime::owner(), [spinner, weak = Weak<BuiltInSpinner>(widget)] {
            if (const Ref<BuiltInSpinner> changed = weak) {
                spinner->change(changed->value());
            }
        });
        return widget;
    }
    const bool isAction = element->kind() == CheatElement::Kind::Action;
    const Ref<BuiltInOnOffButton> toggle =
        drawOnOffButton(isAction ? "DO.." : "ON", isAction ? "DO" : "OFF",
                        {.onColor = ON_COLOR, .offColor = OFF_COLOR, .size = CONTROL});
    toggle->setOn(element->onCheck());
    toggle->on(CommonEvent::CHANGE, Runtime::owner(), [element, weak = Weak<BuiltInOnOffButton>(toggle)] {
        const Ref<BuiltInOnOffButton> control = weak;
        // A control that already agrees with its element has nothing to run. That also keeps the
        // setOn() calls below from running the cheat a second time, should they raise another
        // change.
        if (!control || control->isOn() == element->onCheck()) {
            return;
        }
        // Full alpha means that no redisplay is pending, so several quick presses share one timer.
        // It is started before the cheat runs, so a cheat that throws still gets its control
        // refreshed 500 ms later.
        if (control->alpha() == 1) {
            control->setAlpha(0.5);
            OneShotTimer::after(REDISPLAY_MS, {Runtime::owner(), [element, weak] {
                                                   if (const Ref<BuiltInOnOffButton> shown = weak) {
                                                       shown->setOn(element->onCheck());
                                                       shown->setAlpha(1);
                                                   }
                                               }});
        }
        element->cheatWithCoolDown();
        // The element decides what is shown, not the press: if its state did not change, the
        // control springs back.
        control->setOn(element->onCheck());
    });
    return toggle;
}

}

void MobileAdminConsoleCommand::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_gameModel, "gameModel");
    wiring.inject(_progressController, "progressController");
    wiring.inject(_progressModel, "progressModel");
    // The CheatMediator exists in a developer build only, so this field may stay empty;
    // buildCheatTab() tests it before use.
    wiring.injectIfPresent(_cheats);
}

void MobileAdminConsoleCommand::onDesktopKey(const EventDispatcher& dispatcher, const KeyData& key) {
    // A field being edited takes its Backspace and "=" for itself.
    if (const auto field = InputRouter::instance().focus().as<TextField>(); field && field->editable()) {
        return;
    }
    auto& sender = const_cast<EventDispatcher&>(dispatcher);
    // Backspace and "=" stand in for the back and menu buttons of a phone, and send the same
    // events as the two buttons in buildPopupTab().
    if (key.key == Key::Backspace) {
        sender.bubble(GameEvent::MOB_BTN_BACK);
    } else if (key.key == Key::Equals) {
        sender.bubble(GameEvent::MOB_BTN_MENU);
    }
}

void MobileAdminConsoleCommand::execute(Event& /*event*/) {
    ClassicStage& stage = ClassicStage::instance();
    // The tighter side decides: a stage of 2048 by 1152 gives min(2, 1.5), so 1.5.
    settingsContext().DEVICE_SCALE = std::min(stage.stageWidth() / 1024, stage.stageHeight() / 768);
    BasicCacheAdminPanel::TotalButtons() += TABS_BEFORE_KEYS;

    AdminPanel& panel = AdminPanel::instance();
    panel.registerCache(_gameModel->hpCache());
    panel.registerCache(_gameModel->boostersInventory());
    panel.registerCache(_progressModel);
    panel.registerCache(_gameModel->ppCache());
    BasicCacheAdminPanel::TotalButtons() += TABS_AFTER_KEYS;

    const double width = BasicCacheAdminPanel::topButtonWidth();
    const Ref<BuiltInOnOffButton> toggle =
        drawOnOffButton("save", "admin", {.onColor = LIGHT_GREEN, .offColor = OFF_COLOR, .size = {width, 25}});
    toggle->setOn(false);
    const Ref<ProgressController> progress = _progressController;
    panel.init(&stage, toggle, [progress] { progress->init(); });

    // The builders hold the command by a counted Ref, since they can be called after execute() has
    // returned and its caller has let go.
    const Ref<const MobileAdminConsoleCommand> self = this;
    panel.addPanel("cheat", [self] { return self->buildCheatTab(); });
    panel.addPanel("lang", [self] { return self->buildLangTab(); });
    panel.addPanel("AB", [self] { return self->buildAbTab(); });
    panel.addPanel("MB", [self] { return self->buildPopupTab(); });
    Display::instance().setShowsStatistics(true);

    if (System::isDesktopDesktop()) {
        const Ref<EventDispatcher> dispatcher = _dispatcher;
        stage.on(KeyEvent::KEY_DOWN, Runtime::owner(),
                 [dispatcher](const KeyData& key) { onDesktopKey(*dispatcher, key); });
    }

    panel.addPanel("web admin", [] { return make<Sprite>(); });
    panel.addPanel("Error", [self] { return self->buildErrorTab(); });
    panel.addPanel("ads", [self] { return self->buildAdsTab(); });

    const Ref<EventDispatcher> dispatcher = _dispatcher;
    // Labelled "CV", but the event carries the code in its own lower case, as one whole text.
    panel.addExtraGlobalButton(button(toUpperCase(CheatMediator::COMPLETION_CODE), {width, 25}, [dispatcher] {
        dispatcher->bubble(GameEvent::CHEAT_AUTO_INPUT, std::string(CheatMediator::COMPLETION_CODE));
    }));
}

Ref<DisplayObject> MobileAdminConsoleCommand::buildCheatTab() const {
    // Without a CheatMediator the tab falls back on the persistent elements, which are static and
    // exist without it.
    const std::vector<Ref<CheatElement>> listed =
        _cheats ? _cheats->registeredCheatElements() : CheatMediator::persistantCheats();
    Sprite::Children rows;
    for (const Ref<CheatElement>& element : listed) {
        // The null separators get no row, so the groups follow each other without a gap.
        if (!element) {
            continue;
        }
        const Ref<DisplayObject> control = cheatControl(element);
        const Ref<TextField> description = drawText(element->description(), {.size = {DESCRIPTION_WIDTH, 40}});
        description->setWidth(DESCRIPTION_WIDTH);
        description->setMultiline(true);
        description->setWordWrap(true);
        description->setText(element->description());
        rows.push_back(drawGroup({control, description}, Order::Horizontal, CELL_GAP));
    }
    const ClassicStage& stage = ClassicStage::instance();
    // About a columns and b rows fit on the stage. The root of a * b / n is then the factor by
    // which a cell could grow if n elements filled the stage, and dividing a by it gives the
    // columns of a grid in the stage's proportions. On 1024 by 768 with 20 elements, a is 4.88 and
    // b is 15.36, the root is 1.94, and 2.52 is rounded up to 3 columns.
    const double a = stage.stageWidth() / (DESCRIPTION_WIDTH + CELL_GAP + CONTROL.width + CELL_GAP);
    const double b = stage.stageHeight() / (CONTROL.height + CELL_GAP);
    // At least 1, so that an empty list does not lead to a division by zero.
    const double n = std::max<double>(1, static_cast<double>(listed.size()));
    const int perLine = static_cast<int>(std::ceil(a / std::sqrt(a * b / n)));
    return grid(rows, std::max(1, perLine), CELL_GAP);
}

Ref<DisplayObject> MobileAdminConsoleCommand::buildLangTab() const {
    Sprite::Children buttons;
    for (const SupportedLocale& locale : supportedLocales) {
        // Copied into a string, which the handler keeps after the loop has moved on.
        const std::string code(locale.code);
        buttons.push_back(
            button(code, WIDE_BUTTON, [code] { make<LanguageChange>(code, Callback<>{}, Callback<>{}); }));
    }
    return grid(buttons, 2);
}

namespace {

/// One line of the AB tab at the height: the test with its letter and parameters, and the buttons that step the
/// letter. Returns what redraws the line.
std::function<void()> addAbLine(Sprite& lines, const Ref<ABTestInfo>& test, double y) {
    const auto text = make<TextField>();
    text->setWidth(760);
    text->setHeight(40);
    text->setDefaultTextFormat(TextFormat{.size = 22, .color = 0x000000});
    // Holds the text field weakly, because the Reset button of buildAbTab() keeps a copy of this
    // function for each line. A star marks a letter that differs from the original one: "[ b* ]"
    // where the original was "a".
    const auto redraw = [test, weak = Weak<TextField>(text)] {
        if (const Ref<TextField> shown = weak) {
            const bool changed = test->originalCondition() && *test->originalCondition() != test->condition();
            shown->setText(test->name() + " [ " + test->condition() + (changed ? "*" : "") + " ] is [ " +
                           abValueText(*test) + " ]");
        }
    };
    redraw();
    const auto stepTo = [test, redraw](int direction) {
        const std::string& current = test->condition();
        // Stepping works on single letters; a condition of any other length is left alone.
        if (current.size() != 1) {
            return;
        }
        // One step along the alphabet: "b" with 1 gives "c", which is taken if the test has it.
        // Before "a" and after "z" the next character is no lower-case letter, so the range test
        // stops the step there. A gap in the test's letters stops it too, as no letter is skipped.
        const std::string next(1, static_cast<char>(current[0] + direction));
        if (next[0] >= 'a' && next[0] <= 'z' && test->hasCondition(next)) {
            test->overrideCondition(next);
            redraw();
            // Saved after each accepted step, so there is no separate button for it.
            SmartABTestOverridesUpdater::save();
        }
    };
    const Ref<SimpleButton> minus = button("-", STEP_BUTTON, [stepTo] { stepTo(-1); });
    const Ref<SimpleButton> plus = button("+", STEP_BUTTON, [stepTo] { stepTo(1); });
    text->setPosition(0, y);
    minus->setPosition(770, y);
    plus->setPosition(770 + 2 * STEP_BUTTON.width, y);
    lines.addChild(text);
    lines.addChild(minus);
    lines.addChild(plus);
    return redraw;
}

}

Ref<DisplayObject> MobileAdminConsoleCommand::buildAbTab() const {
    // Comes first, since each line draws its letter as soon as it is added.
    SmartABTestOverridesUpdater::load();
    const auto lines = make<Sprite>();
    double y = TOP;
    std::vector<std::function<void()>> redraws;
    for (const std::string& name : TamselConfig::instance().allABTestNames()) {
        if (const Ref<ABTestInfo> test = TamselConfig::instance().getABTestInfo(name)) {
            redraws.push_back(addAbLine(*lines, test, y));
            // Moves on only for a test that was found, so an unknown name leaves no hole. With
            // three lines, Reset lands at 40 + 3 * 40 = 160.
            y += 40;
        }
    }
    // The button gets its own copy of the redraws, as the local vector is gone by the time it is
    // pressed. The overrides are reset before the lines are redrawn, so that these show the
    // letters left afterwards.
    const Ref<SimpleButton> reset = button("Reset", STEP_BUTTON, [redraws] {
        SmartABTestOverridesUpdater::reset();
        for (const auto& redraw : redraws) {
            redraw();
        }
    });
    reset->setPosition(0, y);
    lines->addChild(reset);
    return lines;
}

Ref<DisplayObject> MobileAdminConsoleCommand::buildPopupTab() const {
    const Ref<EventDispatcher> dispatcher = _dispatcher;
    return grid({button("GC", WIDE_BUTTON, [] { Log::debug("garbage collection asked for"); }),
                 button("ClassicPleaseWaitMessageBox (2sec)", WIDE_BUTTON,
                        [dispatcher] {
                            dispatcher->bubble(DisplayMessageBoxEvent::EVENT_DISPLAY_MESSAGEBOX,
                                               DisplayMessageBoxEvent{TamselMessageBoxTypes::TYPE_THROBBER,
                                                                      make<PleaseWaitAdapter>(2000)});
                        }),
                 button("Mobile Back btn", WIDE_BUTTON, [dispatcher] { dispatcher->bubble(GameEvent::MOB_BTN_BACK); }),
                 button("Mobile Menu btn", WIDE_BUTTON, [dispatcher] { dispatcher->bubble(GameEvent::MOB_BTN_MENU); })},
                2);
}

Ref<DisplayObject> MobileAdminConsoleCommand::buildErrorTab() const {
    const double width = BasicCacheAdminPanel::topButtonWidth();
    const auto label = [](std::string_view text) { return drawText(text, {.size = {200, 25}}); };
    const Ref<BuiltInOnOffButton> connection =
        drawOnOffButton("on air", "lossy", {.onColor = LIGHT_GREEN, .offColor = LIGHT_RED, .size = {width, 25}});
    // The switch shows the opposite of the flag: on means a connection that is not lossy, so the
    // handler negates it again.
    connection->setOn(!LoaderManager::instance().lossy);
    connection->on(CommonEvent::CHANGE, Runtime::owner(), [weak = Weak<BuiltInOnOffButton>(connection)] {
        if (const Ref<BuiltInOnOffButton> control = weak) {
            LoaderManager::instance().lossy = !control->isOn();
        }
    });
    const Ref<SimpleButton> trigger = button("DO", {width, 25}, [] {
        // Hidden first, because nothing after the throw runs and the panel would stay open over
        // the error.
        AdminPanel::instance().hide();
        throw BaseError("fake error", ErrorOptions{.showReloadButton = true, .doLog = false});
    });
    const Ref<BuiltInOnOffButton> network =
        drawOnOffButton("up", "down", {.onColor = LIGHT_GREEN, .offColor = LIGHT_RED, .size = {width, 25}});
    network->setOn(NetworkInfoProxy::networkInfo().available());
    network->on(CommonEvent::CHANGE, Runtime::owner(), [weak = Weak<BuiltInOnOffButton>(network)] {
        if (const Ref<BuiltInOnOffButton> control = weak) {
            NetworkInfoProxy::networkInfo().setAvailable(control->isOn());
        }
    });
    return grid({drawGroup({label("connection"), connection}), drawGroup({label("trigger error"), trigger}),
                 drawGroup({label("net status"), network})},
                2);
}

Ref<DisplayObject> MobileAdminConsoleCommand::buildAdsTab() const {
    Sprite::Children buttons;
    const std::pair<int, std::string_view> providers[] = {{AdNetworkProvider::PROVIDER_ID, "network"},
                                                          {FakeAdsProvider::PROVIDER_ID, "fake"}};
    const Context* context = Runtime::find<Context>();
    // With no context or no AdMediator this is null, so no button below is ready and the tab still
    // appears, with its buttons off.
    const Ref<AdMediator> ads = context ? context->find<AdMediator>() : nullptr;
    const std::pair<int, std::string_view> zones[] = {{0, "step_end"}, {1, "starter_pack"}, {2, "free_continue"}};
    for (const auto& [provider, providerName] : providers) {
        for (const auto& [zone, zoneName] : zones) {
            const std::string text = std::string(providerName) + "_" + std::string(zoneName);
            // Asked once, while the tab is being built: a button that is not ready then is neither
            // clickable nor given a handler.
            const bool ready = ads && ads->isAdAvailableForProvider(zone, provider);
            const Ref<BuiltInOnOffButton> shown = drawOnOffButton(
                text, text, {.onColor = LIGHT_GREEN, .offColor = OFF_COLOR, .size = {120, 35}, .clickable = ready});
            shown->setOn(ready);
            if (ready) {
                shown->on(CommonEvent::CHANGE, Runtime::owner(), [dispatcher = _dispatcher, zone] {
                    if (const Ref<EventDispatcher> target = dispatcher) {
                        target->dispatch(GameEvent::CHEAT_ADS, zone);
                    }
                });
            }
            buttons.push_back(shown);
        }
    }
    // With three zones per provider, three to a line puts each provider on a line of its own.
    return grid(buttons, 3);
}

}
