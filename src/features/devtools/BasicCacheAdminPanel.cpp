/*
 * Shows an overlay for inspecting and editing the saved data of the registered caches. A press on
 * the toggle runs display() or hide(); display() opens the first tab, and select() throws away the
 * old page and has the builder of the tab make a new one. On the raw data page, an edited field
 * goes through commit() to its cache, and a change in a cache comes back through refreshRows().
 * Both find their fields in _rows, which lives as long as the page. _selecting marks button
 * changes made by the code itself, so that their handlers ignore them. AdminPanel adds a shared
 * instance, placement and the blocking of touches on the GPU stage.
 */
#include "features/devtools/BasicCacheAdminPanel.h"

#include "domain/persistence/MobileCachable.h"
#include "domain/persistence/TamselDataStore.h"
#include "lumo/context/MobileConfig.h"
#include "lumo/context/MobileIds.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/utils/JsonHelpers.h"
#include "lumo/utils/System.h"
#include "lumo/widgets/BuiltInGraphics.h"
#include "platform/core/Runtime.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/GpuStage.h"
#include "platform/events/CommonEvents.h"
#include "platform/input/KeyEvents.h"
#include "platform/input/MouseEvents.h"
#include "platform/input/SimpleButton.h"
#include "platform/render/Renderer.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline features {
namespace {

using namespace BuiltInGraphics;

constexpr double BUTTON_HEIGHT = 25;
constexpr double ROW_GAP = 5;
constexpr double PAGE_ALPHA = 0.8;
constexpr double CONTENT_X = 5;
constexpr double CONTENT_Y = 15;
constexpr double CONTENT_MARGIN = 10;
constexpr double OPEN_TOGGLE_Y = 30;
constexpr double ROWS_Y = 30;
constexpr double VALUE_WIDTH = 400;
constexpr double VALUE_HEIGHT = 22;
constexpr double LABEL_GAP = 10;
constexpr double MAX_ROWS_SCALE = 1.5;
constexpr Rgb TAB_ON = 0xAAFFAA;
constexpr Rgb TAB_OFF = 0xAAAAAA;
/// The reference width that the top row shares out.
constexpr int REFERENCE_WIDTH = 1024;
// The compiler fills in the moment this source file was compiled, so an incremental build that
// skips the file keeps the older stamp.
constexpr const char* BUILD_STAMP = "r1 " __DATE__ " " __TIME__;

// Kept in Runtime so that all panels share one count of top buttons, which AdminPanel::instance()
// raises.
struct Slots {
    int total = 2;
};

std::string appId() {
    const auto* mobile = dynamic_cast<const MobileConfig*>(&TamselConfig::instance());
    return mobile ? mobile->appId() : "";
}

// An encoded string is shown bare, as abc, and anything else as JSON, so a plain string appears
// with its quotes. commit() reads the text back by the same flag.
std::string rawValue(const Json& value, bool encoded) {
    if (encoded && value.is_string()) {
        return value.get<std::string>();
    }
    return value.dump();
}

Ref<TextField> valueField(const std::string& text, bool editable) {
    auto field = make<TextField>();
    field->setWidth(VALUE_WIDTH);
    field->setHeight(VALUE_HEIGHT);
    field->setBorder(Rgb{0x000000});
    field->setBackground(Rgb{editable ? 0xFFFFFFU : 0xEEEEEEU});
    field->setDefaultTextFormat(TextFormat{.size = 14, .color = 0x000000});
    field->setText(text);
    field->setEditable(editable);
    return field;
}

}

int& BasicCacheAdminPanel::TotalButtons() {
    return Runtime::get<Slots>().total;
}

// Adding one gap before the division allows for n buttons having n - 1 gaps. With 3 buttons it is
// 1029 / 3 - 5 = 338, and 3 * 338 + 2 * 5 = 1024 fills the row exactly.
int BasicCacheAdminPanel::topButtonWidth() {
    return (REFERENCE_WIDTH + 5) / TotalButtons() - 5;
}

// Null and repeated caches are dropped, so a cache gets its rows once on the page.
void BasicCacheAdminPanel::registerCache(const Ref<MobileCachable>& cache) {
    if (cache && std::ranges::find(_caches, cache) == _caches.end()) {
        _caches.push_back(cache);
    }
}

void BasicCacheAdminPanel::init(const Ref<Sprite>& stage, const Ref<BuiltInOnOffButton>& toggle,
                                std::function<void()> onClose) {
    _stage = stage;
    _toggle = toggle;
    _toggleRest = toggle->position();
    stage->addChild(_toggle);
    stage->addChild(_tabRow);
    _toggle->on(CommonEvent::CHANGE, this, &BasicCacheAdminPanel::onToggle);
    // Anything added to the stage later would cover the controls, so they are brought back to the
    // front.
    stage->on(DisplayEvent::ADDED, this, [this] { raise(); });
    hide();
    _onClose = std::move(onClose);
    // display() selects tab 0, so there has to be at least one tab before the panel can open.
    addPanel("rawdata", [this] { return buildRawData(); });
    place();
}

std::vector<Ref<SimpleButton>> BasicCacheAdminPanel::getButtons() {
    const Ref<SimpleButton> clearButton =
        drawButton("Clear", {.size = {static_cast<double>(topButtonWidth()), BUTTON_HEIGHT}});
    clearButton->on(MouseEvent::MOUSE_DOWN, this, &BasicCacheAdminPanel::clear);
    return {clearButton};
}

void BasicCacheAdminPanel::addPanel(const std::string& title, Builder builder) {
    const double width = topButtonWidth();
    const Ref<BuiltInOnOffButton> button =
        drawOnOffButton(title, title, {.onColor = TAB_ON, .offColor = TAB_OFF, .size = {width, BUTTON_HEIGHT}});
    button->setScale(settingsContext().DEVICE_SCALE);
    button->setOn(false);
    // The handler keeps the index and not a reference, because _tabs can move its elements when it
    // grows.
    const std::size_t index = _tabs.size();
    button->on(CommonEvent::CHANGE, this, [this, index] {
        if (!_selecting && _tabs.at(index).button->isOn()) {
            select(index);
        } else if (!_selecting) {
            // A press on the tab in view leaves it in view.
            _selecting = true;
            _tabs.at(index).button->setOn(true);
            _selecting = false;
        }
    });
    _tabs.push_back({button, std::move(builder)});
}

void BasicCacheAdminPanel::addExtraGlobalButton(const Ref<SimpleButton>& button) {
    _globalButtons.push_back(button);
    if (const Ref<Sprite> stage = _stage) {
        stage->addChild(button);
    }
    place();
}

// _displayed decides what a press does, not the state of the button. _onClose runs only for a
// press that closes the panel, not when hide() is called from init() or refresh().
void BasicCacheAdminPanel::onToggle() {
    if (_selecting) {
        return;
    }
    if (!_displayed) {
        display();
    } else {
        hide();
        if (_onClose) {
            _onClose();
        }
    }
}

void BasicCacheAdminPanel::display() {
    const Ref<Sprite> stage = _stage;
    if (!stage) {
        return;
    }
    _displayed = true;
    onDisplayed();
    select(0);
    _tabRow->setVisible(true);
    _toggle->setY(OPEN_TOGGLE_Y);
    // _displayed is already true here, so without the guard the change event of setOn() would
    // reach onToggle() and close the panel again.
    _selecting = true;
    _toggle->setOn(true);
    _selecting = false;
    if (parent() != stage) {
        stage->addChild(this);
    }
    layOutTopRow();
    for (const Ref<SimpleButton>& button : _globalButtons) {
        button->setVisible(false);
    }
    setVisible(true);
    raise();
}

// Also works when the panel is not open: init() uses it to set the closed state. The toggle
// returns to _toggleRest because display() moved it down.
void BasicCacheAdminPanel::hide() {
    _displayed = false;
    onHidden();
    _selecting = true;
    for (const Tab& tab : _tabs) {
        tab.button->setOn(false);
    }
    if (_toggle) {
        _toggle->setOn(false);
        _toggle->setPosition(_toggleRest);
    }
    _selecting = false;
    _tabRow->setVisible(false);
    _page->removeChildren();
    forgetRows();
    for (const Ref<SimpleButton>& button : _globalButtons) {
        button->setVisible(true);
    }
    setVisible(false);
}

// The page is rebuilt from scratch, and the view goes back to the first tab.
void BasicCacheAdminPanel::refresh() {
    hide();
    display();
}

void BasicCacheAdminPanel::select(std::size_t index) {
    const Ref<Sprite> stage = _stage;
    _selecting = true;
    for (std::size_t other = 0; other < _tabs.size(); ++other) {
        _tabs[other].button->setOn(other == index);
    }
    _selecting = false;
    _page->removeChildren();
    // The rows have to be forgotten before the builder runs, since the builder fills _rows and
    // _listened anew. Doing it afterwards would cut the new page off from its caches.
    forgetRows();
    removeChildren();
    const Size size{ClassicStage::instance().stageWidth(), ClassicStage::instance().stageHeight()};
    // The background is added first so that it lies behind the page.
    addChild(drawBg(0xFFFFFF, size.width, size.height, PAGE_ALPHA));
    addChild(_page);
    const Ref<DisplayObject> content = _tabs.at(index).builder();
    _page->addChild(content);
    _page->setPosition(CONTENT_X, CONTENT_Y);
    // The tighter of the two directions wins. Content of 490 by 290 on a stage of 1000 by 600
    // gives min(600 / 300, 1000 / 500) = 2.
    const double scale =
        std::min(size.height / (content->height() + CONTENT_MARGIN), size.width / (content->width() + CONTENT_MARGIN));
    _page->setScale(scale);
}

void BasicCacheAdminPanel::layOutTopRow() {
    _tabRow->removeChildren();
    double x = 0;
    const auto put = [&](const Ref<DisplayObject>& button) {
        _tabRow->addChild(button);
        button->setPosition(x, 0);
        x += button->width() + ROW_GAP;
    };
    for (const Ref<SimpleButton>& button : getButtons()) {
        // The scale is set before put(), which reads the width of the button to find the place of
        // the next one.
        button->setScale(settingsContext().DEVICE_SCALE);
        put(button);
    }
    for (const Tab& tab : _tabs) {
        put(tab.button);
    }
}

// Each object moved goes to the last index, so the global buttons end up above the toggle, and the
// toggle above the tab row. Objects that are not on the stage are passed over, and _raising stops
// a nested call.
void BasicCacheAdminPanel::raise() {
    const Ref<Sprite> stage = _stage;
    if (!stage || _raising) {
        return;
    }
    _raising = true;
    for (const Ref<DisplayObject>& object : std::initializer_list<Ref<DisplayObject>>{_tabRow, _toggle}) {
        if (object && object->parent() == stage) {
            stage->setChildIndex(object, stage->numChildren() - 1);
        }
    }
    for (const Ref<SimpleButton>& button : _globalButtons) {
        if (button->parent() == stage) {
            stage->setChildIndex(button, stage->numChildren() - 1);
        }
    }
    _raising = false;
}

Ref<DisplayObject> BasicCacheAdminPanel::buildRawData() {
    const auto rows = make<Sprite>();
    addFactRows(*rows);
    for (const Ref<MobileCachable>& cache : _caches) {
        addCacheRows(*rows, cache);
    }
    addStoreRows(*rows);
    layOutRawRows(*rows);
    const auto holder = make<Sprite>();
    holder->addChild(rows);
    return holder;
}

void BasicCacheAdminPanel::addFactRows(Sprite& rows) {
    const MobileIds::Ids& ids = MobileIds::ids();
    const std::vector<std::pair<std::string, std::string>> facts{
        {"app", "tm"},
        {"appid", appId()},
        {"device_id", ids.device_id.value_or("")},
        {"mobile_id", MobileIds::mobileId()},
        {"private_id", ids.private_id},
        {"ads_id", ids.ads_id},
        {"version", MobileApplication::versionNumber()},
        {"buildTs", BUILD_STAMP},
        {"driverInfo", Renderer::instance().hasContext() ? Renderer::instance().driverInfo() : ""},
    };
    for (const auto& [label, value] : facts) {
        addRawRow(rows, label, value, {label, nullptr});
    }
}

/// A row a saved value of the cache, kept up to date with the cache from then on.
void BasicCacheAdminPanel::addCacheRows(Sprite& rows, const Ref<MobileCachable>& cache) {
    // Rows are made for the values present now. A key that is null at this point gets no row until
    // the page is built again.
    const Json saved = cache->toObject();
    if (!saved.is_object()) {
        return;
    }
    for (const auto& [key, value] : saved.items()) {
        if (!value.is_null()) {
            addRawRow(rows, key, rawValue(value, cache->encoded), {key, cache});
        }
    }
    // The insertion succeeds once per cache and page, which keeps a second listener from being
    // added. The listener holds the cache weakly and so does not keep it alive.
    if (_listened.insert(&*cache).second) {
        cache->on(CommonEvent::CHANGE, this, [this, weak = Weak<MobileCachable>(cache)] {
            if (const Ref<MobileCachable> changed = weak) {
                refreshRows(changed);
            }
        });
    }
}

/// The data store whole, then each of its groups.
void BasicCacheAdminPanel::addStoreRows(Sprite& rows) {
    TamselDataStore& store = TamselDataStore::instance();
    // Only this row of the store can be edited; the group rows below carry no cache and are
    // read-only.
    addRawRow(rows, "cache", store.toString(), {"cache", &store});
    for (const auto& [label, group] : std::vector<std::pair<std::string, std::string>>{
             {"local cache", "l"}, {"max cache", "max"}, {"min cache", "min"}, {"overwrite cache", "w"}}) {
        // A text that does not parse, or a group that is missing from it, is shown as an empty
        // object.
        const Json state = json::parse(store.toString()).value_or(Json::object());
        addRawRow(rows, label, ZJSON::stringifySorted(state.value(group, Json::object())), {label, nullptr});
    }
}

/// Labels in one column, values in the next, scaled down to the stage's height.
void BasicCacheAdminPanel::layOutRawRows(Sprite& rows) {
    double labelWidth = 0;
    for (int index = 0; index < rows.numChildren(); index += 2) {
        labelWidth = std::max(labelWidth, rows.childAt(index)->width());
    }
    // Labels sit at even child indexes and their values right after them. Child 4 is the label of
    // row 2, at y = 2 * (22 + 2) = 48.
    for (int index = 0; index + 1 < rows.numChildren(); index += 2) {
        const int row = index / 2;
        const double y = row * (VALUE_HEIGHT + 2);
        rows.childAt(index)->setPosition(0, y);
        rows.childAt(index + 1)->setPosition(labelWidth + LABEL_GAP, y);
    }
    rows.setY(ROWS_Y);
    // Rows 1200 high on a stage of 600 are halved, while rows 100 high stop at 1.5 instead of
    // growing sixfold. The lower bound of 1 avoids a division by zero.
    rows.setScale(std::min(MAX_ROWS_SCALE, ClassicStage::instance().stageHeight() / std::max(1.0, rows.height())));
}

// The label must be added just before its field, because layOutRawRows() pairs children by index.
// A row without a cache is read-only and stays out of _rows.
void BasicCacheAdminPanel::addRawRow(Sprite& rows, const std::string& label, const std::string& value,
                                     const CacheInfo& info) {
    rows.addChild(drawText(label, {.size = {10, VALUE_HEIGHT}, .fontSize = 14}));
    const Ref<TextField> field = valueField(value, info.cache != nullptr);
    rows.addChild(field);
    if (!info.cache) {
        return;
    }
    _rows.push_back({field, info});
    const Weak<MobileCachable> cache = info.cache;
    field->on(KeyEvent::KEY_UP, this, [this, cache](const KeyData& key) {
        if (const Ref<MobileCachable> edited = cache; edited && key.key == Key::Enter) {
            commit(edited);
        }
    });
    field->on(FocusEvent::FOCUS_OUT, this, [this, cache] {
        if (const Ref<MobileCachable> edited = cache) {
            commit(edited);
        }
    });
}

// Sends all the rows of the cache, not just the edited one. The object is complete before
// fromAdmin() is called, so one bad field holds back the changes in the others too.
void BasicCacheAdminPanel::commit(const Ref<MobileCachable>& cache) {
    Json edited = Json::object();
    for (const auto& [field, info] : _rows) {
        if (info.cache != cache) {
            continue;
        }
        // The text of an encoded cache is passed on as a string, with no parsing, so it cannot
        // fail here.
        if (cache->encoded) {
            edited[info.key] = Json(field->text());
            continue;
        }
        // Text that is not JSON throws here, and the model stays as it was.
        const std::optional<Json> parsed = json::parse(field->text());
        if (!parsed) {
            throw std::invalid_argument("not JSON: " + field->text());
        }
        edited[info.key] = *parsed;
    }
    cache->fromAdmin(edited);
}

// Overwrites the text of the fields, including an edit not yet committed. A key that the cache no
// longer has leaves its field blank.
void BasicCacheAdminPanel::refreshRows(const Ref<MobileCachable>& cache) {
    const Json saved = cache->toObject();
    for (const auto& [field, info] : _rows) {
        if (info.cache == cache) {
            const Json& value = saved.is_object() ? json::field(saved, info.key) : Json();
            field->setText(value.is_null() ? "" : rawValue(value, cache->encoded));
        }
    }
}

void BasicCacheAdminPanel::clear() {
    for (const Ref<MobileCachable>& cache : _caches) {
        cache->init();
    }
    // refreshRows() can only fill rows that exist, so the page is rebuilt to show keys that appear
    // or vanish with the reset.
    refresh();
}

void BasicCacheAdminPanel::forgetRows() {
    _rows.clear();
    for (const Ref<MobileCachable>& cache : _caches) {
        cache->off(CommonEvent::CHANGE, this);
    }
    // Without this the next build would take the caches for already listened to, and its rows
    // would no longer follow them.
    _listened.clear();
}

AdminPanel& AdminPanel::instance() {
    if (AdminPanel* panel = Runtime::find<AdminPanel>()) {
        return *panel;
    }
    // Counted on creation only, and before the panel is made, so that button widths worked out
    // from then on allow for it.
    TotalButtons() += 1;
    return Runtime::emplace<AdminPanel>();
}

void AdminPanel::construct() {
    BasicCacheAdminPanel::construct();
    GpuStage::instance().on(DisplayEvent::RESIZE, this, &AdminPanel::place);
}

// While the panel is open the GPU stage takes no touches; hide() gives them back through
// onHidden().
void AdminPanel::onDisplayed() {
    GpuStage::instance().setTouchable(false);
}

void AdminPanel::onHidden() {
    GpuStage::instance().setTouchable(true);
}

void AdminPanel::place() {
    if (!_toggle) {
        return;
    }
    const double scale = settingsContext().DEVICE_SCALE;
    const Rect& viewport = GpuStage::instance().viewport();
    _toggle->setScale(scale);
    // An open panel keeps the lowered y that display() gave the toggle, while the rest position
    // stays at the top edge for hide() to return to.
    _toggle->setPosition(viewport.right() - _toggle->width(), _displayed ? _toggle->y() : 0);
    _toggleRest = {viewport.right() - _toggle->width(), 0};
    for (std::size_t index = 0; index < _globalButtons.size(); ++index) {
        const Ref<SimpleButton>& button = _globalButtons[index];
        button->setScale(scale);
        const auto slot = static_cast<double>(index + 1);
        // Buttons run leftwards from the toggle. With the right edge at 1000, scale 1, a toggle
        // 100 wide and buttons 80 wide, they start at 795 and 690, leaving gaps of 25. The even
        // spacing depends on the buttons being equally wide.
        button->setPosition(viewport.right() - slot * button->width() - _toggle->width() - 25 * slot * scale, 0);
    }
}

}
