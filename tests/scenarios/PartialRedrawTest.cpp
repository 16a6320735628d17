#include "drive/Look.h"
#include "drive/Player.h"
#include "drive/Tour.h"
#include "platform/core/MainLoop.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/Display.h"
#include "platform/render/Renderer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace quarrow {
namespace {

using testing::IsEmpty;

/// Of the frames between sights, every this many is compared; the others are drawn in part only.
constexpr int COMPARED_BETWEEN = 4;
/// At each sight, once it has come, the frames that are drawn in part and each compared.
constexpr int FRAMES_AT_A_SIGHT = 120;
/// The phone's selector takes this long to lay its page out after the launch.
constexpr double SELECTOR_SETTLES_MS = 3000;

/// Where two frames of the same size differ: the box around the pixels that differ, and how many they are.
std::string differenceOf(const Pixels& partial, const Pixels& whole) {
    if (partial.width != whole.width || partial.height != whole.height) {
        return fmt::format("{}x{} against {}x{}", partial.width, partial.height, whole.width, whole.height);
    }
    PixelRect box;
    int count = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            const std::size_t at = Pixels::BYTES_PER_PIXEL * (std::size_t(y) * std::size_t(whole.width) + x);
            if (!std::equal(&partial.rgba[at], &partial.rgba[at] + Pixels::BYTES_PER_PIXEL, &whole.rgba[at])) {
                ++count;
                box = box.united({x, y, x + 1, y + 1});
            }
        }
    }
    return fmt::format("{} pixels in ({}, {})-({}, {})", count, box.left, box.top, box.right, box.bottom);
}

/// Draws every frame that time runs as the window does, only where it differs from the frame before, and now and
/// then draws the same frame whole and compares the two.
class PartialDrawing {
public:
    explicit PartialDrawing(Driver& game) : _game(game) { watch(COMPARED_BETWEEN); }
    ~PartialDrawing() { _game.timeEachFrame({}); }
    PartialDrawing(const PartialDrawing&) = delete;
    PartialDrawing& operator=(const PartialDrawing&) = delete;

    /// A few seconds of the sight that has come, each frame compared.
    void atSight(const std::string& sight) {
        _where = sight;
        _framesAtSight = 0;
        _mostDrawnAtSight = 0;
        watch(1);
        _game.advance(FRAMES_AT_A_SIGHT * MainLoop::FRAME_MS);
        watch(COMPARED_BETWEEN);
        _where = "after " + sight;
    }

    int compared() const { return _compared; }
    /// The largest share of the window drawn again in a frame of the last sight, once its pictures have reached the
    /// GPU: from its third frame on.
    double mostDrawnAtSight() const { return _mostDrawnAtSight; }
    const std::vector<std::string>& differences() const { return _differences; }

private:
    void watch(int every) {
        _game.timeEachFrame([this, every](const FrameTime&) {
            // Both drawings are of one recording: a shape or a text whose scale has just stopped changing is made
            // anew at the second painting at that scale, so that two recordings of one frame may differ.
            const DrawList frame = Display::instance().recordFrame();
            const ClassicStage& window = ClassicStage::instance();
            const int width = toPixel(window.stageWidth());
            const int height = toPixel(window.stageHeight());
            Renderer& renderer = Renderer::instance();
            renderer.drawFrame(frame, width, height);
            if (every == 1 && ++_framesAtSight > 2) {
                _mostDrawnAtSight = std::max(_mostDrawnAtSight, double(renderer.statistics().pixelsRedrawn) /
                                                                    (double(width) * double(height)));
            }
            if (++_frame % every != 0) {
                return;
            }
            // The whole frame is drawn by a renderer of its own, so that the partial drawing goes on undisturbed, on
            // what it keeps from frame to frame.
            const Pixels partial = renderer.readFrame();
            _whole.invalidate();
            _whole.drawFrame(frame, width, height);
            ++_compared;
            if (const Pixels whole = _whole.readFrame(); !(partial == whole)) {
                _differences.push_back(fmt::format("frame {} {}: {}", _frame, _where, differenceOf(partial, whole)));
            }
        });
    }

    Driver& _game;
    Renderer _whole;
    std::string _where = "at the launch";
    int _frame = 0;
    int _compared = 0;
    int _framesAtSight = 0;
    double _mostDrawnAtSight = 0;
    std::vector<std::string> _differences;
};

struct Layout {
    LayoutKind kind;
    int width;
    int height;
};

/// Both brief tours, each frame of their sights' first seconds and every few frames in between, screen changes,
/// popups and lessons among them.
class PartialRedrawTest : public testing::TestWithParam<Layout> {};

TEST_P(PartialRedrawTest, AFrameDrawnOnlyWhereItChangedIsTheFrameDrawnWhole) {
    DriverOptions options = Driver::defaults();
    options.game.layout = GetParam().kind;
    options.game.windowWidth = GetParam().width;
    options.game.windowHeight = GetParam().height;
    Driver game(options);
    PartialDrawing drawing(game);
    const TourReport tour =
        Tour(game, {.brief = true, .onSight = [&](const std::string& sight) { drawing.atSight(sight); }}).run();
    EXPECT_THAT(tour.errors, IsEmpty());
    EXPECT_GT(tour.sights.size(), 10);
    EXPECT_GT(drawing.compared(), 2000);
    EXPECT_THAT(drawing.differences(), IsEmpty());
}

/// The lesson of the health kit, which every new player meets at the seventh step: the heart, whose fill is a masked
/// picture and whose glow pulses, in a spotlight, with an arrow bouncing beside it and a hand over the kit.
TEST(PartialRedrawAtLessonTest, TheHealthKitsLessonDrawnOnlyWhereItChangesIsItsFrameDrawnWhole) {
    Driver game;
    game.launch();
    Player player(game);
    player.play(6);
    player.reach(Player::Place::Map);
    const std::optional<Look::Element> next = Look::take().button("star_cur");
    ASSERT_TRUE(next);
    game.tap(next->bounds.center());
    ASSERT_TRUE(game.advanceUntil([] {
        const Look look = Look::take();
        return !look.hands.empty() && std::ranges::any_of(look.texts, [](const Look::Element& text) {
            return text.text.find("health kit") != std::string::npos;
        });
    }));
    PartialDrawing drawing(game);
    drawing.atSight("the health kit's lesson");
    EXPECT_EQ(drawing.compared(), FRAMES_AT_A_SIGHT);
    EXPECT_THAT(drawing.differences(), IsEmpty());
}

/// The phone's first level under its lesson, in a large window: a guide of lines and rings over the grid, a box of
/// nearly half the window, blinks at every frame, and the hand beside it.
TEST(PartialRedrawAtLessonTest, ThePhonesFirstLessonDrawnOnlyWhereItChangesIsItsFrameDrawnWhole) {
    DriverOptions options = Driver::defaults();
    options.game.layout = LayoutKind::Phone;
    options.game.windowWidth = 960;
    options.game.windowHeight = 1440;
    Driver game(options);
    game.launch();
    ASSERT_TRUE(
        game.advanceUntil([] { return Look::take().screens == std::vector<std::string>{"SmartSelectorScreen"}; }));
    game.advance(SELECTOR_SETTLES_MS);
    const Look selector = Look::take();
    const auto levelOne = std::ranges::find(selector.texts, "1", &Look::Element::text);
    ASSERT_NE(levelOne, selector.texts.end());
    game.tap(levelOne->bounds.center());
    ASSERT_TRUE(game.advanceUntil([] { return !Look::take().hands.empty(); }));
    PartialDrawing drawing(game);
    drawing.atSight("the first level's lesson");
    EXPECT_EQ(drawing.compared(), FRAMES_AT_A_SIGHT);
    EXPECT_THAT(drawing.differences(), IsEmpty());
    // Only the guide's lines, rings and fills are drawn again as it blinks, not the whole of its box.
    EXPECT_LT(drawing.mostDrawnAtSight(), 0.25);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PartialRedrawTest,
                         testing::Values(Layout{LayoutKind::Tablet, 1024, 768}, Layout{LayoutKind::Phone, 640, 960}),
                         [](const testing::TestParamInfo<Layout>& info) {
                             return info.param.kind == LayoutKind::Tablet ? "Tablet" : "Phone";
                         });

}
}
