#include "drive/Look.h"

#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "drive/Driver.h"
#include "drive/GridLook.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/Context.h"
#include "platform/text/BitmapText.h"
#include "platform/text/TextField.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/BasePictoButton.h"
#include "ui/widgets/SlicedButton.h"

#include <nlohmann/json.hpp>

#include <ranges>

namespace quarrow::inline drive {
namespace {

/// Walks a display layer for what can be seen inside the reference frame.
class Scanner {
public:
    /// `toReference` leads from the layer's global space.
    Scanner(Look& look, const Matrix& toReference) : _look(look), _toReference(toReference) {}

    void scan(const Ref<DisplayObject>& object) {
        if (!object->visible() || object->alpha() == 0) {
            return;
        }
        const std::size_t firstText = _look.texts.size();
        if (const auto field = object.as<TextField>()) {
            add(_look.texts, *object, field->text(), !field->showsAllText());
        } else if (const auto label = object.as<BitmapText>()) {
            const double designed = label->style().size.value_or(label->font()->size());
            add(_look.texts, *object, label->text(), !label->fits(), designed > 0 ? label->fittedSize() / designed : 1);
        } else if (const auto sprite = object.as<Sprite>()) {
            std::ranges::for_each(sprite->children(), [this](const auto& child) { scan(child); });
        }
        if (isButton(object)) {
            add(_look.buttons, *object, textsFrom(firstText));
        }
    }

private:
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

    void add(std::vector<Look::Element>& list, const DisplayObject& object, std::string text, bool cut = false,
             double scale = 1) const {
        const Rect bounds = _toReference.apply(object.globalBounds());
        const Rect frame{0, 0, double(settingsContext().WIDTH), double(settingsContext().HEIGHT)};
        if (frame.contains(bounds.center()) && (&list == &_look.buttons || !text.empty())) {
            list.push_back({nameOf(object), std::move(text), bounds, cut, scale});
        }
    }

    Look& _look;
    Matrix _toReference;
};

Json elementsToJson(const std::vector<Look::Element>& elements) {
    Json list = Json::array();
    for (const auto& [name, text, bounds, cut, scale] : elements) {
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
    Scanner(look, Driver::gpuToReference()).scan(&GpuStage::instance());
    Scanner(look, Driver::referenceToWindow().inverted()).scan(&ClassicStage::instance());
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
