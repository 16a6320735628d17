/*
 * Checks who hears an event, in which order and how often, by letting listeners append to notes or
 * to a Node's own counters. The fixture owns one node and drops its reference in one test, while
 * parents and owners are held weakly, so lifetimes decide many of the results.
 */
#include "platform/events/EventDispatcher.h"
#include "platform/events/EventMap.h"
#include "support/RuntimeTest.h"

namespace quarrow {
namespace {

using testing::ElementsAre;

constexpr EventType<> PING{"ping"};
constexpr EventType<std::string> SAID{"said"};

struct Node : EventDispatcher {
    // The parent is weak, so a test must hold its own reference to each ancestor for as long as
    // events travel.
    EventDispatcher* eventParent() const override { return parent.get(); }
    void count() { ++calls; }
    void hear(const std::string& text) { heard += text; }

    Weak<Node> parent;
    int calls = 0;
    std::string heard;
};

class EventDispatcherTest : public RuntimeTest {
protected:
    auto note(const std::string& text) {
        // The text is copied, since the listener runs after the caller's argument is gone.
        return [this, text] { notes.push_back(text); };
    }

    Ref<Node> node = make<Node>();
    std::vector<std::string> notes;
};

TEST_F(EventDispatcherTest, AListenerIsItsOwnerAndMethod) {
    node->on(SAID, node, &Node::hear);
    // The same owner and method again adds nothing, so "a" is heard once. count ignores the
    // payload and is a listener of its own, which off leaves in place.
    node->on(SAID, node, &Node::hear);
    node->on(SAID, node, &Node::count);
    node->dispatch(SAID, "a");
    node->off(SAID, node, &Node::hear);
    node->dispatch(SAID, "b");

    EXPECT_EQ(node->heard, "a");
    EXPECT_EQ(node->calls, 2);
}

TEST_F(EventDispatcherTest, RunsASnapshotByPriorityEvenWhenDisposedFromInside) {
    node->on(PING, owner(), note("removed meanwhile"));
    node->on(PING, owner(),
             [this] {
                 // The list is fixed when dispatch starts: the listener of priority 0 still runs
                 // after this, the one added here does not, and dispatch must outlast the last
                 // reference held by the test.
                 node->dispose();
                 node->on(PING, owner(), note("added meanwhile"));
                 node.reset();
             },
             {.priority = 1});
    node->on(PING, owner(), note("first"), {.priority = 2});

    node->dispatch(PING);

    EXPECT_THAT(notes, ElementsAre("first", "removed meanwhile"));
}

TEST_F(EventDispatcherTest, CapturesThenBubblesUntilStopped) {
    const auto root = make<Node>();
    const auto middle = make<Node>();
    node->parent = middle;
    middle->parent = root;
    root->on(PING, owner(), note("root up"));
    root->on(PING, owner(), note("root down"), {.capture = true});
    // Stopping lets the other listeners of the same node finish, so "middle" is still noted, but
    // root's bubbling listener is not reached.
    middle->on(PING, owner(), [](Event& event) { event.stopPropagation(); });
    middle->on(PING, owner(), note("middle"));
    node->on(PING, owner(), note("target"));

    node->bubble(PING);

    EXPECT_THAT(notes, ElementsAre("root down", "target", "middle"));
}

TEST_F(EventDispatcherTest, OnceMeansOnceInNestedDispatchesToo) {
    // This must be removed before it is called, or it would call itself forever. The nested
    // dispatch uses up count, which the outer one must then skip although its list still holds it.
    node->once(PING, owner(), [this] { node->dispatch(PING); });
    node->once(PING, node, &Node::count);
    node->dispatch(PING);
    EXPECT_EQ(node->calls, 1);
    EXPECT_FALSE(node->hasListener(PING));
}

TEST_F(EventDispatcherTest, OwnersAreWeakUnlessRetained) {
    // Only weak references are kept here, so retain alone carries this node past settle().
    const Weak<Node> retained = make<Node>();
    EventMap listeners;
    listeners.on(node, PING, retained, &Node::count, {.retain = true});
    node->on(PING, make<Node>(), note("gone"));
    settle();
    node->dispatch(PING);
    EXPECT_EQ(retained->calls, 1);
    EXPECT_TRUE(notes.empty());

    listeners.clear();
    settle();
    EXPECT_FALSE(retained);
}

TEST_F(EventDispatcherTest, APayloadOfAnotherTypeIsNeverRead) {
    node->on(SAID, node, &Node::hear);
    // The name matches but the type does not: hear would otherwise take an int for a string.
    EXPECT_THROW(node->dispatch(EventType<int>{"said"}, 3), std::logic_error);
}

}
}
