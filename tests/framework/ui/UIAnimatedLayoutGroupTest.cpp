/*
 * Checks layout groups that move their children to new places by tweens instead of at once. A
 * rebuild computes the target places: a child seen for the first time snaps to its target, while a
 * known one glides there as the tweens advance. Tests therefore either run whole frames, or call
 * rebuild and then step the tweens themselves to look at the state in between. Expected places are
 * centres, worked out from padding, spacing and child sizes, with y negative downwards from the
 * top.
 */
#include <gtest/gtest.h>

#include "engine/serial/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/ui/CustomLayoutRebuilder.h"
#include "framework/ui/FrameworkUiWidgetTypes.h"
#include "framework/ui/UICustomLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using VornCore::Custom::UICustomHorizontalLayoutGroup;
using VornCore::Custom::UICustomVerticalLayoutGroup;

// A 500 x 300 group with two fixed-size children (100 x 50 and 60 x 50): no child control, no
// expansion, so every place below is plain arithmetic. Children have the default centre pivot.
class UIAnimatedLayoutGroupTest : public test::UiFixture {
 protected:
  template <class Group>
  Group* makeGroup(float duration) {
    auto g = group->gameObject().addComponent<Group>();
    g->setChildControlWidth(false);
    g->setChildControlHeight(false);
    g->setChildForceExpandWidth(false);
    g->setChildForceExpandHeight(false);
    // The first value is the left padding; the third is the top one, as the vertical test uses it.
    g->setPadding({20, 0, 0, 0});
    g->setAnimationDuration(duration);
    return g;
  }
  // Computes the layout without advancing any tween, so known children stay put until the tweens
  // are updated.
  void rebuild() { engine::LayoutRebuilder::forceRebuildLayoutImmediate(*group); }

  static constexpr float kStep = 0.25f;
  // The group must be declared before its children, whose initializers use it; A before B sets
  // their order in the layout.
  RectTransform* group = addRect("Group", &canvasObject->transform(), {500, 300});
  RectTransform* a = addRect("A", group, {100, 50});
  RectTransform* b = addRect("B", group, {60, 50});
};

// Default ease OutQuad over 1 s: progress at 0.25 s steps.
float outQuad(float t) { return 1.f - (1.f - t) * (1.f - t); }

TEST_F(UIAnimatedLayoutGroupTest, ChildrenSnapFirstThenGlideAndAnInterruptedGlideGoesOnFromWhereItStands) {
  auto* h = makeGroup<UICustomHorizontalLayoutGroup>(1.f);
  h->setSpacing(10);
  // The first layout places both children at once, in spite of the duration of 1 s.
  frames(1, kStep);
  // Left padding 20: A spans 20..120 (centre 70), B 130..190 (centre 160), both top-aligned.
  EXPECT_FLOAT_EQ(a->anchoredPosition().x, 70);
  EXPECT_FLOAT_EQ(b->anchoredPosition().x, 160);
  EXPECT_FLOAT_EQ(b->anchoredPosition().y, -25);

  h->setSpacing(30);  // B's target becomes 180
  // The first frame only starts the glide, so B still stands at 160; the next two give 168.75 and
  // 175.
  const float at180[] = {160, 160 + 20 * outQuad(0.25f), 160 + 20 * outQuad(0.5f)};
  for (float expected : at180) {
    frames(1, kStep);
    EXPECT_NEAR(b->anchoredPosition().x, expected, 1e-3f);
    EXPECT_FLOAT_EQ(a->anchoredPosition().x, 70);
  }

  h->setSpacing(10);  // back to 160 while the glide runs: it stops and turns round
  frames(1, kStep);
  // The tween takes one more step before the new layout redirects it, which leaves B at 178.75.
  float stood = 160 + 20 * outQuad(0.75f);
  EXPECT_NEAR(b->anchoredPosition().x, stood, 1e-3f);
  frames(1, kStep);
  // A fresh glide of 1 s from 178.75 to 160; after a quarter of it B is near 170.55.
  EXPECT_NEAR(b->anchoredPosition().x, stood + (160 - stood) * outQuad(0.25f), 1e-3f);
  // With the step above this makes 1.25 s, beyond the end of the glide.
  frames(4, kStep);
  EXPECT_NEAR(b->anchoredPosition().x, 160, 1e-3f);
}

TEST_F(UIAnimatedLayoutGroupTest, ZeroDurationSnapsAtTheNextTweenStepAndReverseStartsWithTheLastChild) {
  auto* h = makeGroup<UICustomHorizontalLayoutGroup>(0.f);
  rebuild();
  // No spacing: A 20..120, B 120..180.
  EXPECT_FLOAT_EQ(a->anchoredPosition().x, 70);
  EXPECT_FLOAT_EQ(b->anchoredPosition().x, 150);

  h->setReverseArrangement(true);
  rebuild();
  // Still where they stood until the zero-length glides run.
  EXPECT_FLOAT_EQ(a->anchoredPosition().x, 70);
  tweens.update(kStep, kStep);
  // B first at the left padding: 20..80, then A at 80..180.
  EXPECT_FLOAT_EQ(b->anchoredPosition().x, 50);
  EXPECT_FLOAT_EQ(a->anchoredPosition().x, 130);
}

TEST_F(UIAnimatedLayoutGroupTest, VerticalGroupGlidesBothAxesAtOnceAndRaisesItsEvents) {
  auto* v = makeGroup<UICustomVerticalLayoutGroup>(1.f);
  int horizontal = 0, vertical = 0;
  // This token is not kept, so the handler stays subscribed and counts the second rebuild too.
  v->subscribeOnCalculateHorizontal([&] { ++horizontal; });
  auto token = v->subscribeOnCalculateVertical([&] { ++vertical; });
  rebuild();
  EXPECT_EQ(horizontal, 1);
  EXPECT_EQ(vertical, 1);
  // A column: A at top 0..50 (centre y -25), B 50..100 (centre -75); x at the left padding.
  EXPECT_FLOAT_EQ(a->anchoredPosition().x, 70);
  EXPECT_FLOAT_EQ(b->anchoredPosition().x, 50);
  EXPECT_FLOAT_EQ(b->anchoredPosition().y, -75);

  v->unsubscribeOnCalculateVertical(token);
  // Left goes from 20 to 60 and top from 0 to 40, so each child's target moves 40 right and 40
  // down.
  v->setPadding({60, 0, 40, 0});
  rebuild();
  EXPECT_EQ(horizontal, 2);
  EXPECT_EQ(vertical, 1);
  tweens.update(0.5f, 0.5f);
  // Half way in time is 0.75 of the distance: x 80 and y -105.
  EXPECT_NEAR(b->anchoredPosition().x, 50 + 40 * outQuad(0.5f), 1e-3f);
  EXPECT_NEAR(b->anchoredPosition().y, -75 - 40 * outQuad(0.5f), 1e-3f);
  tweens.update(0.5f, 0.5f);
  EXPECT_NEAR(b->anchoredPosition().x, 90, 1e-3f);
  EXPECT_NEAR(b->anchoredPosition().y, -115, 1e-3f);
}

TEST_F(UIAnimatedLayoutGroupTest, ANewChildSnapsEvenAfterAnotherWasDestroyed) {
  makeGroup<UICustomHorizontalLayoutGroup>(1.f);
  rebuild();
  runtime.destroyImmediate(&b->gameObject());
  // C brings the child count back to two, so a group that told new children by count alone would
  // miss it. It must snap from 400 to 150, the centre of 120..180.
  RectTransform* c = addRect("C", group, {60, 50}, {400, 0});
  rebuild();
  EXPECT_FLOAT_EQ(c->anchoredPosition().x, 150);
}

TEST_F(UIAnimatedLayoutGroupTest, CustomRebuilderLaysOutActiveNestedGroupsOnly) {
  makeGroup<UICustomHorizontalLayoutGroup>(0.f);
  auto inner = a->gameObject().addComponent<UICustomVerticalLayoutGroup>();
  inner->setChildControlWidth(false);
  inner->setChildControlHeight(false);
  RectTransform* grandchild = addRect("Inner", a, {10, 10}, {99, 99});
  RectTransform* hidden = addRect("Hidden", b, {10, 10}, {99, 99});
  hidden->gameObject().addComponent<UICustomVerticalLayoutGroup>();
  // Sits under an inactive group, so its starting place of 99 must survive the rebuild.
  RectTransform* hiddenChild = addRect("HiddenChild", hidden, {10, 10}, {99, 99});
  hidden->gameObject().setActive(false);

  // A null root has to be accepted.
  VornUtils::CustomLayoutRebuilder::ForceRebuildChildrenLayoutImmediate(nullptr);
  VornUtils::CustomLayoutRebuilder::ForceRebuildChildrenLayoutImmediate(group);
  EXPECT_FLOAT_EQ(a->anchoredPosition().x, 70);
  // The nested group has no padding, so its 10 x 10 child is centred at 5, -5.
  EXPECT_FLOAT_EQ(grandchild->anchoredPosition().x, 5);
  EXPECT_FLOAT_EQ(grandchild->anchoredPosition().y, -5);
  EXPECT_FLOAT_EQ(hiddenChild->anchoredPosition().x, 99);
}

TEST(FrameworkUiWidgetTypesTest, ContentNamesCreateTheirComponents) {
  engine::TypeRegistry types;
  registerFrameworkUiWidgetTypes(types);
  // Types are looked up by these exact strings, so a changed name in the registration makes create
  // return null here.
  for (const char* name : {"VornCore.Custom.UICustomHorizontalLayoutGroup", "VornCore.Custom.UICustomVerticalLayoutGroup",
                           "VirtualJoystick", "GamePanelBase", "DynamicText"})
    EXPECT_NE(types.create(name), nullptr) << name;
}

}  // namespace
