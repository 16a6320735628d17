#include "lumo/display/Coordinates.h"
#include "lumo/display/DisplayObjectHelpers.h"
#include "lumo/display/FixedSizeContainer.h"
#include "lumo/display/LoaderDisplayObject.h"
#include "lumo/display/Skinner.h"
#include "lumo/i18n/TamselTextFieldPropChecker.h"
#include "lumo/i18n/TextFieldManager.h"
#include "lumo/utils/Snail.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Filters.h"
#include "platform/display/Graphics.h"
#include "support/FrameworkTest.h"

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace DisplayObjectHelpers;

using DisplayHelpersTest = FrameworkTest;

Ref<Quad> box(const Rect& area, std::string name = "") {
    auto quad = make<Quad>(area.width, area.height);
    quad->setPosition(area.topLeft());
    quad->setName(std::move(name));
    return quad;
}

TEST_F(DisplayHelpersTest, ScalesCentresAndClamps) {
    const auto frame = box({10, 10, 100, 50});
    const auto picture = box({0, 0, 400, 100});
    scaleAndCenterTo(frame, picture);
    EXPECT_EQ(picture->bounds(), (Rect{10, 22.5, 100, 25}));

    clampToBounds(picture, {0, 40, 60, 100});
    EXPECT_EQ(picture->position(), (Point{-40, 40}));

    frame->setFilters(
        {make<GlowFilter>(Glow{.blurX = 8, .blurY = 4, .quality = 2}), make<GlowFilter>(Glow{.inner = true})});
    const auto container = make<FixedSizeContainer>(frame, picture);
    EXPECT_EQ(container->position(), (Point{10, 10}));
    EXPECT_EQ(container->width(), 100);
    EXPECT_EQ(recursiveBounds(container, container), Rect::fromEdges(-40, -4, 108, 65));
}

TEST_F(DisplayHelpersTest, NineSliceKeepsTheCorners) {
    const auto frame = make<Sprite>();
    frame->addChild(make<Quad>(30, 30, 0xFF0000));
    frame->addChild(box({10, 10, 10, 10}));
    EXPECT_FALSE(scaleWith9Grid(frame, 2, 2));

    frame->setScale9Grid(Rect{10, 10, 10, 10});
    const auto picture = scaleWith9Grid(frame, 4, 2)->childAt(0).as<Image>()->bitmap();

    EXPECT_EQ(picture->rect(), (Rect{0, 0, 120, 60}));
    EXPECT_EQ(picture->pixel(8, 30), 0xFFFF0000);
    EXPECT_EQ(picture->pixel(12, 30), 0xFFFFFFFF);
    EXPECT_EQ(picture->pixel(112, 52), 0xFFFF0000);
}

TEST_F(DisplayHelpersTest, FindsDrawingOrderAndDrawnPixels) {
    const auto root = make<Sprite>();
    const auto group = root->addChild(make<Sprite>());
    const auto deep = group->addChild(box({20, 20, 10, 10}));
    const auto top = root->addChild(box({0, 0, 1, 1}));
    group->addChild(box({0, 0, 50, 50}))->setVisible(false);
    group->setX(5);

    EXPECT_EQ(higher(deep, top), top);
    EXPECT_FALSE(higher(deep, group));
    EXPECT_FALSE(higher(deep, make<Sprite>()));
    EXPECT_EQ(getPixelBounds(group, root), (Rect{25, 20, 10, 10}));
}

TEST(Snail, SpiralsInwards) {
    const std::vector<Point> clockwise{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2},
                                       {2, 2}, {1, 2}, {0, 2}, {0, 1}, {1, 1}, {2, 1}};
    EXPECT_EQ(snail(4, 3), clockwise);
    EXPECT_EQ(snail(2, 2, true, StartCorner::BottomLeft), (std::vector<Point>{{0, 1}, {1, 1}, {1, 0}, {0, 0}}));
    EXPECT_EQ(snail(1, 4).back(), (Point{0, 3}));
}

TEST_F(DisplayHelpersTest, AHolderFitsCoversOrCropsItsPicture) {
    const struct {
        bool crop;
        Rect region, shown;
    } cases[]{{false, {0, 0, 1, 1}, {0, 25, 100, 50}},
              {true, {0, 0, 1, 1}, {-50, 0, 200, 100}},
              {false, {0.5, 0, 0.5, 1}, {0, 0, 100, 100}}};

    for (const auto& c : cases) {
        const auto parent = make<Sprite>();
        const auto holder = parent->addChild(make<LoaderDisplayObject>(100, 100, PictureHolderOptions{.crop = c.crop}));
        holder->forceCrop(c.region);
        holder->setContent(make<Image>(make<Bitmap>(200, 100)));
        EXPECT_EQ(holder->content()->boundsIn(*parent), c.shown);
    }

    const auto fallback = box({0, 0, 5, 5});
    const auto late =
        make<LoaderDisplayObject>(9, 9, PictureHolderOptions{.fallback = fallback, .fallbackTimeoutMs = 100});
    advance(150);
    EXPECT_EQ(late->content(), fallback);
}

struct Panel : Sprite, Skinnable {
    void declareSkinFields(SkinFields& fields) override {
        fields.add("_bg", background);
        fields.add("_inner", inner);
        fields.add("_title", title);
    }

    Ref<Quad> background;
    Ref<Panel> inner;
    Ref<TextField> title;
};

TEST_F(DisplayHelpersTest, ASkinsChildrenMoveIntoFieldsAndMayBeReplaced) {
    const auto skin = make<Sprite>();
    for (const char* name : {"_bg", "instance3", "_title", "_extra"}) {
        skin->addChild(box({0, 0, 1, 1}, name));
    }
    const auto designed = skin->addChild(make<Sprite>());
    designed->setName("_inner");
    designed->setX(7);
    designed->addChild(box({0, 0, 1, 1}, "_bg"));

    const auto panel = make<Panel>();
    Skinner::attachSkin(panel, skin, {.fullSkin = {{"_inner", [] { return make<Panel>(); }}}});
    settle();

    EXPECT_EQ(panel->numChildren(), 5);
    EXPECT_EQ(panel->background, panel->childAt(0));
    EXPECT_EQ(panel->inner->x(), 7);
    EXPECT_TRUE(panel->inner->background);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("_title cannot be set"), HasSubstr("has no property _extra")));
}

TEST_F(DisplayHelpersTest, ATextShrinksToItsBoxAndGrowsBack) {
    TextFieldManager& manager = TextFieldManager::instance();
    const auto field = make<TextField>(TextFormat{.font = TextRules::BDCS_DEF, .size = 20}, "A rather long caption");
    field->setSize(field->textWidth() / 2, 40);
    TextFieldDelegate::textFieldChecker() = make<TamselTextFieldPropChecker>();

    manager.fitText(field);
    settle();
    EXPECT_LT(field->textWidth(), field->width() - 4);
    EXPECT_GE(field->textFormat().size, 8);
    EXPECT_GT(field->y(), 0);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("VS [ 18 ]")));

    manager.setText(field, "Ok");
    EXPECT_EQ(field->textFormat().size, 20);
    EXPECT_NEAR(field->y(), 0, 1e-9);
}

TEST_F(DisplayHelpersTest, AParagraphShrinksUntilNoWordIsBroken) {
    const auto field = make<TextField>(TextFormat{.size = 30}, "an unbreakable word");
    field->setMultiline(true);
    field->setWordWrap(true);
    field->setSize(100, 500);

    TextFieldManager::instance().fitText(field);
    EXPECT_THAT(field->lineText(1), HasSubstr("unbreakable"));
    TextFieldManager::instance().fitText(field, {.maxNumLines = 1});
    EXPECT_EQ(field->numLines(), 1);
}

}
}
