/*
 * Checks that the display redraws as little as it can and still shows the right pixels. A test
 * builds a small scene, draws a frame to take in the new content, changes something, and reads the
 * counters of the next frame for calls, passes, layers, uploads or redrawn pixels. Correctness is
 * checked apart from cost: a screenshot reached by partial redrawing is compared with one taken
 * after invalidate(), which must be equal pixel for pixel. The order of these steps carries the
 * meaning, since a frame drawn in between takes up changes that the next count is meant to show.
 */
#include "platform/display/Filters.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Shape.h"
#include "platform/render/PixelRect.h"
#include "platform/render/Surface.h"
#include "support/DisplayTest.h"

#include <random>

namespace quarrow {
namespace {

/// Lines inside the edges and dots in the middle of a picture that is transparent elsewhere, as a lesson's guide
/// frames cells and rings hints. Its lines and dots lie at the ends of eight-pixel stretches, whose samples reach past
/// them.
Ref<Texture> outlineTexture(int size) {
    const auto bitmap = make<Bitmap>(size, size);
    const double side = size;
    bitmap->fillRect({7, 7, side - 14, 2}, 0xFFFFFFFF);
    bitmap->fillRect({7, side - 9, side - 14, 2}, 0xFFFFFFFF);
    bitmap->fillRect({7, 7, 2, side - 14}, 0x80FF0000);
    bitmap->fillRect({side - 9, 7, 2, side - 14}, 0x80FF0000);
    // For a size of 24 the dots fall at 11 and 20, the second beyond the far lines at 15; for 200
    // they fall at 99 and 108, well inside.
    for (const double at : {side / 2 - 1, side / 2 + 8}) {
        bitmap->fillRect({at, at, 1, 1}, 0xFF00FF00);
    }
    return make<Texture>(bitmap);
}

class RendererTest : public DisplayTest {
protected:
    // Positions and pixel counts in the tests rely on this size; a test that needs more room
    // resizes the window itself.
    RendererTest() { resizeWindow(100, 100); }

    // Returns the counters of the frame just drawn. Read them before taking a screenshot, which
    // brings the display up to date as well.
    static RenderStatistics drawFrame() {
        Display::instance().drawFrame();
        return Display::instance().statistics();
    }
};

TEST_F(RendererTest, ImagesOfOneAtlasTakeOneCallAndAnUnchangedFrameNone) {
    const auto atlas = plainTexture(32, 32);
    for (int index = 0; index < 2000; ++index) {
        // Alpha, colour and atlas region differ from one image to the next, so the single call
        // expected below shows that none of them splits a batch.
        const auto holder = place<Sprite>(scene(), {double(index % 90), double(index % 77)});
        holder->setAlpha(0.5 + index % 2);
        holder->addChild(make<Image>(atlas->region({double(index % 16), 0, 8, 8})))->setColor(index);
    }
    const RenderStatistics first = drawFrame();
    EXPECT_EQ(first.quads, 2000);
    EXPECT_EQ(first.drawCalls, 1);
    EXPECT_EQ(drawFrame().drawCalls, 0);

    scene().childAt(0)->setX(2);
    // The first image moves from x 0 to 2, and both its old and new place need drawing: 0 to 8 and
    // 2 to 10 together make 10 by 8 pixels.
    EXPECT_EQ(drawFrame().pixelsRedrawn, 10 * 8);
}

TEST_F(RendererTest, PicturesOutsideTheWindowTakeNoCall) {
    const auto one = plainTexture(8, 8, 0xFFFF0000);
    const auto other = plainTexture(8, 8, 0xFF0000FF);
    for (int index = 0; index < 10; ++index) {
        place<Image>(scene(), {10.0 * index, 10}, one);
        // These end at x -12, left of the window. They alternate with the visible images in child
        // order, so if they were drawn they would also break up the run of the first texture.
        place<Image>(scene(), {-20, 10.0 * index}, other);
    }
    const auto edge = place<Image>(scene(), {-4, 50}, other);
    const RenderStatistics frame = drawFrame();
    // Ten visible images and the one that reaches from x -4 to 4 across the window's edge. Two
    // textures make two calls.
    EXPECT_EQ(frame.quads, 11);
    EXPECT_EQ(frame.drawCalls, 2);
    EXPECT_EQ(Screenshot().at(2, 52), 0x0000FF);
}

TEST_F(RendererTest, RedrawingOnlyWhatChangedGivesTheSamePixelsAsRedrawingAll) {
    // A fixed seed, so that a failing step comes back when the same build is run again.
    std::mt19937 random(7);
    // Gives 0 to limit - 1. The limit must not be zero, so anyChild needs a scene that has
    // children.
    const auto upTo = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto anyChild = [&] { return scene().childAt(upTo(scene().numChildren())); };
    const auto addQuad = [&] {
        // The added 1 lets the index equal the number of children, which puts the quad on top of
        // all others.
        scene().addChildAt(make<Quad>(5 + upTo(30), 5 + upTo(30), upTo(0xFFFFFF)), upTo(scene().numChildren() + 1));
    };
    const auto outline = outlineTexture(24);
    const std::vector<std::function<void()>> changes{
        addQuad,
        [&] {
            const auto image = make<Image>(outline, upTo(2) == 0 ? Smoothing::None : Smoothing::Bilinear);
            // Half of the images stay at scale 1, the others take -1.5 to 1.4: mirrored, shrunk,
            // enlarged or, when 15 is drawn, of no size at all.
            image->setScale(upTo(2) == 0 ? 1 : upTo(30) / 10.0 - 1.5);
            image->setPosition(upTo(900) / 10.0, upTo(900) / 10.0);
            scene().addChildAt(image, upTo(scene().numChildren() + 1));
        },
        [&] { anyChild()->removeFromParent(); },
        [&] { scene().addChild(anyChild()); },
        [&] { anyChild()->setPosition(upTo(900) / 10.0, upTo(900) / 10.0); },
        [&] { anyChild()->setRotation(Angle::fromDegrees(upTo(360))); },
        [&] { anyChild()->setAlpha(upTo(5) / 4.0); },
        [&] {
            // The width may come out as 0, so an empty clip is tried too.
            anyChild()->setClipRect(Rect{2, 2, double(upTo(20)), 20});
        },
        [&] { anyChild()->setFilter(make<GlowFilter>(Glow{.color = Rgb(upTo(0xFFFFFF))})); },
    };

    for (int step = 0; step < 150; ++step) {
        // Below six children a quad is added instead of a random change, which keeps removals from
        // emptying the scene that anyChild picks from.
        scene().numChildren() < 6 ? addQuad() : changes[upTo(int(changes.size()))]();
        // Must be taken before invalidate(), while only the step's own change calls for redrawing.
        // The full redraw then serves as the reference.
        const Screenshot partial;
        Display::instance().invalidate();
        ASSERT_TRUE(partial.pixels() == Screenshot().pixels()) << "at step " << step;
    }
}

TEST_F(RendererTest, AQuadThatShowsAnotherPartOfItsPictureOrIsRecolouredIsDrawnAgain) {
    const auto bitmap = make<Bitmap>(20, 10, false, 0xFF0000);
    bitmap->fillRect({10, 0, 10, 10}, 0xFF00FF00);
    const auto atlas = make<Texture>(bitmap);
    const auto image = place<Image>(scene(), {30, 30}, atlas->region({0, 0, 10, 10}));
    const auto tinted = place<Image>(scene(), {60, 30}, atlas->region({0, 0, 10, 10}));
    tinted->setColorTransform(ColorTransform::tint(0x0000FF));
    EXPECT_EQ(Screenshot().at(35, 35), 0xFF0000);
    EXPECT_EQ(Screenshot().at(65, 35), 0x0000FF);

    // The new region has the same size and place as the old one, so nothing but the part of the
    // atlas differs; comparing bounds alone would miss it.
    image->setTexture(atlas->region({10, 0, 10, 10}));
    tinted->setColorTransform(ColorTransform::tint(0xFFFFFF));
    const Screenshot changed;
    EXPECT_EQ(changed.at(35, 35), 0x00FF00);
    EXPECT_EQ(changed.at(65, 35), 0xFFFFFF);
}

TEST_F(RendererTest, AFilteredSubtreeIsDrawnAgainOnlyWhenItOrItsFilterChanges) {
    const auto group = place<Sprite>(scene(), {30, 30});
    const auto texture = plainTexture(10, 10);
    const auto image = group->addChild(make<Image>(texture));
    const auto glow = make<GlowFilter>();
    group->setFilter(glow);
    EXPECT_EQ(drawFrame().layersDrawn, 1);

    // The group goes from x 30 to -3.3, partly out of the window and between whole pixels, and
    // still its filtered picture is used again.
    group->moveBy(-33.3, 1.7);
    group->setAlpha(0.5);
    EXPECT_EQ(drawFrame().layersDrawn, 0);

    const std::vector<std::function<void()>> changes{
        [&] { glow->strength = 3; },
        [&] { image->setColor(0xFF0000); },
        [&] { texture->upload(*make<Bitmap>(10, 10, false)); },
        [&] { scene().setScale(2); },
    };
    // The changes add up, and each is checked twice: the first frame must draw the layer anew, the
    // second must find it kept.
    for (const auto& change : changes) {
        change();
        EXPECT_EQ(drawFrame().layersDrawn, 1);
        EXPECT_EQ(drawFrame().layersDrawn, 0);
    }
}

TEST_F(RendererTest, AMaskedSubtreeIsDrawnAgainOnlyWhenWhatItShowsChanges) {
    const auto group = place<Sprite>(scene(), {10, 10});
    const auto inside = place<Quad>(*group, {0, 0}, 20, 20, 0xFF0000);
    const auto outside = place<Quad>(*group, {50, 0}, 10, 10, 0x00FF00);
    const auto clipped = place<Quad>(*group, {0, 30}, 10, 10, 0x0000FF);
    group->setClipRect(Rect{0, 0, 70, 25});
    group->setMask(place<Quad>(scene(), {10, 10}, 30, 30));
    // The subtree's picture and its mask's.
    EXPECT_EQ(drawFrame().layersDrawn, 2);

    // Neither move can be seen. The first quad stays within the clip but right of the mask, which
    // ends at 30 in the group; the second stays below the clip, which ends at 25.
    outside->moveBy(3, 1);
    clipped->moveBy(1, 2);
    EXPECT_EQ(drawFrame().layersDrawn, 0);
    inside->moveBy(1, 0);
    // What it shows has grown, and the mask is drawn again over that.
    EXPECT_EQ(drawFrame().layersDrawn, 2);
    const Screenshot shot;
    EXPECT_EQ(shot.at(10, 15), 0);
    EXPECT_EQ(shot.at(11, 15), 0xFF0000);
}

TEST_F(RendererTest, AContentThatChangesUnderAMaskThatDoesNotIsDrawnAndCutInOnePass) {
    struct Masked {
        Ref<Sprite> holder;
        Ref<Quad> inside;
        Ref<Sprite> mask;
    };
    // Builds the whole scene from its end values, so that the state reached step by step can later
    // be compared with one made directly. The holder lets all of it be removed at once.
    const auto make = [](double fade, double maskX) {
        const auto holder = place<Sprite>(scene(), {0, 0});
        const auto group = place<Sprite>(*holder, {10, 10});
        const auto inside = place<Quad>(*group, {0, 0}, 20, 20, 0xFF0000);
        inside->setAlpha(fade);
        place<Quad>(*group, {5, 5}, 20, 20, 0x00FF00)->setAlpha(0.5);
        // With a gap, which moves over the content as the mask does.
        const auto mask = place<Sprite>(*holder, {maskX, 12});
        place<Quad>(*mask, {0, 0}, 6, 30);
        place<Quad>(*mask, {10, 0}, 20, 30);
        group->setMask(mask);
        return Masked{holder, inside, mask};
    };
    const Masked kept = make(1, 12);
    drawFrame();
    for (int frame = 1; frame <= 3; ++frame) {
        kept.inside->setAlpha(1 - frame / 10.0);
        const RenderStatistics drawn = drawFrame();
        // The mask has not changed, so its layer is kept and only the content counts.
        EXPECT_EQ(drawn.layersDrawn, 1);
        EXPECT_EQ(drawn.passes, 2) << "the picture, then the frame";
    }
    // A mask that moves is drawn again with the picture.
    kept.mask->moveBy(3, 0);
    kept.inside->setAlpha(0.5);
    EXPECT_EQ(drawFrame().layersDrawn, 2);

    const Screenshot partial;
    // The mask's first strip now spans 15 to 21 and shows this pixel, which lay in the gap from 18
    // to 22 before the move. It also rules out that two black pictures are compared.
    EXPECT_NE(partial.at(20, 20), 0);
    // The old scene has to go first, or its half-transparent quads would mix with those of the new
    // one.
    kept.holder->removeFromParent();
    // 0.5 is the alpha last set, and 15 is the mask's first x of 12 plus the move by 3.
    make(0.5, 15);
    Display::instance().invalidate();
    EXPECT_TRUE(partial.pixels() == Screenshot().pixels()) << "as the same made anew";
}

TEST_F(RendererTest, ALayerThatLoopsItsLooksDrawsThemUntilItHasComeBackToThemAndKeepsNoneOnceItStops) {
    const auto drawings = [] {
        return std::ranges::count(SurfaceLedger::instance().allocations(), SurfaceAllocation::Kind::Drawing,
                                  &SurfaceAllocation::kind);
    };
    const auto group = place<Sprite>(scene(), {10, 10});
    const auto moving = place<Quad>(*group, {0, 0}, 10, 10, 0xFF0000);
    place<Quad>(*group, {0, 0}, 30, 30, 0x0000FF)->setAlpha(0.5);
    group->setFilter(make<GlowFilter>());
    constexpr int LOOP = 5;
    std::vector<int> drawn;
    std::vector<Pixels> firstRound;
    for (int frame = 0; frame < 3 * LOOP; ++frame) {
        // Five places repeated for three rounds: frame 7 has the same look as frame 2, at (6, 2).
        moving->setPosition(frame % LOOP * 3, frame % LOOP);
        drawn.push_back(drawFrame().layersDrawn);
        const Screenshot shot;
        if (frame < LOOP) {
            firstRound.push_back(shot.pixels());
        } else {
            // Holds for the second round, which is drawn, and for the third, which comes from kept
            // pictures.
            EXPECT_TRUE(shot.pixels() == firstRound[frame % LOOP]) << "at frame " << frame;
        }
    }
    // The first round, then the one that shows that it loops, kept.
    EXPECT_THAT(std::span(drawn).first(2 * LOOP), testing::Each(1));
    EXPECT_THAT(std::span(drawn).last(LOOP), testing::Each(0));
    EXPECT_EQ(drawings(), LOOP);

    // Once it changes otherwise for long enough, the loop's pictures go.
    for (int frame = 0; frame < 200; ++frame) {
        // x grows by 0.1 each frame and y is 20, where the loop never went, so no earlier look
        // returns.
        moving->setPosition(frame / 10.0, 20);
        drawFrame();
    }
    EXPECT_LE(drawings(), 2);
}

TEST_F(RendererTest, APictureThatPulsesOverOthersIsDrawnOverWhatLiesBeneathItAsKept) {
    for (int index = 0; index < 10; ++index) {
        // Each image gets a texture of its own and they all overlap, so they cost ten calls; the
        // pulse over them makes the eleventh.
        place<Image>(scene(), {double(index), double(index)}, plainTexture(60, 60, 0xFF102030 + 0x100 * index));
    }
    const auto pulse = place<Quad>(scene(), {20, 20}, 50, 50, 0xFFFFFF);
    drawFrame();
    std::vector<int> calls;
    std::vector<int> passes;
    for (int frame = 1; frame <= 5; ++frame) {
        pulse->setAlpha(frame / 10.0);
        const RenderStatistics drawn = drawFrame();
        calls.push_back(drawn.drawCalls);
        passes.push_back(drawn.passes);
    }
    // Twice beneath the same quads, and from then on only the pulse is drawn again, in the frame's own pass.
    EXPECT_THAT(calls, testing::ElementsAre(11, 11, 1, 1, 1));
    EXPECT_THAT(passes, testing::ElementsAre(1, 2, 1, 1, 1));
    const Screenshot partial;
    Display::instance().invalidate();
    EXPECT_TRUE(partial.pixels() == Screenshot().pixels());
}

TEST_F(RendererTest, APictureThatBlinksIsDrawnAgainOnlyWhereItShowsSomething) {
    resizeWindow(400, 400);
    for (int index = 0; index < 8; ++index) {
        place<Image>(scene(), {index * 40.0, index * 30.0}, plainTexture(160, 160, 0xFF102030 + 0x1F0F * index));
    }
    struct Case {
        const char* what;
        Point position;
        double scaleX;
        double scaleY;
        Smoothing smoothing;
    };
    for (const auto& [what, position, scaleX, scaleY, smoothing] : std::vector<Case>{
             {"as it is", {20, 30}, 1, 1, Smoothing::None},
             {"enlarged and smoothed between whole pixels", {20.5, 30.25}, 1.5, 1.5, Smoothing::Bilinear},
             {"shrunk and mirrored", {330.7, 380}, -1.3, -0.9, Smoothing::Bilinear},
         }) {
        const auto guide = place<Image>(scene(), position, outlineTexture(200), smoothing);
        guide->setScaleX(scaleX);
        guide->setScaleY(scaleY);
        // The area that redrawing the whole picture would cost. In the first case that is 200 by
        // 200, or 40000 pixels, of which fewer than half may be redrawn.
        const std::int64_t box = PixelRect::covering(guide->globalBounds()).area();
        std::vector<RenderStatistics> frames;
        for (int frame = 0; frame <= 6; ++frame) {
            guide->setAlpha(frame / 6.0);
            frames.push_back(drawFrame());
        }
        // Once its picture has reached the GPU, only its lines and dots, a pixel or so around them, are drawn again.
        for (const RenderStatistics& frame : std::span(frames).subspan(3)) {
            EXPECT_LT(frame.pixelsRedrawn, box / 2) << what;
            // Without this, a frame that ignored the change of alpha would pass as the cheapest.
            EXPECT_GT(frame.pixelsRedrawn, 0) << what;
        }
        const Screenshot partial;
        Display::instance().invalidate();
        EXPECT_TRUE(partial.pixels() == Screenshot().pixels()) << what;
        // The next case must blink over the background alone.
        guide->removeFromParent();
    }
}

TEST_F(RendererTest, AFlattenedSubtreeKeepsItsLookUntilItIsUnflattened) {
    const auto screen = place<Sprite>(scene(), {0, 0});
    const auto quad = place<Quad>(*screen, {0, 0}, 10, 10, 0xFF0000);
    screen->flatten();
    // Draws the flattened subtree while it is still red, before the colour changes beneath it.
    drawFrame();

    quad->setColor(0x00FF00);
    EXPECT_EQ(Screenshot().at(5, 5), 0xFF0000);
    screen->unflatten();
    EXPECT_EQ(Screenshot().at(5, 5), 0x00FF00);
}

TEST_F(RendererTest, AShapeThatKeepsGrowingIsRasterisedOnlyNowAndThen) {
    const auto shape = place<Shape>(scene(), {50, 50});
    shape->graphics().beginFill(0xFFFFFF).drawCircle({}, 10);
    int uploads = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The circle grows from a radius of 10 to nearly 30, a little in each frame, yet at most 5
        // of the 60 frames may upload.
        shape->setScale(1 + frame / 30.0);
        uploads += drawFrame().uploads;
    }
    EXPECT_LE(uploads, 5);
}

TEST_F(RendererTest, AfterALostContextAllComesBackButWhatItsOwnerRecovers) {
    const Pixels red = make<Bitmap>(10, 10, false, 0xFF0000)->pixels();
    int decodings = 0;
    // The pixels come from a function, so the count tells when they are asked for: not on making
    // the image, once for the first picture and once more after the context is lost.
    place<Image>(scene(), {0, 0}, make<Bitmap>(10, 10, [&] { return ++decodings, red; }));
    place<Quad>(scene(), {20, 20}, 10, 10)->setFilter(make<BlurFilter>());
    const auto canvas = make<RenderTexture>(10, 10);
    // The quad is a temporary and is drawn just once, so after the loss the canvas has to get its
    // content back without the test drawing it again.
    canvas->draw(*make<Quad>(10, 10, 0x00FF00));
    place<Image>(scene(), {40, 0}, canvas);
    const auto owned = Texture::fromPixels(red, 1, Recovery::ByOwner);
    place<Image>(scene(), {60, 0}, owned)->flatten();
    // The renderer does not bring this texture back; the handler uploads it anew. The image is
    // flattened, so its kept look has to follow that upload too.
    scene().on(DisplayEvent::CONTEXT_CREATED, owner(), [&] { owned->upload(*make<Bitmap>(red)); });
    EXPECT_EQ(decodings, 0);
    const Screenshot before;

    Display::instance().loseContext();
    // Nothing has been uploaded by the owner yet, so its image is missing until settle() has run.
    EXPECT_EQ(Screenshot().at(65, 5), 0);
    settle();
    EXPECT_TRUE(Screenshot().pixels() == before.pixels());
    // Shows that the owner's image was there before the loss, so the equality above means that it
    // returned.
    EXPECT_EQ(before.at(65, 5), 0xFF0000);
    EXPECT_EQ(decodings, 2);
}

TEST_F(RendererTest, AFrameWhoseDrawingFailedIsDrawnAgainAtTheNext) {
    drawFrame();
    const Pixels red = make<Bitmap>(10, 10, false, 0xFF0000)->pixels();
    int loads = 0;
    place<Image>(scene(), {0, 0}, make<Bitmap>(10, 10, [&] {
                     if (++loads == 1) {
                         throw std::runtime_error("The picture cannot be read this time");
                     }
                     return red;
                 }));
    // The first load throws out of drawFrame. Nothing in the scene changes afterwards, so the next
    // frame shows the image only if the failed one still counts as undrawn.
    EXPECT_THROW(drawFrame(), std::runtime_error);
    EXPECT_EQ(Screenshot().at(5, 5), 0xFF0000);
    EXPECT_EQ(loads, 2);
}

TEST_F(RendererTest, TheFrameFollowsTheWindowAndCanShowStatistics) {
    int resizes = 0;
    // Adds 1 only if the stage already has its new width when the event arrives. The second resize
    // to the same size must raise no event.
    scene().on(DisplayEvent::RESIZE, owner(), [&] { resizes += classic().stageWidth() == 200; });
    drawFrame();
    resizeWindow(200, 120);
    resizeWindow(200, 120);
    EXPECT_EQ(resizes, 1);

    Display::instance().setShowsStatistics(true);
    drawFrame();
    advance(600);
    const Screenshot shot;
    EXPECT_EQ(shot.pixels().height, 120);
    // The scene is empty, so whatever is drawn here comes from the statistics.
    EXPECT_GT(shot.drawnArea().height, 30);
}

TEST_F(RendererTest, AStageFrameRateBelowTheScriptsShowsFewerFrames) {
    const auto shownOf60 = [] {
        int shown = 0;
        for (int frame = 0; frame < 60; ++frame) {
            shown += Display::instance().showFrame() ? 1 : 0;
        }
        return shown;
    };
    // What is asked for, the rate the stage then reports, and the frames shown in 60 calls. 0 is
    // raised to 1 and 120 lowered to 60. A rate of 24 would need a frame every 2.5 calls; 20 shown
    // is one in three.
    for (const auto& [asked, rate, shown] : std::vector<std::tuple<int, int, int>>{
             {30, 30, 30}, {5, 5, 5}, {60, 60, 60}, {0, 1, 1}, {120, 60, 60}, {24, 24, 20}}) {
        classic().setFrameRate(asked);
        EXPECT_EQ(classic().frameRate(), rate) << asked;
        EXPECT_EQ(shownOf60(), shown) << asked;
    }
}

TEST_F(RendererTest, TheAllocationDumpListsEveryLivePictureAndWhetherItIsOnTheGpu) {
    const Ref<Image> shown = place<Image>(scene(), {0, 0}, plainTexture(10, 20, 0xFF808080));
    drawFrame();
    // 10 by 20 pixels at four bytes each are 800 bytes, told as 0.8 KB.
    EXPECT_EQ(Display::instance().textureAllocationDump(),
              "Texture allocations: 1\n#1 10x20 0.8 KB pixels on the GPU\nTotal 0.8 KB, 0.8 KB on the GPU");

    shown->removeFromParent();
    // The test still holds the image, and with it the texture, so taking it off the scene is not
    // enough to end the allocation.
    shown->texture()->dispose();
    drawFrame();
    settle();
    EXPECT_THAT(Display::instance().textureAllocationDump(), testing::StartsWith("Texture allocations: 0\n"));
}

}
}
