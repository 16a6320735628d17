/*
 * Builds small scenes in a window of 100 by 100 pixels and compares the drawn area and single
 * pixels of a Screenshot with values worked out from the geometry. A Screenshot shows the tree as
 * it stands when it is taken, so a change made afterwards needs a new one. One unit of the scene
 * is one pixel until a test sets a viewport or a scale.
 */
#include "platform/display/Filters.h"
#include "platform/display/Shape.h"
#include "platform/display/TextureAtlas.h"
#include "support/DisplayTest.h"

namespace quarrow {
namespace {

constexpr Rgb BLACK = 0x000000, WHITE = 0xFFFFFF, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;
// Alpha sits in the top byte of an Argb, so OPAQUE is joined to a plain colour with an or.
constexpr Argb OPAQUE = 0xFF000000;

class DrawingTest : public DisplayTest {
protected:
    DrawingTest() { resizeWindow(100, 100); }

    /// 12 by 12, blue inside a red border of 4.
    static Ref<Texture> framedTexture() {
        const auto bitmap = make<Bitmap>(12, 12, false, RED);
        bitmap->fillRect({4, 4, 4, 4}, BLUE);
        return Texture::fromBitmap(*bitmap);
    }
};

TEST_F(DrawingTest, TheSceneFillsItsViewportUnderTheClassicLayer) {
    scene().setViewport({20, 0, 60, 40});
    // A stage of 30 by 20 in a viewport of 60 by 40 doubles everything: the quad at 5,5 starts at
    // 20 + 10 = 30 and 0 + 10 = 10.
    scene().setStageSize({30, 20});
    scene().setColor(BLUE);
    place<Quad>(scene(), {5, 5}, 100, 100, RED);
    place<Quad>(classic(), {70, 30}, 20, 20, GREEN);

    const Screenshot shot;
    EXPECT_EQ(shot.drawnArea(), Rect::fromEdges(20, 0, 90, 50));
    EXPECT_EQ(shot.at(29, 9), BLUE);
    EXPECT_EQ(shot.at(30, 10), RED);
    // The red quad would reach far past x 80, where the viewport ends, so black here shows that it
    // is cut off.
    EXPECT_EQ(shot.at(80, 10), BLACK);
    EXPECT_EQ(shot.at(75, 35), GREEN);
}

TEST_F(DrawingTest, QuadsHaveTintsCornerOpacitiesAndMovableVertices) {
    place<Image>(scene(), {0, 0}, plainTexture(10, 10, 0xFF808080))->setColor(RED);
    const auto fading = place<Quad>(scene(), {0, 20}, 100, 10);
    // Vertices 0 and 2 are the left ones. Opacity rises from 0 to 1 over 100 pixels, so the centre
    // of pixel 25 has 0.255 of white: 65, or 0x41.
    fading->setVertexAlpha(0, 0);
    fading->setVertexAlpha(2, 0);
    // Vertex 3 moves from the lower right corner onto the lower left one, which leaves only the
    // upper left triangle.
    place<Quad>(scene(), {0, 40}, 20, 20, GREEN)->setVertexPosition(3, {0, 20});

    const Screenshot shot;
    EXPECT_THAT(shot.at(5, 5), IsColor(0x800000));
    EXPECT_THAT(shot.at(25, 25), IsColor(0x414141));
    EXPECT_EQ(shot.at(4, 44), GREEN);
    EXPECT_EQ(shot.at(15, 55), BLACK);
}

TEST_F(DrawingTest, ATrimmedAtlasPictureKeepsItsPlaceAndShowsNothingOfItsNeighbours) {
    // The negative frame offsets put the 4 by 4 region at 2,6 within a picture of 20 by 10. At
    // scale 2 it starts at 10.5 + 4 = 14.5 and 10.5 + 12 = 22.5.
    const auto atlas = make<TextureAtlas>(framedTexture(), R"(<TextureAtlas>
        <SubTexture name="core" x="4" y="4" width="4" height="4" frameX="-2" frameY="-6" frameWidth="20" frameHeight="10"/>
    </TextureAtlas>)");
    EXPECT_FALSE(atlas->find("other"));
    const auto image = place<Image>(scene(), {10.5, 10.5}, atlas->find("core"), Smoothing::None);
    image->setScale(2);
    EXPECT_EQ(image->bounds().size(), (Size{40, 20}));

    const Screenshot shot;
    EXPECT_EQ(shot.drawnArea(), (Rect{14, 22, 8, 8}));
    // The half pixel in the position puts this pixel's centre exactly on the region's edge, where
    // the red neighbour would show first.
    EXPECT_EQ(shot.at(14, 22), BLUE);
    EXPECT_EQ(shot.at(21, 29), BLUE);

    // The same edge does mix in red once smoothing is on, which proves that the checks above look
    // at the critical spot.
    image->setSmoothing(Smoothing::Bilinear);
    EXPECT_GT(redOf(Screenshot().at(14, 25)), 0);
}

TEST_F(DrawingTest, NineSliceCornersKeepTheirSize) {
    const auto holder = place<Sprite>(scene(), {10, 10});
    const auto image = holder->addChild(make<Image>(framedTexture(), Smoothing::None));
    // The image is sliced by itself first, then the sprite that holds it. With corners of 4, the
    // middle spans 4 to 56 across and 4 to 26 down, and the points below lie on both sides of
    // those limits.
    for (const Ref<DisplayObject>& stretched : Sprite::Children{image, holder}) {
        stretched->setScale9Grid(Rect{4, 4, 4, 4});
        stretched->setSize(60, 30);

        const Screenshot shot;
        EXPECT_EQ(shot.drawnArea(), (Rect{10, 10, 60, 30}));
        EXPECT_EQ(shot.at(13, 25), RED);
        EXPECT_EQ(shot.at(14, 14), BLUE);
        EXPECT_EQ(shot.at(65, 35), BLUE);
        EXPECT_EQ(shot.at(40, 36), RED);
        // Back to 12 by 12: otherwise the holder would already measure 60 by 30 through its child,
        // and its own setSize would stretch nothing.
        stretched->setScale(1);
    }
}

TEST_F(DrawingTest, ASlicedShapeInASlicedSpriteKeepsTheWidthOfItsBorder) {
    const auto holder = place<Sprite>(scene(), {10, 10});
    const auto frame = holder->addChild(make<Shape>());
    // Two rectangles in one fill leave a hole where they overlap, so this is a white border 2
    // wide.
    frame->graphics().beginFill(WHITE).drawRect({0, 0, 12, 12}).drawRect({2, 2, 8, 8});
    frame->setScale9Grid(Rect{4, 4, 4, 4});
    frame->setScale(2);
    // This grid is in the holder's space, where the frame already measures 24 by 24. Scaling both
    // without slices would make the border 2 * 2 * 3 = 12 wide instead of 2.
    holder->setScale9Grid(Rect{4, 4, 16, 16});
    holder->setScale(3);

    const Screenshot shot;
    EXPECT_EQ(shot.drawnArea(), (Rect{10, 10, 72, 72}));
    EXPECT_THAT(shot.at(11, 40), IsColor(WHITE));
    EXPECT_THAT(shot.at(12, 40), IsColor(BLACK));
}

TEST_F(DrawingTest, ClipsNestAndScrollRectanglesShift) {
    const auto outer = place<Sprite>(scene(), {10, 10});
    outer->setClipRect(Rect{0, 0, 30, 15});
    const auto inner = place<Sprite>(*outer, {5, 5});
    // The content at y 100 moves up to the sprite's origin, 15,15 in the window. The rectangle
    // then allows 10 by 50, of which the outer clip, ending at y 25, leaves 10 by 10.
    inner->setScrollRect(Rect{0, 100, 10, 50});
    place<Quad>(*inner, {-50, 0}, 200, 200, RED);
    place<Quad>(*inner, {0, 100}, 2, 2, GREEN);

    const Screenshot shot;
    EXPECT_EQ(shot.drawnArea(), (Rect{15, 15, 10, 10}));
    EXPECT_EQ(shot.at(15, 15), GREEN);
}

TEST_F(DrawingTest, ALayerFadesAsOneAndAdditionBrightens) {
    const auto group = place<Sprite>(scene(), {0, 0});
    place<Quad>(*group, {0, 0}, 20, 20, RED);
    const auto top = place<Quad>(*group, {0, 0}, 20, 20, BLUE);
    group->setAlpha(0.5);
    // Without a layer each child fades by itself: red drops to 0x80, then to 0x40 under the half
    // opaque blue.
    EXPECT_THAT(Screenshot().at(5, 5), IsColor(0x400080));

    group->setBlendMode(BlendMode::Layer);
    // A layer is put together at full opacity first, so blue hides red completely before the whole
    // is halved.
    EXPECT_THAT(Screenshot().at(5, 5), IsColor(0x000080));

    group->setAlpha(1);
    top->setBlendMode(BlendMode::Add);
    EXPECT_EQ(Screenshot().at(5, 5), RED | BLUE);
}

TEST_F(DrawingTest, APixelMaskActsByItsAlphaInTheMaskedObjectsSpace) {
    const auto content = place<Quad>(scene(), {10, 10}, 80, 80);
    const auto mask = make<Image>(plainTexture(10, 10, 0x80FF0000));
    // This mask has no parent, so its position counts from the content's origin: 10 + 5 = 15. Its
    // red plays no part, only its alpha of 0x80.
    mask->setPosition(5, 5);
    content->setMask(mask);
    EXPECT_EQ(Screenshot().drawnArea(), (Rect{15, 15, 10, 10}));
    EXPECT_THAT(Screenshot().at(20, 20), IsColor(0x808080));

    mask->setScale(2);
    EXPECT_EQ(Screenshot().drawnArea(), (Rect{15, 15, 20, 20}));
    content->setMask(nullptr);
    EXPECT_EQ(Screenshot().drawnArea(), (Rect{10, 10, 80, 80}));
}

TEST_F(DrawingTest, AShapeMaskInTheTreeStaysPutAndIsNotDrawn) {
    const auto content = place<Quad>(scene(), {50, 0}, 50, 100, GREEN);
    // Having a parent, this mask keeps its own place in the scene: the circle spans 30 to 70 both
    // ways, and the content begins at x 50.
    const auto mask = place<Shape>(scene(), {50, 50});
    mask->graphics().beginFill(RED, 0.1).drawCircle({}, 20);
    content->setMask(mask);

    const Screenshot shot;
    EXPECT_EQ(shot.drawnArea(), (Rect{50, 30, 20, 40}));
    // Full green despite a mask fill of 0.1: a shape masks by its outline, not by its opacity.
    EXPECT_EQ(shot.at(55, 50), GREEN);
    EXPECT_EQ(shot.at(68, 32), BLACK);
}

TEST_F(DrawingTest, ColourMatricesAndTransformsWorkOnUnmultipliedColour) {
    const auto image = place<Image>(scene(), {0, 0}, plainTexture(10, 10, OPAQUE | 0x204060));
    const auto filter = make<ColorMatrixFilter>();
    image->setFilter(filter);
    const auto shown = [] { return Screenshot().at(5, 5); };

    filter->invert();
    EXPECT_THAT(shown(), IsColor(0xDFBF9F));
    filter->reset();
    // A quarter of 255 adds about 64 to each channel, giving roughly 0x6080A0, which the
    // saturation of -1 then merges into one grey.
    filter->adjustBrightness(0.25);
    filter->adjustSaturation(-1);
    EXPECT_THAT(shown(), IsColor(0x7A7A7A));

    image->setFilter(nullptr);
    image->setAlpha(0.5);
    image->setColorTransform(ColorTransform::tint(RED));
    place<Quad>(scene(), {20, 0}, 10, 10, GREEN);
    // The offset must be added before alpha is multiplied in: red becomes 0xFF00FF and is then
    // halved to 0x800080. Added afterwards, it would leave blue at 0xFF.
    scene().setColorTransform({.greenMultiplier = 0.5, .blueOffset = 255});
    EXPECT_THAT(shown(), IsColor(0x800080));
    EXPECT_THAT(Screenshot().at(25, 5), IsColor(0x0080FF));
}

TEST_F(DrawingTest, GlowsOutlineShadowsFallAndBothGrowWithTheWindow) {
    const auto quad = place<Quad>(scene(), {20, 20}, 10, 10);
    // A blur of 4 reaches 2 pixels beyond each side, hence 18 and 14. The strength of 100 makes
    // even the faint outermost pixel solid.
    quad->setFilter(make<GlowFilter>(Glow{.color = RED, .blurX = 4, .blurY = 4, .strength = 100}));
    EXPECT_EQ(Screenshot().drawnArea(), (Rect{18, 18, 14, 14}));
    EXPECT_EQ(Screenshot().at(18, 25), RED);
    EXPECT_EQ(Screenshot().at(20, 25), WHITE);

    quad->setFilter(make<DropShadowFilter>(
        DropShadow{.distance = 5, .angleDegrees = 90, .color = BLUE, .alpha = 0.5, .blurX = 0, .blurY = 0}));
    // The distance is scaled too: the quad covers 40 to 60 and its shadow falls 10 lower, to 70.
    scene().setScale(2);
    EXPECT_EQ(Screenshot().drawnArea(), (Rect{40, 40, 20, 30}));
    EXPECT_THAT(Screenshot().at(50, 65), IsColor(0x000080));
}

TEST_F(DrawingTest, ABlurOfAnyWidthRampsEvenlyAcrossAnEdge) {
    // The other three edges lie far outside the window, so only the one at x 50 affects the row
    // that is read.
    const auto quad = place<Quad>(scene(), {50, -100}, 300, 300);
    const auto blur = make<BlurFilter>();
    quad->setFilter(blur);
    for (const int width : {4, 7, 40}) {
        blur->setBlur(width);
        const Screenshot shot;
        for (const int x : {10, 35, 48, 50, 51, 62, 80, 99}) {
            // The ramp is centred on the edge and as wide as the blur. For a width of 40, pixel 62
            // has 0.5 + 12.5 / 40 = 0.8125, or 207 of 255.
            const double covered = std::clamp(0.5 + (x + 0.5 - 50) / width, 0.0, 1.0);
            EXPECT_NEAR(redOf(shot.at(x, 99)), covered * 255, 4) << "blur " << width << " at " << x;
        }
    }
}

TEST_F(DrawingTest, ShapesHaveHolesGradientsAndCurves) {
    Graphics& graphics = place<Shape>(scene(), {0, 0})->graphics();
    // A point is filled when an odd number of these rectangles cover it: 2,2 has one, 10,10 two
    // and 20,20 three.
    graphics.beginFill(RED).drawRect({0, 0, 40, 40}).drawRect({5, 5, 20, 20}).drawRect({15, 15, 20, 20}).endFill();
    // The rectangle is wider than the gradient, so x 52 shows the first colour. Pixel 70 lies at
    // 10.5 / 20 = 0.525 of the way.
    graphics.beginGradientFill({{60, 0}, {80, 0}, {{0, GREEN}, {1, BLUE}}}).drawRect({50, 0, 50, 10}).endFill();
    // At its middle the curve is at y (90 + 2 * 30 + 90) / 4 = 60, half way to the control point.
    graphics.lineStyle(4, WHITE).moveTo(10, 90).curveTo(50, 30, 90, 90);

    const Screenshot shot;
    EXPECT_EQ(shot.at(2, 2), RED);
    EXPECT_EQ(shot.at(10, 10), BLACK);
    EXPECT_EQ(shot.at(20, 20), RED);
    EXPECT_EQ(shot.at(52, 5), GREEN);
    EXPECT_THAT(shot.at(70, 5), IsColor(0x007986));
    EXPECT_EQ(shot.at(50, 60), WHITE);
    EXPECT_EQ(shot.at(50, 80), BLACK);

    graphics.clear().beginFill(BLUE).drawRect({1, 2, 3, 4});
    EXPECT_EQ(Screenshot().drawnArea(), (Rect{1, 2, 3, 4}));
}

TEST_F(DrawingTest, AShadeWithAHoleIsEvenRightUpToTheHolesBoxAndFollowsTheHole) {
    place<Quad>(scene(), {0, 0}, 100, 100, WHITE);
    Graphics& shade = place<Shape>(scene(), {0, 0})->graphics();
    const auto cutAt = [&](Point center) {
        shade.clear().beginFill(BLACK, 0.5).drawRect({0, 0, 100, 100}).drawCircle(center, 10).endFill();
    };
    const Rgb unshaded = Screenshot().at(0, 0);
    cutAt({30, 30});

    Screenshot shot;
    EXPECT_EQ(shot.at(30, 30), WHITE);
    // Just inside and just outside the hole's box, and far from it.
    for (const auto& [x, y] : {std::pair{20, 20}, {19, 30}, {40, 30}, {30, 41}, {21, 39}, {90, 90}, {30, 70}}) {
        EXPECT_EQ(shot.at(x, y), shot.at(0, 0)) << x << "," << y;
    }
    // Without this, a shade that was never drawn would pass all the comparisons with the corner.
    EXPECT_NE(shot.at(0, 0), unshaded);

    cutAt({70, 70});
    shot = Screenshot();
    EXPECT_EQ(shot.at(70, 70), WHITE);
    EXPECT_EQ(shot.at(30, 30), shot.at(0, 0));
    cutAt({-50, -50});
    EXPECT_EQ(Screenshot().at(70, 70), shot.at(0, 0));
}

TEST_F(DrawingTest, ShapesStaySharpWhenTheWindowGrows) {
    place<Shape>(scene(), {0, 0})->graphics().beginFill(WHITE).drawRoundRect({1, 1, 8, 8}, 2, 2);
    // A frame at the small size comes first: if a picture of the shape were kept from it and
    // enlarged, the edge at x 10 would be blurred.
    Display::instance().drawFrame();
    scene().setScale(10);
    Display::instance().drawFrame();

    const Screenshot shot;
    EXPECT_EQ(shot.at(9, 50), BLACK);
    EXPECT_EQ(shot.at(10, 50), WHITE);
}

}
}
