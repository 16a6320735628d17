/*
 * Lays out a check box and its translated label on a rounded panel, and forwards each change of
 * the box to the tutorial. The helper is created in construct, so followTutorial may be called
 * only after that has run.
 */
#include "features/tutorial/TutorialSwitch.h"

#include "domain/tutorial/TutorialGate.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "ui/widgets/CheckboxHelper.h"

namespace quarrow::inline features {
namespace {

constexpr double LABEL_GAP = 10;
constexpr Rgb PANEL_FILL = 0xF3E7AD;
constexpr Rgb PANEL_BORDER = 0xFFFFFF;
constexpr Rgb LABEL_COLOR = 0xFFFFFF;
constexpr double CORNER = 16;
constexpr int LABEL_SIZE = 18;

}

void TutorialSwitch::construct() {
    Sprite::construct();
    // Added first so that it lies behind the box and the label, but drawn last, because its size
    // depends on the translated label.
    const Ref<Shape> panel = addChild(make<Shape>());
    const Ref<Clip> box = addChild(Classes::getClip("mb.CheckBox"));
    box->setPosition(H_MARGIN, V_MARGIN);
    const auto label = addChild(make<TextField>(
        TextFormat{.font = "Trebuchet MS Bold", .size = LABEL_SIZE, .color = LABEL_COLOR}, _("Show tips")));
    label->setSelectable(false);
    label->setAutoSize(AutoSize::Left);
    // Auto-sizing has to be set before the label's height is read. With a box 30 high and a label
    // 22 high, the label sits at 4 + (30 - 22) / 2 = 8.
    label->setPosition(box->x() + box->width() + LABEL_GAP, box->y() + (box->height() - label->height()) / 2);

    const double width = label->x() + label->width() + H_MARGIN;
    const double height = box->height() + 2 * V_MARGIN;
    panel->graphics()
        .lineStyle(1, PANEL_BORDER)
        .beginFill(PANEL_FILL)
        .drawRoundRect({0, 0, width, height}, CORNER, CORNER)
        .endFill();
    _checkboxHelper = make<CheckboxHelper>(box, _checked);
}

void TutorialSwitch::followTutorial(TutorialGate& tutorial) {
    tutorial.setTipsView(Ref<DisplayObject>(this));
    // The callback keeps a reference to the tutorial, which must therefore outlive it.
    _checkboxHelper->setCallBack({this, [&tutorial](bool checked) { tutorial.setShowTips(checked); }});
}

void TutorialSwitch::dispose() {
    if (_checkboxHelper) {
        _checkboxHelper->dispose();
    }
    Sprite::dispose();
}

}
