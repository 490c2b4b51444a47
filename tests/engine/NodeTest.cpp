/*
 * Checks how scene nodes place themselves, find one another, leave the tree and answer taps.
 * NodeTest builds GameNode objects from descriptor records through EngineFixture, and nested
 * "children" records or newChild() grow them into trees. The removal tests end the frame by hand
 * with engine.endFrame(), since removeFromParent() alone leaves the node in the tree. The tap
 * tests compare the pointer hit() returns, so they prove which node answers and not merely that
 * one does.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "EngineFixture.h"
#include "engine/Hooks.h"
#include "framework/Function.h"

namespace crumb {
namespace {

struct NodeTest : ::testing::Test, EngineFixture {
    std::shared_ptr<Node> node(Record desc = {}) {
        desc.set("class", "GameNode");
        return build(desc);
    }
};

void expectNear(Point got, Point want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
}

TEST_F(NodeTest, AnchorStandsAtThePositionWhateverTheTurnAndScale) {
    struct Case {
        const char* anchor;
        double rotation, scale;
        Point corner; // where the box's top-left corner lands
    };
    // The box is 40 by 20, so its centre lies (20, 10) from its corner: unturned, the corner lands
    // at (100 - 20, 50 - 10) = (80, 40), and a half turn puts it on the other side, at (120, 60).
    // For "bottom" at scale 2 the offset (20, 20) doubles to (40, 40), which gives (60, 10).
    const Case cases[] = {
        {"topLeft", 0, 1, {100, 50}},
        {"center", 0, 1, {80, 40}},
        {"bottom", 0, 2, {60, 10}},
        {"center", 180, 1, {120, 60}},
    };
    for (const auto& c : cases) {
        auto n = node(Record{{"x", 100},
                             {"y", 50},
                             {"width", 40},
                             {"height", 20},
                             {"anchor", c.anchor},
                             {"rotation", c.rotation},
                             {"scale", c.scale}});
        expectNear(n->screenPosition(), {100, 50});
        expectNear(n->toWorld({0, 0}), c.corner);
    }
}

TEST_F(NodeTest, ChildrenAreLookedUpInTheWholeSubtreeAndWalkedInOrder) {
    auto root = node(Record{{"name", "root"},
                            {"children", Record::list({Record::make({{"class", "GameNode"}, {"name", "a"}}),
                                                       Record::make({{"class", "GameNode"}, {"name", "b"}})})}});
    // getChild() searches deeper levels while child() looks at direct children, so a1, two levels
    // down, tells the two apart.
    root->child("a")->newChild(Record{{"class", "GameNode"}, {"name", "a1"}});
    EXPECT_EQ(root->getChild("a1")->name, "a1");
    EXPECT_EQ(root->child("a1"), nullptr);

    std::vector<std::string> order;
    // getNext() goes depth first, a node before its children, and returns null once the subtree
    // under the given node is used up; a1 therefore comes before b.
    for (const Node* n = root.get(); n; n = n->getNext(root.get()))
        order.push_back(n->name);
    EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "a1", "b"}));
    // A walk of a subtree stays inside it.
    EXPECT_EQ(root->child("a")->getChild("a1")->getNext(root->child("a")), nullptr);
}

TEST_F(NodeTest, RemovalWaitsForTheEndOfTheFrame) {
    auto root = node();
    auto child = root->newChild(Record{{"class", "GameNode"}, {"name", "gone"}});
    std::weak_ptr<Node> watch = child;
    // The test's own reference must go, or the weak pointer could not expire when the tree lets go
    // of the node.
    child.reset();
    root->child("gone")->removeFromParent();
    EXPECT_NE(root->child("gone"), nullptr) << "still there until the frame ends";
    EXPECT_TRUE(root->child("gone")->isRemoved());
    engine.endFrame();
    EXPECT_EQ(root->child("gone"), nullptr);
    EXPECT_TRUE(watch.expired());
}

TEST_F(NodeTest, ARemovalOutlivesItsParent) {
    auto root = node();
    std::weak_ptr<Node> kept = root->newChild(Record{{"class", "GameNode"}, {"name", "floater"}});
    root->child("floater")->removeFromParent();
    root.reset(); // the whole tree goes before the frame ends, as when a level is replaced
    ASSERT_FALSE(kept.expired()) << "the removal holds it";
    // With its parent destroyed, the node must report none rather than a dangling pointer.
    EXPECT_EQ(kept.lock()->parent(), nullptr);
    engine.endFrame();
    EXPECT_TRUE(kept.expired());
}

TEST_F(NodeTest, TapsFindTheTopmostClickableNodeWidenedToAFingertip) {
    auto root = node(Record{{"width", 1024}, {"height", 768}});
    auto low = root->newChild(Record{{"class", "GameNode"},
                                     {"name", "low"},
                                     {"x", 100},
                                     {"y", 100},
                                     {"width", 200},
                                     {"height", 200},
                                     {"clickable", true}});
    auto dot = root->newChild(Record{{"class", "GameNode"},
                                     {"name", "dot"},
                                     {"x", 150},
                                     {"y", 150},
                                     {"width", 10},
                                     {"height", 10},
                                     {"clickable", true}});
    EXPECT_EQ(root->hit({155, 155}), dot.get());
    // The dot spans 150 to 160 and is widened by 17 to 133 to 177, separately in x and y: (135,
    // 140) is inside, though about 18 units from the dot's corner.
    EXPECT_EQ(root->hit({135, 140}), dot.get()) << "a 10-unit dot takes taps 17 units around it";
    EXPECT_EQ(root->hit({120, 120}), low.get());
    EXPECT_EQ(root->hit({500, 500}), nullptr);
    dot->visible = false;
    EXPECT_EQ(root->hit({155, 155}), low.get());
}

TEST_F(NodeTest, FloorSortedChildrenDrawAndTakeTapsByTheirFloor) {
    auto layer = node(Record{{"sortByFloor", true}});
    layer->sortByFloor = true;
    auto front = layer->newChild(
        Record{{"class", "GameNode"}, {"y", 300}, {"width", 100}, {"height", 100}, {"clickable", true}});
    // Added last, this node would be on top by child order; sorting by floor puts y 300 in front
    // of y 250.
    auto back = layer->newChild(
        Record{{"class", "GameNode"}, {"y", 250}, {"width", 100}, {"height", 100}, {"clickable", true}});
    EXPECT_EQ(layer->hit({50, 320}), front.get()) << "the one standing lower is in front";
    // A floorY of its own replaces y in the sort: 1000 beats 300 though the node has not moved.
    back->floorY = 1000;
    EXPECT_EQ(layer->hit({50, 320}), back.get());
}

TEST_F(NodeTest, DescriptorKeysReachTypedMembers) {
    // One "location" record sets both x and y, and "color" accepts a name.
    auto n = node(Record{{"alpha", 0.5},
                         {"color", "red"},
                         {"location", Record::make({{"x", 3}, {"y", 4}})},
                         {"clipRect", Record::make({{"x", 0}, {"y", 0}, {"width", 10}, {"height", 5}})}});
    EXPECT_EQ(n->alpha, 0.5);
    EXPECT_EQ(n->color, Color::rgb(0xff0000));
    EXPECT_EQ(n->x, 3);
    EXPECT_EQ(n->y, 4);
    ASSERT_TRUE(n->clipRect);
    EXPECT_EQ(n->clipRect->width, 10);
    EXPECT_EQ(n->get("screenX"), Value(3));
}

} // namespace
} // namespace crumb
