/*
 * Builds a context from a few small beans and checks when it wires them, runs their hooks and
 * announces views. Beans and views write notes into Diary as they are called, and take() empties
 * it, so a check sees just what happened since the last one.
 */
#include "platform/inject/Wiring.h"
#include "support/RuntimeTest.h"

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr EventType<int> SPEND{"spend"};
constexpr EventType<> START{"start"};

struct Diary {
    static void note(std::string line) { Runtime::get<Diary>().lines.push_back(std::move(line)); }
    static std::vector<std::string> take() { return std::exchange(Runtime::get<Diary>().lines, {}); }
    std::vector<std::string> lines;
};

struct Purse : Object {
    void wire(Wiring& wiring) override {
        wiring.handle(SPEND, &Purse::spend);
        wiring.injectDispatcher(dispatcher);
    }
    void spend(int amount) { gems.set(gems.get() - amount); }

    Bindable<int> gems{10};
    Injected<EventDispatcher> dispatcher;
};

struct Badge : Object {
    void wire(Wiring& wiring) override {
        wiring.bind(wiring.bean<Purse>("purse").gems, &Badge::show);
        wiring.preDestroy([] { Diary::note("torn down"); });
    }
    void show(int gems) { Diary::note("shows " + std::to_string(gems)); }
};

// It is wired just like Badge, but its class is another, so the Mediator's badgeAdded is not
// called for it.
struct FancyBadge : Badge {};

struct Mediator : Object {
    void wire(Wiring& wiring) override {
        wiring.inject(purse, "purse");
        wiring.postConstruct(&Mediator::begin);
        wiring.onViewAdded(&Mediator::badgeAdded);
        wiring.onViewRemoved<Badge>({this, [] { Diary::note("removed"); }});
    }
    // START waits for INITIALIZED, so that the command runs in a context that is complete.
    void begin() {
        purse->dispatcher->once(Context::INITIALIZED, this, [this] { purse->dispatcher->dispatch(START); });
    }
    void badgeAdded(const Ref<Badge>&) { Diary::note("added"); }

    Injected<Purse> purse;
};

struct StartCommand : Command {
    void wire(Wiring& wiring) override { wiring.inject(mediator); }
    void execute(Event&) override { Diary::note("started by " + mediator->className()); }

    Injected<Mediator> mediator;
};

class ContextTest : public RuntimeTest {
protected:
    ContextTest() {
        BeanList beans;
        // The mediator comes before the purse that it needs, and begin() already reads the purse's
        // dispatcher: both have to be wired before the first postConstruct hook runs.
        beans.add(make<Mediator>());
        beans.add("purse", make<Purse>());
        beans.addCommand<StartCommand>(START, BeanList::Runs::Once);
        context = make<Context>(root, beans);
        context->start();
        startUp = Diary::take();
    }

    Ref<EventDispatcher> root = make<EventDispatcher>();
    Ref<Context> context;
    std::vector<std::string> startUp;
};

TEST_F(ContextTest, WiresAllBeansBeforeAnyHookAndRunsAOnceCommandOnce) {
    EXPECT_THAT(startUp, ElementsAre("started by Mediator"));
    root->dispatch(START);
    EXPECT_THAT(Diary::take(), IsEmpty());
}

TEST_F(ContextTest, AMissingBeanIsAnError) {
    EXPECT_THROW(context->bean<Purse>("wallet"), BeanNotFoundError);
    EXPECT_THROW(context->bean<Badge>("purse"), BeanNotFoundError);
}

TEST_F(ContextTest, ABindingHandsOverTheLastValueOnTheNextFrame) {
    // process() wires the badge without announcing it, so no "added" is noted. The gems go from 10
    // to 9 to 7 before a frame passes, and the badge is handed the last value once.
    const auto badge = make<FancyBadge>();
    context->process(badge);
    root->dispatch(SPEND, 1);
    root->dispatch(SPEND, 2);
    EXPECT_THAT(Diary::take(), IsEmpty());

    advanceFrames(3);
    EXPECT_THAT(Diary::take(), ElementsAre("shows 7"));
}

TEST_F(ContextTest, ViewsAreAnnouncedByExactClassAndWiredOnlyWhileShown) {
    const auto badge = make<Badge>();
    context->viewAdded(make<FancyBadge>());
    context->viewAdded(badge);
    // Adding a shown view again tears down its first wiring and announces it anew, hence "torn
    // down" between the two "added". The FancyBadge leaves no note.
    context->viewAdded(badge);
    settle();
    root->dispatch(SPEND, 1);
    advanceFrames(1);
    EXPECT_THAT(Diary::take(), ElementsAre("added", "torn down", "added", "shows 9"));

    context->viewRemoved(badge);
    // The purse goes on from 9 to 8, but the removed badge is no longer bound and shows nothing.
    root->dispatch(SPEND, 1);
    advanceFrames(1);
    EXPECT_THAT(Diary::take(), ElementsAre("removed", "torn down"));
}

}
}
