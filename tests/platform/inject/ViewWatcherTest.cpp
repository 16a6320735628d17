/*
 * Logs into one string what a mediator bean hears as pages enter and leave the display tree, so
 * the comparison covers order as well as content. Context and watcher are running before the first
 * page is set.
 */
#include "platform/inject/ViewWatcher.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/ViewManager.h"
#include "platform/inject/Wiring.h"
#include "support/RuntimeTest.h"

namespace quarrow {
namespace {

struct Page : Sprite {
    explicit Page(std::string name) { setName(std::move(name)); }
};

struct PageMediator : Object {
    void wire(Wiring& wiring) override {
        wiring.onViewAdded(&PageMediator::added);
        wiring.onViewRemoved(&PageMediator::removed);
    }
    void added(const Ref<Page>& page) { story += " +" + page->name(); }
    // A removal announced after disposal would log " late " and fail the comparison.
    void removed(const Ref<Page>& page) { story += (page->disposed() ? " late " : " -") + page->name(); }

    std::string story;
};

using ViewWatcherTest = RuntimeTest;

TEST_F(ViewWatcherTest, MediatorsSeeViewsComeAndGoBeforeTheyAreDisposedOf) {
    const auto root = GpuStage::instance().addChild(make<Sprite>());
    const auto mediator = make<PageMediator>();
    BeanList beans;
    beans.add(mediator);
    const auto context = make<Context>(root, beans);
    const auto watcher = make<ViewWatcher>(context, &GpuStage::instance());
    context->start();

    const auto views = make<ViewManager>(root);
    const auto map = make<Page>("map");
    map->addChild(make<Page>("inset"));
    views->setView(map);
    views->addView(make<Page>("menu"));
    // The map is in the tree already, so this logs one more " +map", with no removal before it and
    // no second " +inset".
    root->addChild(map);
    views->setView(make<Page>("grid"));

    EXPECT_EQ(mediator->story, " +map +inset +menu +map -map -inset -menu +grid");
    EXPECT_TRUE(map->disposed());
}

}
}
