/*
 * Checks the two sequencers that group several loads into one progress value and one completion.
 * The first test feeds events to the loaders by hand, so no request is needed; the second lets
 * real loads go through the FakeTransport and the slot in LoaderManager. A sequence stays open
 * until every load in it has ended, including those added on the way.
 */
#include "lumo/loader/DataLoaderSequencer.h"
#include "lumo/loader/ExtendedURLLoader.h"
#include "lumo/loader/LoaderManager.h"
#include "platform/display/Image.h"
#include "platform/files/ImageCodec.h"
#include "support/FakeTransport.h"
#include "support/FrameworkTest.h"

namespace quarrow {
namespace {

using SequencerTest = FrameworkTest;

TEST_F(SequencerTest, WeighsProgressAndWaitsForLoadsAddedOnTheWay) {
    std::string steps;
    double progress = 0;
    const auto dispatcher = make<EventDispatcher>();
    dispatcher->on(CallbackSequencer::COMPLETE, owner(), [&] { steps += "event"; });
    const auto sequencer = make<CallbackSequencer>(dispatcher);
    sequencer->globalOnProgress = {owner(), [&](double value) { progress = value; }};
    sequencer->preOnComplete = {owner(), [&] { steps += "pre "; }};
    sequencer->globalOnComplete = {owner(), [&] { steps += "global "; }};

    const auto texture = make<ExtendedURLLoader>("a");
    const auto font = make<ExtendedURLLoader>("b");
    const auto atlas = make<ExtendedURLLoader>("c");
    sequencer->addResource("texture", texture, 500'000);
    sequencer->addResource("font", font, 5000);
    // A name already taken is refused, which leaves the atlas free to be added later.
    EXPECT_FALSE(sequencer->addResource("font", atlas, 1));
    // The atlas joins while the texture's success is being announced, so the sequencer must not
    // decide that it is finished before these listeners have run.
    texture->on(LoadingEvent::LOADER_SUCCESS, owner(), [&] { sequencer->addResource("atlas", atlas, 1); });

    texture->dispatch(LoadEvent::PROGRESS, {250'000, 0});
    // An unknown total of 0 keeps the estimate, so the whole is 500'000 + 5000. A reported total
    // replaces it below: 800'000 + 5000.
    EXPECT_EQ(progress, 250'000.0 / 505'000);
    texture->dispatch(LoadEvent::PROGRESS, {250'000, 800'000});
    EXPECT_EQ(progress, 250'000.0 / 805'000);

    font->onLoadingEvent(LoadVerdict::Success);
    texture->onLoadingEvent(LoadVerdict::Success);
    EXPECT_EQ(steps, "");
    atlas->onLoadingEvent(LoadVerdict::Success);
    EXPECT_EQ(steps, "pre global event");
    EXPECT_FALSE(sequencer->isActive());
}

TEST_F(SequencerTest, TheManagersSlotServesThePicturesOfOneSetOfScreens) {
    auto& calls = FakeTransport::install().calls;
    LoaderManager& manager = LoaderManager::instance();
    int completions = 0;
    const auto pictures = [&](std::vector<std::string> names) {
        return make<DataLoaderSequencer>("https://example.org/", std::move(names), DataLoaderSequencer::TYPE_BMP,
                                         Callback<>{owner(), [&] { ++completions; }});
    };
    const auto first = pictures({"a.png", "b.png"});
    EXPECT_TRUE(manager.updateSequencer(first));
    // An occupied slot refuses another sequencer, and the refused one does not complete, as the
    // count of 0 below shows. Setting nullptr empties the slot.
    EXPECT_FALSE(manager.updateSequencer(pictures({})));
    calls.at(0).finished({200, encodePng(Pixels::blank(3, 2))});
    settle();
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(first->getRes("b.png"));
    calls.at(1).finished({200, encodePng(Pixels::blank(5, 2))});
    settle();
    EXPECT_EQ(completions, 1);

    const Ref<Image> picture = manager.sequencer()->getRes("b.png");
    manager.updateSequencer(nullptr);
    // A sequencer taken out of the slot no longer hands out pictures, but one fetched earlier
    // lives on through its reference.
    EXPECT_FALSE(first->getRes("b.png"));
    // With nothing to load, the sequence completes on being accepted.
    EXPECT_TRUE(manager.updateSequencer(pictures({})));
    EXPECT_EQ(completions, 2);
    advance(50);
    EXPECT_EQ(picture->bitmap()->width(), 5);
}

}
}
