/*
 * Builds a slot view for each slot of the selector, then shows those of the current group as a row
 * with arrows around it. The selector holds the state: clicks and arrows only ask it to move, and
 * its SLOT_CHANGED event leads back to onUpdate. There the views refresh, the row is rebuilt, then
 * laid out, then the arrows are shown or hidden, in that order because the layout reads the row
 * just built. Views outside the row leave the display list but stay in their vectors, which
 * dispose goes through.
 */
#include "ui/widgets/slots/SlotSelectorView.h"

#include "lumo/display/Images.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/Text.h"

#include <cmath>

namespace quarrow::inline ui {
namespace {

constexpr int NUMBER_SIZE = 16;
constexpr Rect NUMBER_BOX{0, 0, 40, 40};
constexpr double NUMBER_SPACING = -12;
constexpr double DOT_RADIUS = 3;

// Draws the dot in the middle of a texture as large as a slot, so that a placeholder takes up a
// slot's width in the row. Fractions of the size are cut off for the bitmap.
Ref<Texture> dotTexture(double width, double height) {
    const auto dot = make<Shape>();
    dot->graphics().beginFill(0xFFFFFF).drawCircle({width / 2, height / 2}, DOT_RADIUS).endFill();
    const auto bitmap = make<Bitmap>(static_cast<int>(width), static_cast<int>(height));
    bitmap->draw(*dot);
    return make<Texture>(bitmap);
}

void setShown(const Ref<PictoButton>& arrow, bool shown) {
    if (arrow) {
        arrow->setVisible(shown);
    }
}

}

// Listens to the selector before any view exists. A change that comes before init finds no views,
// an empty row and no arrows, and onUpdate passes over each of these.
void SlotSelectorView::construct() {
    Sprite::construct();
    once(DisplayEvent::ADDED_TO_STAGE, this, &SlotSelectorView::init);
    _slotSelector->on(SlotSelector::SLOT_CHANGED, this, [this] {
        if (!disposed()) {
            onUpdate();
        }
    });
}

void SlotSelectorView::dispose() {
    _slotSelector->offAll(this);
    // Views of other groups are not children at this moment, so they are disposed through the
    // vectors. The exchange empties the members first, so getSlotViewAt finds nothing from here
    // on.
    for (const auto& views : {std::exchange(_slotViews, {}), std::exchange(_placeholders, {})}) {
        for (const Ref<SlotView>& view : views) {
            view->removeAndDispose();
        }
    }
    _slotGroupViews.clear();
    Sprite::dispose();
}

Ref<SlotView> SlotSelectorView::getSlotViewAt(int index) const {
    return index >= 0 && index < std::ssize(_slotViews) ? _slotViews[static_cast<std::size_t>(index)] : nullptr;
}

// The order matters: placeholders take their size from the first slot view, and onUpdate needs the
// views and arrows in place.
void SlotSelectorView::init() {
    for (int index = 0; index < _slotSelector->slotCount(); ++index) {
        const Ref<SlotView> view = addChild(createSlotView(_slotSelector->getSlotAt(index), _slotUIParams));
        view->on(ButtonEvent::TRIGGERED, this, [this, index] { onSlotClicked(getSlotViewAt(index)); });
        _slotViews.push_back(view);
    }
    createPlaceholders();
    createArrows();
    onUpdate();
}

Ref<SlotView> SlotSelectorView::createSlotView(const Ref<SlotModel>& slot, SlotUIParams& params) {
    // The params are the selector view's own, taken by reference, so this replaces the spacing its
    // creator gave. It has to happen before the SlotView takes its copy.
    params.slotTopIconVSpacing = NUMBER_SPACING;
    const std::string number = std::to_string(slot->index() + 1);
    return make<SlotView>(slot, params, Text::autoSizeCreate(FontDefs::BDCS_ORANGE, NUMBER_SIZE, NUMBER_BOX, number));
}

void SlotSelectorView::createPlaceholders() {
    // Without a slot view there is no size for the dots, and without groups nothing to pad.
    if (_slotViews.empty() || _slotSelector->groupSize() <= 0) {
        return;
    }
    const Ref<Texture> dot = dotTexture(_slotViews.front()->width(), _slotViews.front()->height());
    for (int made = 0; made < _slotSelector->groupSize(); ++made) {
        // Index -1 belongs to no slot. The default params name no button, so the view's size is
        // that of its content, the dot image.
        const auto placeholder = make<SlotView>(make<SlotModel>(nullptr, -1, _slotSelector), SlotUIParams{});
        placeholder->addChild(toGpuImage(dot));
        _placeholders.push_back(placeholder);
    }
}

// Slot arrows go through the virtual onPreviousSlot and onNextSlot, which a subclass may override;
// group arrows call the selector directly.
void SlotSelectorView::createArrows() {
    const SlotUIParams& names = _slotUIParams;
    _navLeftArrow = addArrow(names.navLeftArrowSymName, {this, &SlotSelectorView::onPreviousSlot});
    _navRightArrow = addArrow(names.navRightArrowSymName, {this, &SlotSelectorView::onNextSlot});
    _btnLeftArrow = addArrow(names.btnNavLeftArrowSymName, {this, &SlotSelectorView::onPreviousSlot});
    _btnRightArrow = addArrow(names.btnNavRightArrowSymName, {this, &SlotSelectorView::onNextSlot});
    _groupLeftArrow = addArrow(names.groupNavLeftArrowSymName, {_slotSelector, &SlotSelector::gotoPreviousGroup});
    _groupRightArrow = addArrow(names.groupNavRightArrowSymName, {_slotSelector, &SlotSelector::gotoNextGroup});
    _btnLeftArrowDisabled = addArrow(names.btnNavLeftArrowDisabledSymName);
    _btnRightArrowDisabled = addArrow(names.btnNavRightArrowDisabledSymName);
    _groupLeftArrowDisabled = addArrow(names.groupNavLeftArrowDisabledSymName);
    _groupRightArrowDisabled = addArrow(names.groupNavRightArrowDisabledSymName);
}

Ref<PictoButton> SlotSelectorView::addArrow(const std::string& id, const Callback<>& action) {
    if (id.empty()) {
        return nullptr;
    }
    auto arrow = addChild(make<PictoButton>(id));
    arrow->on(ButtonEvent::TRIGGERED, this, [action] { action(); });
    return arrow;
}

void SlotSelectorView::onUpdate() {
    for (const Ref<SlotView>& view : _slotViews) {
        view->update();
    }
    buildRow();
    if (_area && !_slotGroupViews.empty()) {
        layOutRow(*_area);
    }
    updateArrows();
}

void SlotSelectorView::buildRow() {
    // Without groups the row is simply the slot views, and no placeholder enters it.
    const int groupSize = _slotSelector->groupSize();
    if (groupSize <= 0) {
        _slotGroupViews = _slotViews;
        return;
    }
    _slotGroupViews.clear();
    const auto include = [this](const Ref<SlotView>& view, bool inRow) {
        if (inRow) {
            _slotGroupViews.push_back(addChild(view));
        } else {
            removeChild(view);
        }
    };
    for (const Ref<SlotView>& view : _slotViews) {
        include(view, _slotSelector->groupOf(view->slotModel()->index()) == _slotSelector->currentGroupIndex());
    }
    for (const Ref<SlotView>& dot : _placeholders) {
        // The row's size is read afresh for each dot. With a group size of 5 and 3 slots in the
        // group, two dots enter and the rest are taken out.
        include(dot, _slotUIParams.autoFillGroupWithViewPlaceHolders && std::ssize(_slotGroupViews) < groupSize);
    }
}

// Needs a row that is not empty, for front() and for the division. With an area 400 wide and four
// slots of 80, 80 is spare. Spread out, the gap is 20 and the row starts at the area's left edge,
// the last gap falling behind the last slot. With a fixed gap of 10 the three gaps take 30, so the
// row starts 25 in and ends 25 before the right edge.
void SlotSelectorView::layOutRow(const Rect& area) {
    const auto count = static_cast<double>(_slotGroupViews.size());
    const double spare = area.width - _slotGroupViews.front()->width() * count;
    const bool fixed = _slotUIParams.useFixedHSpacing;
    const double gap = std::trunc(fixed ? _slotUIParams.fixedHSpacing : spare / count);
    double x = area.x + (fixed ? (spare - gap * (count - 1)) / 2 : 0);
    for (const Ref<SlotView>& view : _slotGroupViews) {
        view->setPosition(x, area.y);
        x += view->width() + gap;
    }
}

void SlotSelectorView::updateArrows() {
    const SlotSelector& slots = *_slotSelector;
    setShown(_navLeftArrow, slots.hasPreviousItem());
    setShown(_navRightArrow, slots.hasNextItem());
    setShown(_btnLeftArrow, slots.hasPreviousItem());
    setShown(_btnRightArrow, slots.hasNextItem());
    setShown(_btnLeftArrowDisabled, !slots.hasPreviousItem());
    setShown(_btnRightArrowDisabled, !slots.hasNextItem());

    // With fewer slots than one group holds, all four group arrows stay hidden, the disabled ones
    // too.
    const bool paged = slots.groupSize() > 0 && slots.slotCount() >= slots.groupSize();
    setShown(_groupLeftArrow, paged && slots.hasPreviousGroup());
    setShown(_groupRightArrow, paged && slots.hasNextGroup());
    setShown(_groupLeftArrowDisabled, paged && !slots.hasPreviousGroup());
    setShown(_groupRightArrowDisabled, paged && !slots.hasNextGroup());
}

}
