/*
 * Checks the Node tree: transforms, drawing order, and what happens to children and their timers
 * as they come and go. Transforms are compared with a product of simple matrices, and drawing
 * order by having each node write its name to the fixture's log when visited. The tests of
 * geometry and drawing need no running scene; the tree test does, because timers run only for
 * nodes on stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

// Compares with a tolerance, since sines, cosines and products leave small rounding errors.
void expectAffineNear(const Affine& got, const Affine& want) {
    const float g[6] = {got.a, got.b, got.c, got.d, got.tx, got.ty};
    const float w[6] = {want.a, want.b, want.c, want.d, want.tx, want.ty};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(g[i], w[i], 1e-4) << "element " << i;
}

class NodeTest : public EngineTest {};

TEST_F(NodeTest, TransformIsPositionRotationScaleAnchorInThatOrder) {
    struct Case {
        Vec2 pos, anchor;
        Size size;
        float sx, sy, rot;
        bool ignoreAnchor;
    } cases[] = {
        {{0, 0}, {0, 0}, {0, 0}, 1, 1, 0, false},
        {{10, 20}, {0.5f, 0.5f}, {40, 30}, 1, 1, 0, false},
        {{10, 20}, {0.5f, 0.5f}, {40, 30}, 2, -1, 0, false},
        {{-5, 7}, {0, 0.5f}, {40, 30}, 0.5f, 3, 90, false},
        {{100, 50}, {1, 1}, {8, 6}, 1.5f, 1.5f, -33, false},
        {{100, 50}, {0.5f, 0.5f}, {8, 6}, 1, 1, 45, true},
    };
    for (const Case& c : cases) {
        Node* n = Node::create();
        n->setPosition(c.pos);
        // The anchor is set before the size, so the node must work out its offset from the size it
        // has when the transform is asked for.
        n->setAnchorPoint(c.anchor);
        n->setContentSize(c.size);
        n->setScaleX(c.sx);
        n->setScaleY(c.sy);
        n->setRotation(c.rot);
        n->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        // The anchor is a fraction of the size: (0.5, 0.5) of 40x30 gives (20, 15). When the
        // anchor is ignored the offset is zero, whatever the anchor says.
        const Vec2 a = c.ignoreAnchor ? Vec2() : Vec2(c.anchor.x * c.size.width, c.anchor.y * c.size.height);
        // The rightmost factor acts first: shift by the anchor, scale, rotate, then move. For
        // position (10, 20), scale (2, -1) and offset (20, 15), the origin lands at (10 - 40, 20 +
        // 15) = (-30, 35).
        const Affine want = Affine::translate(c.pos.x, c.pos.y) * Affine::rotate(c.rot) * Affine::scale(c.sx, c.sy) *
                            Affine::translate(-a.x, -a.y);
        expectAffineNear(n->nodeToParentTransform(), want);
    }
}

TEST_F(NodeTest, WorldTransformAndItsInverseCompose) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->setPosition(Vec2(100, 50));
    parent->setRotation(90);
    parent->setScale(2);
    child->setPosition(Vec2(10, 0));
    parent->addChild(child);
    // The child's origin: 10 along the parent's x axis, scaled 2 and turned 90 degrees clockwise.
    const Vec2 world = child->convertToWorldSpace(Vec2(0, 0));
    // (10, 0) scales to (20, 0), turns to (0, -20) and moves by (100, 50), which gives (100, 30).
    EXPECT_NEAR(world.x, 100, 1e-4);
    EXPECT_NEAR(world.y, 30, 1e-4);
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    // A quarter turn swaps the sides of the box. Only the size is checked, not where the box
    // lands.
    const Rect box = applyToRect(Affine::rotate(90), Rect(0, 0, 4, 2));
    EXPECT_NEAR(box.size.width, 2, 1e-4);
    EXPECT_NEAR(box.size.height, 4, 1e-4);
}

// Logs the draws of named nodes.
class Named : public Node {
public:
    // Every instance goes to the autorelease pool on construction, so the tests can pass a bare
    // new to addChild without releasing it.
    Named(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) { autorelease(); }
    void draw(Renderer&, const Affine&) override { log_->push_back(name_); }

private:
    std::vector<std::string>* log_;
    std::string name_;
};

// visit() needs a renderer, but only the order of the draw calls matters here.
class NullRenderer : public Renderer {
public:
    void drawTriangles(Texture*, const Vertex*, int) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

TEST_F(NodeTest, ChildrenDrawByZThenArrivalNegativeBeforeTheParent) {
    Named* root = new Named(&log, "root");
    root->addChild(new Named(&log, "z1-first"), 1);
    root->addChild(new Named(&log, "z-1"), -1);
    root->addChild(new Named(&log, "z0"), 0);
    root->addChild(new Named(&log, "z1-second"), 1);
    Named* hidden = new Named(&log, "hidden");
    hidden->setVisible(false);
    // Visible itself, but it must be skipped along with its hidden parent.
    hidden->addChild(new Named(&log, "under-hidden"));
    root->addChild(hidden, 2);
    Named* moved = new Named(&log, "moved-to-z-2");
    root->addChild(moved, 3);
    // Moves from last place to first: -2 comes before -1, and both come before the parent's own
    // draw.
    root->reorderChild(moved, -2);
    NullRenderer r;
    root->visit(r, Affine::identity());
    // Equal z keeps the order of adding, so z1-first precedes z1-second.
    EXPECT_EQ(log, (std::vector<std::string>{"moved-to-z-2", "z-1", "root", "z0", "z1-first", "z1-second"}));
}

TEST_F(NodeTest, TreeOperations) {
    Scene* scene = runScene();
    Node* a = Node::create();
    scene->addChild(nullptr);  // ignored
    scene->addChild(a, 0, 7);
    scene->addChild(a);  // already has a parent: ignored
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(scene->getChildByTag(7), a);
    EXPECT_TRUE(a->isRunning());
    int ticks = 0;
    a->schedule([&](float) { ++ticks; }, 0, "t");
    // Passing false skips the cleanup, so the timer is only paused and can go on when the node
    // returns.
    scene->removeChildByTag(7, false);
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(scene->getChildByTag(7), nullptr);
    // The node has no parent now and the next step() drains the pool, which would free it without
    // this reference.
    RefGuard<Node> keep(a);
    step();
    EXPECT_EQ(ticks, 0);  // off stage: paused
    scene->addChild(a);
    step();
    EXPECT_EQ(ticks, 1);  // kept without cleanup, runs again
    scene->removeAllChildren();
    scene->addChild(a);
    step();
    EXPECT_EQ(ticks, 1);  // removed with cleanup: its timer is gone
}

}  // namespace
