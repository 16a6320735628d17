/*
 * Covers the lifetime rules of heap objects: when they are constructed, what keeps them alive, and
 * when the loop or a restart destroys them. Weak pointers show whether an object is gone, and
 * settle() gives the loop its chance to collect what nobody holds.
 */
#include "platform/core/Callback.h"
#include "platform/core/Heap.h"
#include "support/RuntimeTest.h"

namespace quarrow {
namespace {

struct Named {
    virtual ~Named() = default;
    virtual std::string name() const = 0;
};

struct Node : Object, Named {
    std::string name() const override { return "node"; }
    void count(int amount) { total += amount; }
    // Called by make() once the whole object exists; a call from the constructor of Node would
    // give "node" even for a Leaf.
    void construct() override { nameSeenByConstruct = name(); }

    Ref<Node> next;
    int total = 0;
    std::string nameSeenByConstruct;
};

struct Leaf : Node {
    std::string name() const override { return "leaf"; }
};

using ObjectTest = RuntimeTest;

TEST_F(ObjectTest, ConstructSeesTheSubclass) {
    const auto leaf = make<Leaf>();
    EXPECT_EQ(leaf->nameSeenByConstruct, "leaf");
    EXPECT_EQ(leaf->className(), "Leaf");
}

TEST_F(ObjectTest, IsDestroyedByTheLoopUnlessRescued) {
    const Weak<Node> dropped = make<Node>();
    const Weak<Node> rescued = make<Node>();
    dropped->next = make<Node>();
    const Weak<Node> child = dropped->next;
    // Taking a Ref before the loop runs is what saves the object. The child goes along with its
    // parent, its only holder.
    const Ref<Node> rescuer = rescued;

    settle();

    EXPECT_FALSE(dropped);
    EXPECT_FALSE(child);
    EXPECT_TRUE(rescued);
    EXPECT_THROW(dropped->name(), EmptyPointerError);
    EXPECT_THROW(Ref<Node>()->name(), EmptyPointerError);
}

TEST_F(ObjectTest, IsOwnedThroughAnInterface) {
    const Ref<Named> named = make<Leaf>();
    settle();

    EXPECT_EQ(named->name(), "leaf");
    // Named is a second base of Node, so the two pointers may hold different addresses and still
    // have to compare as equal.
    EXPECT_TRUE(named == named.as<Node>());
    EXPECT_TRUE(named == named.get());
    EXPECT_FALSE(Ref<Named>(make<Node>()).as<Leaf>());
}

TEST_F(ObjectTest, TheRuntimeReleasesCyclesAndSingletons) {
    const auto first = make<Node>();
    first->next = make<Node>();
    // Closes a circle in which each node holds the other, so that counting references alone would
    // never free them.
    first->next->next = first;
    Runtime::get<Node>().total = 7;

    restart();

    EXPECT_FALSE(first);
    // Has to come before the next line, where get() makes a new Node with a total of 0.
    EXPECT_EQ(Runtime::heap().count<Node>(), 0);
    EXPECT_EQ(Runtime::get<Node>().total, 0);
}

TEST_F(ObjectTest, ACallbackEndsWithItsOwnerUnlessRetained) {
    int calls = 0;
    const Callback<int> weak{make<Node>(), [&] { ++calls; }};
    const Weak<Node> kept = make<Node>();
    // Retaining makes the callback hold its owner, which is otherwise only known through a weak
    // pointer.
    const auto retained = Callback<int>{kept, &Node::count}.retained();
    settle();

    weak(1);
    retained(5);

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(kept->total, 5);
}

TEST_F(ObjectTest, ACallbackMayReplaceItself) {
    std::string seen;
    Callback<> callback;
    // Clears the callback while it runs, then reads what it captured. 64 characters don't fit into
    // the string object itself, so the text has memory of its own that must outlive the
    // assignment.
    callback = {owner(), [&, text = std::string(64, 'x')] {
                    callback = {};
                    seen = text;
                }};
    callback();
    EXPECT_EQ(seen.size(), 64);
}

}
}
