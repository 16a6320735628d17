/*
 * Stretches nine skin parts into a frame of a given size: the corners keep their own size, the
 * edges are lengthened between them and the background fills the inside. The skin must have filled
 * the declared fields before assemble() and resizeTo() use them.
 */
#include "ui/popups/PopupFrame.h"

namespace quarrow::inline ui {
namespace {

/// By which the edges reach under the corners.
constexpr double OVERLAP = 1;
constexpr double BACKGROUND_INSET = 25;

}

void PopupFrame::declareParts(SkinFields& fields) {
    fields.add("_bgGrad", _bgGrad);
    fields.add("_top", _top);
    fields.add("_left", _left);
    fields.add("_right", _right);
    fields.add("_bottom", _bottom);
    fields.add("_tl", _tl);
    fields.add("_tr", _tr);
    fields.add("_bl", _bl);
    fields.add("_br", _br);
}

void PopupFrame::assemble() {
    for (const Ref<DisplayObject>& part : {_bgGrad, _top, _left, _right, _bottom, _tl, _tr, _bl, _br}) {
        addChild(part);
    }
}

void PopupFrame::resizeTo(double width, double height) {
    // Where the edges begin, just short of the corner's end. With corners 30 high and a height of
    // 200, the side edges run from 29 to 171, and so reach 1 under the bottom corners, which start
    // at 170. The top-left corner is measured for both ends.
    const Point inner{_tl->width() - OVERLAP, _tl->height() - OVERLAP};
    const double right = width - _tr->width() - OVERLAP;
    const double bottom = height - _bl->height();

    _left->setHeight(height - 2 * inner.y);
    _right->setHeight(height - 2 * inner.y);
    _top->setWidth(width - 2 * inner.x);
    _bottom->setWidth(width - 2 * inner.x);
    _bgGrad->setSize(width - 2 * BACKGROUND_INSET, height - 2 * BACKGROUND_INSET);

    _tl->setPosition(0, 0);
    _top->setPosition(inner.x, 0);
    _tr->setPosition(right, 0);
    _left->setPosition(0, inner.y);
    _right->setPosition(right, inner.y);
    _bl->setPosition(0, bottom);
    _bottom->setPosition(inner.x, bottom);
    _br->setPosition(right, bottom);
    _bgGrad->setPosition(BACKGROUND_INSET, BACKGROUND_INSET);
}

}
