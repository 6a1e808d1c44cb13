/*
 * Checks the arithmetic that turns anchors, pivots, offsets and layout groups into rectangles.
 * Most tests build elements under a canvas that the fixture scales to the screen, then compare
 * canvas rectangles measured in canvas units from the lower-left corner. Transform positions are
 * in screen pixels instead, which are half as many here. After a change of screen size or of a
 * group's children, ForceUpdateCanvases has to run before the rectangles are read.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSpace.h"

using namespace eng;
using eng::test::RenderFixture;

namespace {

// The factor is (w / 1080)^(1 - match) * (h / 1920)^match. For 1080 x 960 at match 0.5 that is 1 *
// sqrt(0.5) = 0.7071, where a plain average of the two ratios would give 0.75.
TEST(CanvasScaler, FactorBlendsWidthAndHeightInLogSpace) {
  struct Case {
    float w, h, match, factor;
  } cases[] = {
      {1080, 1920, 0, 1},      {1080, 1920, 1, 1},     {540, 960, 0, 0.5f},  {540, 960, 0.7f, 0.5f},
      {1080, 960, 0, 1},       {1080, 960, 1, 0.5f},   {1080, 960, 0.5f, 0.70710678f},
      {1440, 1920, 0, 4.f / 3}, {1440, 1920, 1, 1},
  };
  CanvasScaler s;
  for (const Case& c : cases) {
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(s.ScaleFactorFor(c.w, c.h), c.factor, 1e-5f) << c.w << "x" << c.h << " match " << c.match;
  }
  // In this mode the screen size and the match value drop out, and the scaleFactor field is
  // returned as set.
  s.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  s.scaleFactor = 2;
  EXPECT_FLOAT_EQ(s.ScaleFactorFor(540, 960), 2);
}

class UiLayout : public RenderFixture {
 protected:
  Canvas* canvas = MakeCanvas();  // 540 x 960 screen: factor 0.5, 1080 x 1920 canvas units
  GameObject* root = canvas->gameObject();

  // The size delta is added to the size spanned by the anchors. With both anchors on one point
  // nothing is spanned and the delta is the size itself; with stretched anchors a negative delta
  // insets the element.
  RectTransform* Element(GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 pos, Vec2 sizeDelta) {
    auto* rt = GameObject::Create("Element", parent)->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(sizeDelta);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  static void ExpectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-2f);
    EXPECT_NEAR(got.y, want.y, 1e-2f);
    EXPECT_NEAR(got.w, want.w, 1e-2f);
    EXPECT_NEAR(got.h, want.h, 1e-2f);
  }
};

TEST_F(UiLayout, StretchedAndAnchoredRectangles) {
  EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-6f);
  ExpectRect(canvas->GetComponent<RectTransform>()->canvasRect(), {0, 0, 1080, 1920});
  // Each row can be worked by hand. For the top centre row the anchor is at (540, 1920) and the
  // offset puts the pivot at (540, 1870). The pivot is the middle of the top edge, so the
  // rectangle starts at x = 540 - 200 = 340 and y = 1870 - 100 = 1770.
  struct Case {
    Vec2 aMin, aMax, pivot, pos, sizeDelta;
    Rect canvasRect;
  } cases[] = {
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},                // full screen
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 1040, 1880}},          // inset by 20
      {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {400, 100}, {340, 1770, 400, 100}},   // top centre
      {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},                   // lower left
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {0, 1720, 1080, 200}},               // top bar
  };
  for (const Case& c : cases) {
    RectTransform* rt = Element(root, c.aMin, c.aMax, c.pivot, c.pos, c.sizeDelta);
    ExpectRect(rt->canvasRect(), c.canvasRect);
    // Reading the rectangle must not disturb the offset that was set.
    EXPECT_EQ(rt->anchoredPosition(), c.pos);
  }
}

TEST_F(UiLayout, ElementsKeepTheirAnchorsWhenTheScreenChanges) {
  RectTransform* top = Element(root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {400, 100});
  RectTransform* child = Element(top->gameObject(), {1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  // The width ratio is now 1080 / 1080, so the factor becomes 1 and the canvas is only 1080 units
  // high. The top element's lower edge moves to 1080 - 50 - 100 = 930.
  engine.screen() = {1080, 1080, 96};  // now 1080 x 1080 canvas units
  Canvas::ForceUpdateCanvases();
  ExpectRect(top->canvasRect(), {340, 930, 400, 100});
  ExpectRect(child->canvasRect(), {735, 925, 10, 10});  // the top element's lower-right corner
  EXPECT_EQ(top->anchoredPosition(), Vec2(0, -50));
}

TEST_F(UiLayout, TransformMovesAndScalesWorkOnUiElements) {
  RectTransform* rt = Element(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {200, 100});
  // The world position of a UI element is its pivot in screen pixels.
  EXPECT_NEAR(rt->transform()->position().x, 270 + 50, 1e-3f);
  EXPECT_NEAR(rt->transform()->position().y, 480, 1e-3f);
  // A tween-like move of the local position shows as a new anchored position.
  rt->transform()->SetLocalPosition({-300, 40, 0});
  // The anchors are at the canvas centre, where local positions are also measured from, so both
  // show the same numbers.
  EXPECT_EQ(rt->anchoredPosition(), Vec2(-300, 40));
  // Scale works about the pivot: the centre stays, the rectangle doubles.
  rt->transform()->SetLocalScale({2, 2, 1});
  ExpectRect(rt->canvasRect(), {540 - 300 - 200, 960 + 40 - 100, 400, 200});
  // This is canvas point (50, 1000). The scaled rectangle starts at x = 40, the unscaled one at
  // 140, so the hit test must take the scale into account.
  EXPECT_TRUE(rt->ContainsScreenPoint({(540 - 300 - 190) / 2.f, (960 + 40) / 2.f}));
}

TEST_F(UiLayout, MovingUnderAnotherParentKeepsTheAnchoredPlaceUnlessTheWorldIsKept) {
  GameObject* popup = GameObject::Create("Popup");  // built outside the canvas, as templates are
  auto* prt = popup->AddComponent<RectTransform>();
  prt->Stretch();
  RectTransform* close = Element(popup, {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 100});
  // With false the anchors and offsets are kept and worked out against the new parent. The popup
  // then fills the canvas, and its button ends 20 units from the top right corner: 1080 - 20 - 100
  // = 960.
  popup->transform()->SetParent(root->transform(), false);
  ExpectRect(prt->canvasRect(), {0, 0, 1080, 1920});
  ExpectRect(close->canvasRect(), {960, 1800, 100, 100});

  RectTransform* other = Element(root, {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 300}, {50, 50});
  // Taken before the move, since the new parent is a small element near the lower-left corner and
  // the button must not follow it there.
  const Vec3 world = close->transform()->position();
  close->transform()->SetParent(other->transform(), true);
  EXPECT_NEAR(close->transform()->position().x, world.x, 1e-3f);
  EXPECT_NEAR(close->transform()->position().y, world.y, 1e-3f);
}

TEST_F(UiLayout, AUiElementMapsToTheWorldThroughACamera) {
  // An orthographic half height of 5 on a 540 x 960 screen gives a half width of 5 * 540 / 960 =
  // 2.8125.
  Camera* cam = MakeCamera(5, {1, 0, -10});
  RectTransform* rt = Element(root, {0, 1}, {0, 1}, {0.5f, 0.5f}, {108, -192}, {10, 10});  // 10 % in, 10 % down
  const Vec3 w = UiToWorld(*rt->transform(), *cam);
  // A tenth of the way in from the left edge is 0.8 of the half width left of the camera, so x is
  // 1 - 2.25 = -1.25.
  EXPECT_NEAR(w.x, 1 - 2.8125f * 0.8f, 1e-3f);
  EXPECT_NEAR(w.y, 5 * 0.8f, 1e-3f);
  // The way back gives a point relative to the canvas centre, hence the subtraction of 540 and 960
  // below.
  const Vec2 local = WorldToUiLocal(w, *cam, *root->GetComponent<RectTransform>());
  EXPECT_NEAR(local.x, 108 - 540, 1e-2f);
  EXPECT_NEAR(local.y, 960 - 192, 1e-2f);
}

TEST_F(UiLayout, LayoutGroupsPlaceChildrenInRowsAndColumns) {
  RectTransform* row = Element(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 100});
  auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  h->spacing = 10;
  h->childAlignment = TextAnchor::MiddleCenter;
  RectTransform* a = Element(row->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 50});
  RectTransform* b = Element(row->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 80});
  RectTransform* hidden = Element(row->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 80});
  // An inactive child takes up neither width nor a gap; counted in, its 300 units would move the
  // other two.
  hidden->gameObject()->SetActive(false);
  Canvas::ForceUpdateCanvases();
  // 310 units of children centred in a 500-unit row starting at x = 290.
  ExpectRect(a->canvasRect(), {385, 935, 100, 50});
  ExpectRect(b->canvasRect(), {495, 920, 200, 80});

  // Anchors and pivot are left at their defaults, which centre the column: x from 390 to 690 and y
  // from 660 to 1260.
  auto* v = GameObject::Create("Column", root)->AddComponent<RectTransform>();
  v->SetSizeDelta({300, 600});
  auto* vg = v->gameObject()->AddComponent<VerticalLayoutGroup>();
  vg->padding.top = 20;
  vg->spacing = 5;
  vg->childAlignment = TextAnchor::UpperRight;
  RectTransform* c = Element(v->gameObject(), {0, 0}, {1, 0}, {0.5f, 0.5f}, {}, {-100, 40});  // 200 wide
  // Its own anchors and pivot are in the lower-left corner, yet the group still puts it against
  // the right edge below its sibling.
  RectTransform* d = Element(v->gameObject(), {0, 0}, {0, 0}, {0, 0}, {}, {60, 60});
  Canvas::ForceUpdateCanvases();
  ExpectRect(c->canvasRect(), {690 - 200, 1260 - 20 - 40, 200, 40});
  ExpectRect(d->canvasRect(), {690 - 60, 1260 - 20 - 40 - 5 - 60, 60, 60});
  // An unchanged group leaves a moved child alone (a tween on it keeps running).
  d->transform()->SetLocalPosition({0, 0, 0});
  // Neither the group nor its children's sizes changed, so this pass must not write positions
  // again.
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(d->transform()->localPosition().x, 0);
}

}  // namespace
