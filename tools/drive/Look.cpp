#include "drive/Look.h"

#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "drive/Driver.h"
#include "drive/GridLook.h"
#include "features/selector/cards/BaseCard.h"
#include "features/tutorial/overlay/DialogItem.h"
#include "features/tutorial/overlay/HintCursors.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "features/tutorial/overlay/TutorialMask.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/inject/Context.h"
#include "platform/text/BitmapText.h"
#include "platform/text/TextField.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/screens/ISettingsView.h"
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
/// The share of a text's letter box that a lesson's opaque pixels may cover: the soft edge of a bubble, not a figure.
constexpr double MOST_COVERED = 0.2;
/// A pixel of at least this alpha hides what lies below it.
constexpr std::uint8_t OPAQUE_ALPHA = 128;
/// Two texts whose letters share fewer pixels than this only brush each other's antialiased edges.
constexpr std::size_t LEAST_MEETING = 4;
/// A hand less opaque than this is still fading in, or out.
constexpr double LEAST_HAND_ALPHA = 0.5;
/// A text less opaque than this is faded out of the way.
constexpr double LEAST_READ_ALPHA = 0.5;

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

/// A lesson's dialog, and the number of texts drawn before it.
struct Lesson {
    Ref<DisplayObject> dialog;
    std::size_t textsBelow = 0;
    Matrix toReference;
};

/// A popup or the settings panel: what lies under it is not meant to be read while it shows.
struct Sheet {
    std::size_t textsBelow = 0;
    /// In the reference frame.
    Rect area;
};

/// What the scan meets besides texts and buttons.
struct Layers {
    std::vector<const DisplayObject*> groups;
    /// What draws a picture or a figure, in drawing order, with its box in the reference frame.
    std::vector<std::pair<Weak<DisplayObject>, Rect>> pictures;
    std::vector<Lesson> lessons;
    std::vector<Ref<TutorialLayer>> overlays;
    std::vector<Sheet> sheets;
};

double shownAlpha(const DisplayObject& object) {
    double alpha = 1;
    for (const DisplayObject* node = &object; node; node = node->parent().get()) {
        alpha *= node->visible() ? node->alpha() : 0;
    }
    return alpha;
}

/// The global box of what an object draws, leaving out the parts that are hidden or wholly transparent.
Rect drawnBounds(const DisplayObject& object) {
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (!sprite) {
        return object.globalBounds();
    }
    Rect drawn;
    for (const Ref<DisplayObject>& child : sprite->children()) {
        if (child->visible() && child->alpha() > 0) {
            const Rect part = drawnBounds(*child);
            drawn = drawn.empty() ? part : part.empty() ? drawn : drawn.united(part);
        }
    }
    return drawn;
}

/// Walks a display layer for what can be seen inside the reference frame.
class Scanner {
public:
    /// `toReference` leads from the layer's global space.
    Scanner(Look& look, const Matrix& toReference, Layers& layers)
        : _look(look), _toReference(toReference), _layers(layers) {}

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
        if (object.is<DialogItem>()) {
            _layers.lessons.push_back({object, _look.texts.size(), _toReference});
        } else if (object.is<IMessageBox>()) {
            addSheet(frame());
        } else if (const auto panel = object.as<ISettingsView>(); panel && panel->isExpended()) {
            // Closed, it keeps its pages beside the frame and shows only its button.
            addSheet(_toReference.apply(drawnBounds(*object)));
        } else if (const auto overlay = object.as<TutorialLayer>()) {
            _layers.overlays.push_back(overlay);
        }
        if ((object.is<ClassicCursor>() || object.is<GpuCursor>()) && shownAlpha(*object) >= LEAST_HAND_ALPHA) {
            const Point point = _toReference.apply(object->globalMatrix().apply(Point{}));
            if (frame().contains(point)) {
                _look.hands.push_back({point, _toReference.apply(object->globalBounds()), object});
            }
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
        } else if ((object.is<Quad>() || object.is<Shape>()) && shownAlpha(*object) >= LEAST_READ_ALPHA) {
            _layers.pictures.emplace_back(object.get(), _toReference.apply(object->globalBounds()));
        }
        clips.resize(outerClips);
        if (isButton(object)) {
            add(_look.buttons, *object, textsFrom(firstText));
        }
    }

    /// A sheet hides the hands drawn before it, as it does the texts.
    void addSheet(const Rect& area) {
        _layers.sheets.push_back({_look.texts.size(), area});
        std::erase_if(_look.hands, [&area](const Look::Hand& hand) { return area.contains(hand.point); });
    }

    static bool isButton(const Ref<DisplayObject>& object) {
        // An episode's card opens it when tapped, as a button does.
        if (object.is<BasePictoButton>() || object.is<SlicedButton>() || object.is<ClassicMbButton>() ||
            object.is<BaseCard>()) {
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

    /// A button's texts as a player reads them, one blank between two: the blanks that a text keeps at its ends
    /// ("Buy for " before its price) draw nothing there.
    std::string textsFrom(std::size_t first) const {
        std::string joined;
        for (const Look::Element& element : _look.texts | std::views::drop(first)) {
            const std::string_view text = trimmed(element.text);
            if (!text.empty()) {
                joined += (joined.empty() ? "" : " ") + std::string(text);
            }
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

    void addText(DisplayObject& object, std::string text, const Rect& ink, const std::vector<Clip>& clips,
                 const DisplayObject* group, bool cut, double scale = 1) {
        if (text.empty() || !add(_look.texts, object, std::move(text), cut, scale)) {
            return;
        }
        _look.texts.back().ink = ink;
        _look.texts.back().clippedBy = clipperOf(ink, clips);
        for (const auto& [picture, box] : _layers.pictures | std::views::reverse) {
            if (box.contains(ink.center())) {
                _look.texts.back().beneath.push_back(picture);
            }
        }
        _layers.groups.push_back(group);
    }

    bool add(std::vector<Look::Element>& list, DisplayObject& object, std::string text, bool cut = false,
             double scale = 1) const {
        const Rect bounds = _toReference.apply(object.globalBounds());
        if (!frame().contains(bounds.center())) {
            return false;
        }
        list.push_back({nameOf(object), std::move(text), bounds, cut, scale});
        list.back().object = &object;
        return true;
    }

    Look& _look;
    Matrix _toReference;
    Layers& _layers;
};

bool opaqueAt(const Pixels& pixels, std::size_t pixel) {
    return pixels.rgba[pixel * Pixels::BYTES_PER_PIXEL + 3] >= OPAQUE_ALPHA;
}

/// Whether the letters of two texts whose boxes overlap are drawn over each other: a box holds room for the outlines
/// and accents of its face, which may reach into a neighbour's box without touching its letters.
bool lettersMeet(const Look::Element& lower, const Look::Element& upper) {
    const Ref<DisplayObject> one = lower.object;
    const Ref<DisplayObject> other = upper.object;
    if (!one || !other) {
        return true;
    }
    const Rect common = lower.ink.intersection(upper.ink);
    const Ref<Bitmap> first = drawnAlone(*one, common);
    const Ref<Bitmap> second = drawnAlone(*other, common);
    const Pixels& below = first->pixels();
    const Pixels& above = second->pixels();
    std::size_t meeting = 0;
    for (std::size_t pixel = 0; pixel < below.rgba.size() / Pixels::BYTES_PER_PIXEL; ++pixel) {
        meeting += opaqueAt(below, pixel) && opaqueAt(above, pixel) ? 1 : 0;
    }
    return meeting >= LEAST_MEETING;
}

/// A text that a later one of its group, drawn over it, covers in part.
void markCovered(std::vector<Look::Element>& texts, const std::vector<const DisplayObject*>& groups) {
    for (std::size_t lower = 0; lower < texts.size(); ++lower) {
        for (std::size_t upper = lower + 1; upper < texts.size() && texts[lower].clippedBy.empty(); ++upper) {
            if (groups[lower] == groups[upper] && texts[lower].text != texts[upper].text &&
                overlaps(texts[lower].ink, texts[upper].ink) && lettersMeet(texts[lower], texts[upper])) {
                texts[lower].clippedBy = texts[upper].name + " \"" + texts[upper].text + "\"";
            }
        }
    }
}

/// The share of the area that the dialog's opaque pixels cover, drawn alone.
double coveredShare(const Lesson& lesson, const Rect& area) {
    const Ref<Bitmap> picture = drawnAlone(*lesson.dialog, area);
    const Pixels& pixels = picture->pixels();
    std::size_t covered = 0;
    for (std::size_t pixel = 0; pixel < pixels.rgba.size() / Pixels::BYTES_PER_PIXEL; ++pixel) {
        covered += opaqueAt(pixels, pixel) ? 1 : 0;
    }
    return double(covered) / (double(pixels.width) * pixels.height);
}

/// Whether a lesson's shade darkens that point of the reference frame.
bool underShade(const std::vector<Ref<TutorialLayer>>& overlays, Point point) {
    return std::ranges::any_of(overlays, [point](const Ref<TutorialLayer>& overlay) {
        if (!overlay->maskVisible()) {
            return false;
        }
        // The shade of the GPU scene takes the scene's global space; the classic one the frame of the overlay's root.
        if (dynamic_cast<const BitmapMask*>(overlay->currentMask())) {
            return overlay->hitTestShade(Driver::gpuToReference().inverted().apply(point), true);
        }
        const Point onWindow = Driver::referenceToWindow().apply(point);
        const Ref<Sprite> root = overlay->parent();
        return overlay->hitTestShade(root ? root->globalToLocal(onWindow) : onWindow, true);
    });
}

/// Whether the point lies beside the rows or above the columns of the grid in play, where its clues stand.
bool amongClues(const std::optional<GridLook>& grid, Point point) {
    if (!grid || grid->centers.empty()) {
        return false;
    }
    const double half = grid->pitch / 2.0;
    const Point first = grid->centers.front();
    const Point last = grid->centers.back();
    const bool besideRows = point.y >= first.y - half && point.y <= last.y + half && point.x < first.x - half;
    const bool aboveColumns = point.x >= first.x - half && point.x <= last.x + half && point.y < first.y - half;
    return besideRows || aboveColumns;
}

/// Why a text is not meant to be read now, if it is not.
enum class Hidden { No, UnderShade, Away };

/// Away: under a popup or the settings panel, or faded out. Under the shade: a lesson darkens it.
std::vector<Hidden> hiddenTexts(const std::vector<Look::Element>& texts, const Layers& layers) {
    std::vector<Hidden> hidden;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const Look::Element& text = texts[index];
        const Ref<DisplayObject> object = text.object;
        const bool underSheet = std::ranges::any_of(layers.sheets, [&](const Sheet& sheet) {
            return index < sheet.textsBelow && overlaps(text.ink, sheet.area);
        });
        hidden.push_back(underSheet || (object && shownAlpha(*object) < LEAST_READ_ALPHA) ? Hidden::Away
                         : underShade(layers.overlays, text.ink.center())                 ? Hidden::UnderShade
                                                                                          : Hidden::No);
    }
    return hidden;
}

/// A text that a lesson's dialog, drawn after it and belonging to something else, covers: the lesson asks the player
/// to read what lies beside it, unless its shade darkens it; the grid's clues, which every lesson of a grid asks the
/// player to read, count under the shade too.
void markCoveredByLessons(std::vector<Look::Element>& texts, const Layers& layers, const std::vector<Hidden>& hidden) {
    const std::optional<GridLook> grid = GridLook::take();
    for (const Lesson& lesson : layers.lessons) {
        const Rect area = lesson.toReference.apply(lesson.dialog->globalBounds());
        const std::string message = lesson.dialog.as<DialogItem>()->message();
        for (std::size_t below = 0; below < lesson.textsBelow; ++below) {
            Look::Element& text = texts[below];
            const bool readable = hidden[below] == Hidden::No ||
                                  (hidden[below] == Hidden::UnderShade && amongClues(grid, text.ink.center()));
            if (readable && text.coveredBy.empty() && layers.groups[below] != lesson.dialog.get() &&
                overlaps(text.ink, area) && coveredShare(lesson, text.ink) > MOST_COVERED) {
                text.coveredBy = "the lesson \"" + message + "\"";
            }
        }
    }
}

Json elementsToJson(const std::vector<Look::Element>& elements) {
    Json list = Json::array();
    for (const auto& [name, text, bounds, cut, scale, clippedBy, ink, coveredBy, shaded, object, beneath] : elements) {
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
        if (!coveredBy.empty()) {
            list.back()["coveredBy"] = coveredBy;
        }
    }
    return list;
}

Json handsToJson(const std::vector<Look::Hand>& hands) {
    Json list = Json::array();
    for (const Look::Hand& hand : hands) {
        list.push_back({{"x", hand.point.x}, {"y", hand.point.y}});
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

Ref<Bitmap> drawnAlone(DisplayObject& object, const Rect& area) {
    const auto picture =
        make<Bitmap>(std::max(1, int(std::ceil(area.width))), std::max(1, int(std::ceil(area.height))));
    picture->draw(object, object.globalMatrix().then(toReference(object)).then(Matrix::translation(-area.x, -area.y)));
    return picture;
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
    Layers layers;
    Scanner(look, Driver::gpuToReference(), layers).scan(&GpuStage::instance());
    Scanner(look, Driver::referenceToWindow().inverted(), layers).scan(&ClassicStage::instance());
    markCovered(look.texts, layers.groups);
    const std::vector<Hidden> hidden = hiddenTexts(look.texts, layers);
    for (std::size_t index = 0; index < look.texts.size(); ++index) {
        // A text that reaches out of a hole of the shade is darkened along the part that does.
        const Rect& ink = look.texts[index].ink;
        look.texts[index].shaded = hidden[index] != Hidden::No ||
                                   underShade(layers.overlays, {ink.x, ink.center().y}) ||
                                   underShade(layers.overlays, {ink.right(), ink.center().y});
    }
    markCoveredByLessons(look.texts, layers, hidden);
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
            {"hands", handsToJson(hands)},
            {"grid", grid ? grid->toJson() : Json()}};
}

}
