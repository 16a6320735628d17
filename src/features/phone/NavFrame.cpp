/*
 * Builds the phone frame from three pictures and lays it over a blurred cut of the stage
 * background. The constructor only places the frame; computeBlur fills it, using that place to
 * choose the part of the background, so the position must be final by then. The gradient band at
 * the end stands on its own.
 */
#include "features/phone/NavFrame.h"

#include "lumo/context/SettingsContext.h"
#include "ui/resources/ResX.h"
#include "ui/screens/Screen.h"

#include <cmath>

namespace quarrow::inline features {
namespace {

constexpr double STAGE_WIDTH = 640;
constexpr double Y = 759;
constexpr double MIDDLE_BASE = 378;
constexpr double BODY_ALPHA = 0.5;
constexpr Rgb BODY_TINT = 0xBBBBBB;
constexpr Rgb GRADIENT_COLOR = 0x0E4665;
constexpr double GRADIENT_TOP_ALPHA = 0.7;

}

NavFrame::NavFrame(double offset, double yoffset) : _offset(offset) {
    // With an offset of 0 the x is 60 + 22 = 82; an offset of 40 moves it to 102 while the middle
    // piece shrinks from 378 to 338.
    setPosition((offset + STAGE_WIDTH - SIZE.width) / 2 + 22, Y + yoffset);
}

Ref<Sprite> NavFrame::body() const {
    auto body = make<Sprite>();
    const auto left = body->addChild(createImage("frame_navig_l"));
    const auto middle = body->addChild(createImage("frame_navig_m"));
    const double middleWidth = MIDDLE_BASE - _offset;
    middle->setX(std::floor(left->width()));
    middle->setWidth(middleWidth);
    body->addChild(createImage("frame_navig_r"))->setX(middle->x() + middleWidth);
    return body;
}

void NavFrame::computeBlur(double margin) {
    // Everything is rebuilt here, so the method can be called again after a move; the blurred
    // image is then a new object.
    removeChildren();
    const double height = settingsContext().VARIABLE_SMART_HEIGHT;
    _blurredImg = make<Image>(ResX::createEmptyTexture());
    Screen::createSubBgTexture({STAGE_WIDTH, height},
                               {x() - margin, y() - margin, SIZE.width + 2 * margin, SIZE.height + 2 * margin},
                               _blurredImg);
    _blurredImg->setWidth(SIZE.width + 2 * margin);
    _blurredImg->setHeight(SIZE.height + 2 * margin);
    // The image starts as far up and left as the cut did, so the blur lines up with the background
    // behind it.
    _blurredImg->setPosition(-margin, -margin);
    const auto masked = addChild(make<Sprite>());
    masked->addChild(_blurredImg);
    // The mask and the tinted copy are two separate bodies, since a display object has one parent
    // and one role here.
    masked->setMask(addChild(body()));
    const auto tinted = addChild(body());
    tinted->setAlpha(BODY_ALPHA);
    for (const Ref<DisplayObject>& piece : tinted->children()) {
        if (const auto image = piece.as<Image>()) {
            image->setColor(BODY_TINT);
        }
    }
}

GradienQuad::GradienQuad(double height) : Quad(STAGE_WIDTH, height, GRADIENT_COLOR) {
    // Vertices 0 and 1 are the top corners, 2 and 3 the bottom ones.
    setVertexAlpha(0, GRADIENT_TOP_ALPHA);
    setVertexAlpha(1, GRADIENT_TOP_ALPHA);
    setVertexAlpha(2, 0);
    setVertexAlpha(3, 0);
}

}
