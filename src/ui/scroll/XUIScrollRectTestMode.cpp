/*
 * Lets a scroll area be tried with generated items in place of its own template. TestMode is a
 * toggle: one call builds the test template, puts it into the pool and refreshes, the next puts
 * itemTemplate back. Both ways pass through SwitchTemplate, which empties the window before the
 * pool changes. While the mode is on, TestOnDrawItem picks a shape for an item and writes the data
 * position on it.
 */
#include "core/util/XRandom.h"
#include "engine/text/PlainText.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIImage.h"
#include "ui/scroll/XUIScrollRect.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// Of "child1" to "child3". A grid has only the first.
constexpr Vector2 kShapes[] = {{100, 100}, {150, 50}, {50, 150}};
constexpr int kShapeCount = std::size(kShapes);

std::string ShapeName(int index) { return Concat("child", index); }

void DestroyChild(const Transform& parent, std::string_view name) {
  if (const Handle<Transform> child = parent.Find(name)) DestroyNow(child->GetSceneObject());
}

// The chosen shape's size becomes the item's preferred size, so choosing "child2" asks the layout
// for 150 by 50. A shape that is not found is passed over and leaves the preferred size as it was.
void ShowOnly(RectTransform& item, int chosen) {
  for (int index = 1; index <= kShapeCount; ++index) {
    const Handle<RectTransform> shape = item.Find(ShapeName(index)).As<RectTransform>();
    if (!shape) continue;
    shape->GetSceneObject()->SetActive(index == chosen);
    if (index != chosen) continue;
    const Handle<LayoutElement> element = item.GetSceneObject()->GetOrAddComponent<LayoutElement>();
    for (Axis axis : kAxes) element->SetPreferredSize(axis, shape->Size()[axis]);
  }
}

}  // namespace

void XUIScrollRect::TestMode() {
  if (testMode) {
    // The comparison keeps the real template from being destroyed when the pool already holds it.
    if (csItemPool && csItemPool->itemTemplate != itemTemplate) DestroyNow(csItemPool->itemTemplate);
    SwitchTemplate(itemTemplate);
    testMode = false;
    return;
  }
  // Comes first because SwitchTemplate does nothing without a pool. The flag must be set before
  // the refresh, or TestOnDrawItem would leave the items as they are.
  Initialize(kFirstPoolSize);
  testMode = true;
  TestCreateTemplate();
  SwitchTemplate(testTemplate);
  RefreshToTarget();
}

// The order matters: the children go back while the pool still has their template, and the pool is
// cleared last, so copies of the old template do not turn up under the new one. The head stays
// where it was, with an empty window.
void XUIScrollRect::SwitchTemplate(const ObjectHandle& newTemplate) {
  if (!csItemPool) return;
  StopStagedRefresh();
  ++mGeneration;
  while (ItemCount() > 0) csItemPool->ReturnObjectToPool(*m_Content->GetChild(ItemCount() - 1));
  _dataPosTail = _dataPosHead;
  csItemPool->itemTemplate = newTemplate;
  csItemPool->ClearPool();
}

void XUIScrollRect::TestCreateTemplate() {
  DestroyChild(*GetTransform(), TEST_TEMPLATE_NAME);
  testTemplate = RectTransform::New(TEST_TEMPLATE_NAME, GetTransform())->GetSceneObject();
  const Item root = TestAddRectTransformAnchorTopLeft(*testTemplate);
  root->SetAsFirstSibling();
  // A grid gets one shape, another layout group all three, and an area without a group an empty
  // template.
  const int shapes = layoutGrid ? 1 : Group() ? kShapeCount : 0;
  for (int index = 1; index <= shapes; ++index)
    TestAddChildItem(*root, index)->SetSizeDelta(kShapes[index - 1]);
  testTemplate->SetActive(false);

  DestroyChild(*GetTransform(), TEST_HIDE_TEMPLATE_NAME);
  testHideTemplate = MakeMeasuringCopy(*testTemplate, TEST_HIDE_TEMPLATE_NAME);
}

XUIScrollRect::Item XUIScrollRect::TestAddChildItem(Transform& parent, int index) {
  const ObjectHandle shape = RectTransform::New(ShapeName(index), &parent)->GetSceneObject();
  const Item rect = TestAddRectTransformAnchorTopLeft(*shape);
  shape->AddComponent<UIImage>()->SetType(UIImage::Type::Sliced);

  // TestOnDrawItem finds the label by this name, through a path such as "child1/text".
  const ObjectHandle label = RectTransform::New("text", rect)->GetSceneObject();
  TestAddRectTransformAnchorStretch(*label);
  const Handle<PlainText> text = label->AddComponent<PlainText>();
  text->SetText("text");
  text->SetHorizontalAlignment(HorizontalAlignment::Center);
  text->SetVerticalAlignment(VerticalAlignment::Middle);
  text->SetFontSize(20);
  text->SetColor(kBlack);
  return rect;
}

XUIScrollRect::Item XUIScrollRect::TestAddRectTransformAnchorTopLeft(SceneObject& object) {
  RectTransform& rect = RectTransform::Ensure(object);
  // With both anchors in one point the size delta is the size itself, which is what
  // TestCreateTemplate relies on when it sets the shapes.
  rect.SetAnchors(kTopLeft, kTopLeft);
  rect.SetPivot(kTopLeft);
  rect.SetOffsets({}, {});
  return &rect;
}

XUIScrollRect::Item XUIScrollRect::TestAddRectTransformAnchorStretch(SceneObject& object) {
  RectTransform& rect = RectTransform::Ensure(object);
  rect.SetPivot(Vector2(0.5f));
  rect.FillParent();
  return &rect;
}

void XUIScrollRect::TestOnDrawItem(RectTransform& item, int dataPos) {
  if (!testMode || !Group()) return;
  // The upper argument is one past the last shape. The choice is made anew at each draw, so an
  // entry may change its size when it is drawn again.
  const int shape = layoutGrid ? 1 : XRandom::Random(1, kShapeCount + 1);
  if (!layoutGrid) ShowOnly(item, shape);
  const Handle<Transform> label = item.Find(ShapeName(shape) + "/text");
  const Handle<PlainText> text = label ? label->GetComponent<PlainText>() : nullptr;
  if (text) text->SetText(ToText(dataPos));
}

}  // namespace XFrameWork
