/*
 * Checks pictures pixel by pixel: bitmaps edited and drawn in memory, textures made from them, and
 * what reaches the screen. Bitmap pixels are read directly and carry their alpha in the top byte,
 * while a Screenshot gives the colour without it. Several cases change or dispose of a source
 * after using it, to show which results are copies and which share the same pixels.
 */
#include "platform/display/Filters.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/TextureStore.h"
#include "platform/render/Renderer.h"
#include "support/DisplayTest.h"

namespace quarrow {
namespace {

constexpr Argb RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;

using BitmapTest = DisplayTest;

TEST_F(BitmapTest, EditsAreCutToTheBitmapAndDoNotReachItsCopies) {
    const auto bitmap = make<Bitmap>(4, 4);
    EXPECT_EQ(bitmap->opaqueBounds(), Rect{});
    // Cut to the bitmap, this covers columns 2 and 3 and rows 0 and 1, which are the bounds
    // expected of the copy.
    bitmap->fillRect({2, -5, 50, 7}, 0x80FF0000);
    const auto copy = bitmap->clone();
    const auto texture = Texture::fromBitmap(*bitmap);
    // Changed after the clone and the texture were made, so neither may show it. It also stretches
    // the bitmap's own opaque bounds to the full 4 by 4.
    bitmap->setPixel(0, 3, BLUE);
    // A pixel outside is ignored without an error.
    bitmap->setPixel(9, 9, BLUE);

    EXPECT_EQ(bitmap->pixel(3, 1), 0x80FF0000);
    EXPECT_EQ(bitmap->pixel(4, 1), 0);
    EXPECT_EQ(bitmap->opaqueBounds(), (Rect{0, 0, 4, 4}));
    EXPECT_EQ(copy->opaqueBounds(), (Rect{2, 0, 2, 2}));
    bitmap->dispose();
    // A disposed bitmap reads as transparent, while the texture made from it keeps its pixels.
    EXPECT_EQ(bitmap->pixel(3, 1), 0);
    EXPECT_EQ(texture->bitmap()->pixels(), copy->pixels());
    EXPECT_THROW(make<Bitmap>(0, 5), std::invalid_argument);
}

TEST_F(BitmapTest, CopyingReplacesPixelsAndMayOverlapItself) {
    const auto row = make<Bitmap>(4, 1);
    row->setPixel(0, 0, RED);
    row->setPixel(1, 0, GREEN);
    // The row red, green, clear, clear moves one to the right within itself and becomes red, red,
    // green, clear. Copying pixel by pixel from the left would smear red over the whole row.
    row->copyPixels(*row, row->rect(), {1, 0});

    const auto target = make<Bitmap>(4, 1, true, BLUE);
    // Only three of the four columns asked for exist. The clear one replaces blue, because copying
    // does not blend, and the last column of the target stays as it was.
    target->copyPixels(*row, {1, 0, 4, 1});
    EXPECT_THAT((std::array{target->pixel(0, 0), target->pixel(1, 0), target->pixel(2, 0), target->pixel(3, 0)}),
                testing::ElementsAre(RED, GREEN, 0, BLUE));
}

TEST_F(BitmapTest, DrawsAnObjectInItsOwnSpaceAsItWasAtTheTime) {
    const auto sprite = place<Sprite>(scene(), {300, 300});
    const auto texture = plainTexture(4, 4, RED);
    place<Image>(*sprite, {2, 2}, texture);
    sprite->setAlpha(0.5);
    // The sprite's place and visibility do not count when it is drawn itself, but its alpha does.
    sprite->setVisible(false);

    const auto clear = make<Bitmap>(20, 20);
    // The image covers 2 to 6, or 4 to 12 once doubled. The clip at 10 cuts its width to 6 and
    // leaves its height of 8.
    clear->draw(*sprite, Matrix::scaling(2, 2), {.clip = Rect{0, 0, 10, 20}});
    const auto opaque = make<Bitmap>(20, 20, false, BLUE);
    opaque->draw(*sprite, {}, {.colorTransform = ColorTransform::tint(GREEN)});
    opaque->draw(*clear, Matrix::translation(10, 0));
    // Disposed before the pixels are read, so the drawings must already hold what they need.
    texture->dispose();

    EXPECT_EQ(clear->opaqueBounds(), (Rect{4, 4, 6, 8}));
    EXPECT_THAT(clear->pixel(5, 5), IsColor(0x80FF0000));
    // Half-transparent green over blue gives equal parts of both, as red over blue does in the
    // next line.
    EXPECT_THAT(opaque->pixel(3, 3), IsColor(0xFF008080));
    EXPECT_THAT(opaque->pixel(15, 5), IsColor(0xFF800080));
}

TEST_F(BitmapTest, ABlurredSnapshotNeedsNoContextUntilItIsSeenAndKeepsItsEdges) {
    place<Quad>(scene(), {0, 0}, 512, 768, RED);
    const auto snapshot = make<Bitmap>(256, 192, false, BLUE);
    // At a quarter of its size the red quad covers the left 128 of 256 columns, so the blur has
    // one upright border to soften.
    snapshot->draw(scene(), Matrix::scaling(0.25, 0.25));
    snapshot->applyFilter(BlurFilter({16, 16, 2}));
    place<Image>(classic(), {0, 0}, Texture::fromBitmap(*snapshot));
    advanceFrames(2);
    // Drawing, blurring and two frames on the classic stage have not called for a graphics
    // context.
    EXPECT_FALSE(Renderer::instance().hasContext());

    // The blur must not mix in emptiness from beyond the edge, so the corners keep their full
    // colours.
    EXPECT_THAT(snapshot->pixel(0, 0), IsColor(RED));
    EXPECT_THAT(snapshot->pixel(255, 191), IsColor(BLUE));
    // Just right of the border the two colours are nearly even, with slightly more blue. The 4 is
    // the tolerance.
    EXPECT_THAT(snapshot->pixel(128, 100), IsColor(0xFF780087, 4));
}

TEST_F(BitmapTest, SnapshotsOfSnapshotsDoNotPileUp) {
    const auto image = place<Image>(scene(), {0, 0}, plainTexture(16, 16, GREEN));
    for (int round = 0; round < 50; ++round) {
        const auto snapshot = make<Bitmap>(16, 16);
        // Each snapshot draws the scene that shows the one before it, so a snapshot that held on
        // to its source would make a chain of fifty.
        snapshot->draw(scene());
        image->setBitmap(snapshot);
        settle();
    }
    // Room for five pictures of this size, far below the fifty that were made.
    EXPECT_LE(Display::instance().textureBytes(), 5 * 16 * 16 * Pixels::BYTES_PER_PIXEL);
    EXPECT_EQ(image->bitmap()->pixel(8, 8), GREEN);
}

TEST_F(BitmapTest, ARenderTextureGathersDrawingsUntilItIsCleared) {
    const auto canvas = make<RenderTexture>(20, 10);
    // The image shows the right half of the canvas, so canvas column 10 appears at column 0 of the
    // scene.
    place<Image>(scene(), {0, 0}, canvas->region({10, 0, 10, 10}));
    const auto quad = make<Quad>(5, 5, RED);
    quad->setX(10);
    canvas->draw(*quad);
    EXPECT_EQ(Screenshot().at(2, 2), 0xFF0000);

    quad->setColor(GREEN);
    // A matrix given here replaces the quad's own position. The quad lands at column 15, which is
    // 5 on the scene; had its x of 10 been added, it would have missed the canvas.
    canvas->draw(*quad, Matrix::translation(15, 5));
    const Screenshot both;
    EXPECT_EQ(both.at(2, 2), 0xFF0000);
    EXPECT_EQ(both.at(7, 7), 0x00FF00);

    canvas->clear();
    EXPECT_EQ(Screenshot().at(2, 2), 0);
}

TEST_F(BitmapTest, TheStoreFindsPicturesInItsAtlasesAndReleasesWhatItRemoves) {
    TextureStore store;
    const auto whole = plainTexture(8, 8);
    store.addTexture("pack", whole);
    // Taking the texture removes it from the store's own list, so the atlas may use the same name
    // and texture("pack") finds nothing.
    const auto atlas = make<TextureAtlas>(store.takeTexture("pack"));
    atlas->addRegion("gem", {0, 0, 4, 4});
    store.addAtlas("pack", atlas);

    EXPECT_FALSE(store.texture("pack"));
    EXPECT_EQ(store.nameOf(store.texture("gem")), "gem");
    EXPECT_FALSE(whole->disposed());
    store.removeAtlas("pack");
    EXPECT_FALSE(store.texture("gem"));
    // Removing the atlas also disposes of the texture beneath it, although the test still holds a
    // reference.
    EXPECT_TRUE(whole->disposed());
}

TEST_F(BitmapTest, UploadsAndDisposalReachTheRegionsOfATexture) {
    const auto whole = plainTexture(8, 8, RED);
    const auto region = whole->region({2, 2, 4, 4});
    place<Image>(scene(), {0, 0}, region);
    // A region only views the whole, so disposing of it takes no pixels from the image that shows
    // it.
    region->dispose();
    EXPECT_EQ(Screenshot().at(1, 1), 0xFF0000);

    // New pixels must have the size of the texture. They show through the region without its being
    // made again.
    whole->upload(*make<Bitmap>(8, 8, true, BLUE));
    EXPECT_EQ(Screenshot().at(1, 1), 0x0000FF);
    EXPECT_THROW(whole->upload(*make<Bitmap>(4, 4)), std::invalid_argument);

    // Lets queued work finish first, so that only the disposal changes the byte count.
    settle();
    const std::size_t before = Display::instance().textureBytes();
    whole->dispose();
    // The whole is counted once, and its region adds nothing of its own.
    EXPECT_EQ(before - Display::instance().textureBytes(), 8 * 8 * Pixels::BYTES_PER_PIXEL);
    EXPECT_EQ(Screenshot().at(1, 1), 0);
}

}
}
