#include "drive/Look.h"

#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "drive/Driver.h"
#include "drive/GridLook.h"
#include "features/tutorial/overlay/DialogItem.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/Context.h"
#include "platform/text/BitmapText.h"
#include "platform/text/TextField.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/screens/Screen.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/BasePictoButton.h"
#include "ui/widgets/SlicedButton.h"

#include <nlohmann/json.hpp>

#include <ranges>

namespace quarrow::inline drive {
namespace {

/// How far letters may reach past what cuts them: their outlines, and the rounding of a scaled stage.
constexpr double TOLERANCE = 2;

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - TOLERANCE && inner.y >= outer.y - TOLERANCE &&
           inner.right() <= outer.right() + TOLERANCE && inner.bottom() <= outer.bottom() + TOLERANCE;
}

bool overlaps(const Rect& one, const Rect& other) {
    const Rect common = one.intersection(other);
    return common.width > TOLERANCE && common.height > TOLERANCE;
}

/// Where a field's lines are drawn, in its own space: from the gutter, aligned in the room that the box leaves.
Rect inkOf(const TextField& field) {
    const Rect box = field.localBounds();
    const double room = std::max(box.width - 2 * TextField::GUTTER, 0.0);
    const double width = std::min(field.textWidth(), box.width);
    const double spare = std::max(room - width, 0.0);
    const TextAlign align = field.defaultTextFormat().align.value_or(TextAlign::Left);
    const double left = align == TextAlign::Left ? 0 : align == TextAlign::Center ? spare / 2 : spare;
    const double height = std::min(field.textHeight(), std::max(box.height - TextField::GUTTER, 0.0));
    return {box.x + TextField::GUTTER + left, box.y + TextField::GUTTER, width, height};
}

/// A popup, a screen or a lesson's dialog: the texts of one are laid out together, and another's may lie over them.
bool isGroup(const Ref<DisplayObject>& object) {
    return object.is<IMessageBox>() || object.is<Screen>() || object.is<DialogItem>();
}

/// What limits the drawing of an object's content and children, in its global space.
std::optional<Rect> clipOf(const DisplayObject& object) {
    if (object.scrollRect()) {
        return object.globalBounds();
    }
    if (const auto clip = object.clipRect()) {
        return object.globalMatrix().apply(*clip);
    }
    if (const Ref<DisplayObject> mask = object.mask()) {
        return mask->parent() ? mask->globalBounds() : object.globalMatrix().apply(mask->bounds());
    }
    return std::nullopt;
}

/// Walks a display layer for what can be seen inside the reference frame.
class Scanner {
public:
    /// `toReference` leads from the layer's global space. Each text's group goes into `groups`.
    Scanner(Look& look, const Matrix& toReference, std::vector<const DisplayObject*>& groups)
        : _look(look), _toReference(toReference), _groups(groups) {}

    void scan(const Ref<DisplayObject>& object) {
        std::vector<Clip> clips;
        scan(object, clips, nullptr);
    }

private:
    struct Clip {
        std::string name;
        /// In the reference frame.
        Rect region;
    };

    void scan(const Ref<DisplayObject>& object, std::vector<Clip>& clips, const DisplayObject* group) {
        if (!object->visible() || object->alpha() == 0) {
            return;
        }
        if (isGroup(object)) {
            group = object.get();
        }
        const std::size_t outerClips = clips.size();
        if (const auto clip = clipOf(*object)) {
            clips.push_back({nameOf(*object), _toReference.apply(*clip)});
        }
        const std::size_t firstText = _look.texts.size();
        if (const auto field = object.as<TextField>()) {
            const Rect ink = _toReference.apply(field->globalMatrix().apply(inkOf(*field)));
            addText(*object, field->text(), ink, clips, group, !field->showsAllText());
        } else if (const auto label = object.as<BitmapText>()) {
            const double designed = label->style().size.value_or(label->font()->size());
            addText(*object, label->text(), _toReference.apply(object->globalBounds()), clips, group, !label->fits(),
                    designed > 0 ? label->fittedSize() / designed : 1);
        } else if (const auto sprite = object.as<Sprite>()) {
            std::ranges::for_each(sprite->children(), [&](const auto& child) { scan(child, clips, group); });
        }
        clips.resize(outerClips);
        if (isButton(object)) {
            add(_look.buttons, *object, textsFrom(firstText));
        }
    }

    static bool isButton(const Ref<DisplayObject>& object) {
        if (object.is<BasePictoButton>() || object.is<SlicedButton>() || object.is<ClassicMbButton>()) {
            return true;
        }
        return object->buttonMode() && !object->parent().is<ClassicMbButton>();
    }

    static std::string nameOf(const DisplayObject& object) {
        if (const auto* button = dynamic_cast<const BasePictoButton*>(&object)) {
            return button->id();
        }
        return object.name().empty() ? std::string(object.className()) : object.name();
    }

    std::string textsFrom(std::size_t first) const {
        std::string joined;
        for (const Look::Element& element : _look.texts | std::views::drop(first)) {
            joined += (joined.empty() ? "" : " ") + element.text;
        }
        return joined;
    }

    static Rect frame() { return {0, 0, double(settingsContext().WIDTH), double(settingsContext().HEIGHT)}; }

    /// The screen's edge, or else the innermost mask, that cuts letters which it does not hide altogether.
    static std::string clipperOf(const Rect& ink, const std::vector<Clip>& clips) {
        if (ink.empty()) {
            return {};
        }
        if (!within(ink, frame())) {
            return "the screen's edge";
        }
        for (const Clip& clip : clips | std::views::reverse) {
            if (!within(ink, clip.region) && overlaps(ink, clip.region)) {
                return "the mask of " + clip.name;
            }
        }
        return {};
    }

    void addText(const DisplayObject& object, std::string text, const Rect& ink, const std::vector<Clip>& clips,
                 const DisplayObject* group, bool cut, double scale = 1) {
        if (text.empty() || !add(_look.texts, object, std::move(text), cut, scale)) {
            return;
        }
        _look.texts.back().ink = ink;
        _look.texts.back().clippedBy = clipperOf(ink, clips);
        _groups.push_back(group);
    }

    bool add(std::vector<Look::Element>& list, const DisplayObject& object, std::string text, bool cut = false,
             double scale = 1) const {
        const Rect bounds = _toReference.apply(object.globalBounds());
        if (!frame().contains(bounds.center())) {
            return false;
        }
        list.push_back({nameOf(object), std::move(text), bounds, cut, scale});
        return true;
    }

    Look& _look;
    Matrix _toReference;
    std::vector<const DisplayObject*>& _groups;
};

/// A text that a later one of its group, drawn over it, covers in part.
void markCovered(std::vector<Look::Element>& texts, const std::vector<const DisplayObject*>& groups) {
    for (std::size_t lower = 0; lower < texts.size(); ++lower) {
        for (std::size_t upper = lower + 1; upper < texts.size() && texts[lower].clippedBy.empty(); ++upper) {
            if (groups[lower] == groups[upper] && texts[lower].text != texts[upper].text &&
                overlaps(texts[lower].ink, texts[upper].ink)) {
                texts[lower].clippedBy = texts[upper].name + " \"" + texts[upper].text + "\"";
            }
        }
    }
}

Json elementsToJson(const std::vector<Look::Element>& elements) {
    Json list = Json::array();
    for (const auto& [name, text, bounds, cut, scale, clippedBy, ink] : elements) {
        list.push_back({{"name", name},
                        {"text", text},
                        {"x", bounds.x},
                        {"y", bounds.y},
                        {"w", bounds.width},
                        {"h", bounds.height}});
        if (cut) {
            list.back()["cut"] = true;
        }
        if (scale < 1) {
            list.back()["scale"] = scale;
        }
        if (!clippedBy.empty()) {
            list.back()["clippedBy"] = clippedBy;
        }
    }
    return list;
}

}

bool isShown(const Ref<DisplayObject>& object) {
    for (Ref<DisplayObject> node = object; node; node = node->parent()) {
        if (!node->visible() || node->alpha() < 0.5 || !node->touchable()) {
            return false;
        }
    }
    return object->stage() != nullptr;
}

Matrix toReference(DisplayObject& object) {
    return object.stage().get() == &ClassicStage::instance() ? Driver::referenceToWindow().inverted()
                                                             : Driver::gpuToReference();
}

Rect referenceBounds(DisplayObject& object) {
    return toReference(object).apply(object.globalBounds());
}

Look Look::take() {
    Look look;
    if (const auto controller = ScreenController::current()) {
        for (const Ref<Screen>& screen : controller->currentScreens()) {
            look.screens.emplace_back(screen->className());
        }
    }
    if (MessageBoxManager::initialized()) {
        for (const Ref<IMessageBox>& popup : MessageBoxManager::instance().displayedMessageBoxes()) {
            look.popups.emplace_back(popup.object()->className());
        }
    }
    if (const auto context = Runtime::find<Context>()) {
        look.lives = context->bean<HpModel>("hpModel")->hp();
        look.gems = context->bean<PpModel>("ppModel")->pp();
    }
    std::vector<const DisplayObject*> groups;
    Scanner(look, Driver::gpuToReference(), groups).scan(&GpuStage::instance());
    Scanner(look, Driver::referenceToWindow().inverted(), groups).scan(&ClassicStage::instance());
    markCovered(look.texts, groups);
    return look;
}

bool Look::shows(std::string_view text) const {
    return std::ranges::find(texts, text, &Element::text) != texts.end();
}

std::optional<Look::Element> Look::button(std::string_view nameOrText) const {
    for (const Element& element : buttons | std::views::reverse) {
        if (element.name == nameOrText || element.text == nameOrText) {
            return element;
        }
    }
    return std::nullopt;
}

Json Look::toJson() const {
    const auto orNull = [](std::optional<int> value) { return value ? Json(*value) : Json(); };
    const auto grid = GridLook::take();
    return {{"screens", screens},
            {"popups", popups},
            {"texts", elementsToJson(texts)},
            {"buttons", elementsToJson(buttons)},
            {"lives", orNull(lives)},
            {"gems", orNull(gems)},
            {"grid", grid ? grid->toJson() : Json()}};
}

}
