#include "engine/base/Unicode.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdates.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScreenPoints.h"
#include "ui/field/XUIInputFieldBase.h"

namespace XFrameWork {

using namespace Engine;

Handle<Transform> XUIInputFieldBase::GetCareParent() const {
  return m_TextComponent->GetTransform()->Parent();
}

void XUIInputFieldBase::CreateCaret() {
  if (mCaret || !m_TextComponent) return;
  const Handle<RectTransform> rect = RectTransform::New("Caret", GetCareParent());
  // Under the text.
  rect->SetAsFirstSibling();
  const Handle<SceneObject> object = rect->GetSceneObject();
  object->SetLayer(GetSceneObject()->Layer());
  object->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  mCaret = object->AddComponent<SelectionCaret>();
  AssignPositioningIfNeeded();
}

void XUIInputFieldBase::AssignPositioningIfNeeded() {
  if (!m_TextComponent || !mCaret) return;
  const auto placement = [](const RectTransform& rect) {
    return std::tuple(rect.LocalPosition(), rect.LocalRotation(), rect.LocalScale(), rect.AnchorMin(),
                      rect.AnchorMax(), rect.AnchoredPosition(), rect.SizeDelta(), rect.Pivot());
  };
  const RectTransform& text = m_TextComponent->GetRectTransform();
  RectTransform& caret = mCaret->GetRectTransform();
  if (placement(caret) == placement(text)) return;
  caret.SetLocalPosition(text.LocalPosition());
  caret.SetLocalRotation(text.LocalRotation());
  caret.SetLocalScale(text.LocalScale());
  caret.SetAnchors(text.AnchorMin(), text.AnchorMax());
  caret.SetPivot(text.Pivot());
  caret.SetSizeDelta(text.SizeDelta());
  caret.SetAnchoredPosition(text.AnchoredPosition());
}

void XUIInputFieldBase::MarkGeometryAsDirty() {
  if (IsActive()) CanvasUpdates::RequestGraphicRebuild(*this);
}

void XUIInputFieldBase::Rebuild(CanvasStage update) {
  if (update != CanvasStage::LatePreRender || !IsActive() || !InPlaceEditing() || !mCaret) return;
  OnFillVBO(m_Mesh);
  if (!mCaret || !IsActive()) return;
  mCaret->GetRenderer().SetMaterial(Graphic::DefaultMaterial(), nullptr);
  mCaret->GetRenderer().SetMesh(m_Mesh);
}

void XUIInputFieldBase::OnFillVBO(VertexCollector& mesh) {
  mesh.Clear();
  ResolveDirtyPositions();
  if (!m_AllowInput && !m_SelectionStillActive) return;
  if (HasSelection()) {
    GenerateHightlight(mesh);
    m_isSelected = true;
    Raise(m_OnTextSelection, StringAnchor(), StringFocus());
  } else {
    GenerateCaret(mesh);
    SendOnEndTextSelection();
  }
}

void XUIInputFieldBase::GenerateCaret(VertexCollector& mesh) {
  const int slot = CaretAnchor();
  if (!m_CaretVisible || m_ReadOnly || slot >= Info().CharacterCount() || !m_TextComponent->GetCanvas())
    return;
  const bool startsLine = slot == LineAt(slot).firstCharacter;
  const CharacterInfo reference = CharacterAt(startsLine ? slot : slot - 1);
  const float height = reference.ascender - reference.descender;
  const bool isCentred = m_TextComponent->GetVerticalAlignment() == VerticalAlignment::Geometry;
  const Vector2 foot(startsLine ? reference.origin : reference.advance,
                     isCentred ? -height / 2 : reference.descender);

  if (m_SoftKeyboard)
    m_SoftKeyboard->SetSelection({std::min(m_StringPosition, Utf16Length(m_SoftKeyboard->Text())), 0});
  const bool hasMoved = std::exchange(m_LastPosition, foot) != foot;
  if ((m_AllowInput && hasMoved) || m_forceRectTransformAdjustment || m_isLastKeyBackspace)
    AdjustRectTransformRelativeToViewport(foot, height, reference.isVisible);
  mesh.AddQuad({foot.x, foot.y, static_cast<float>(m_CaretWidth), height}, Color32(CaretColor()), {});
  PlaceCandidateWindow(foot, reference.line);
}

void XUIInputFieldBase::PlaceCandidateWindow(Vector2 caret, int line) {
  const bool isNewLine = Change(m_PreviousIMEInsertionLine, line);
  if (!std::exchange(m_ShouldUpdateIMEWindowPosition, false) && !isNewLine) return;
  const Vector3 world = mCaret->GetRectTransform().TransformPoint(Vector3(caret, 0));
  Keyboard::SetCompositionCursor(ScreenPoints::FromWorld(world, m_TextComponent->GetCanvas()->EventCamera()));
}

void XUIInputFieldBase::GenerateHightlight(VertexCollector& mesh) {
  CaretsFollowString();
  const auto [start, end] = std::minmax({m_CaretPosition, m_CaretSelectPosition});
  if (m_SoftKeyboard) {
    const int from = GetStringIndexFromCaretPosition(start);
    m_SoftKeyboard->SetSelection({from, std::max({m_StringPosition, m_StringSelectPosition, from}) - from});
  }
  const CharacterInfo focus = CharacterAt(m_CaretSelectPosition);
  AdjustRectTransformRelativeToViewport({focus.origin, focus.descender}, focus.ascender - focus.descender,
                                        true);

  for (int first = start; first < end;) {
    const LineInfo line = LineAt(first);
    const int last = std::clamp(line.lastCharacter, first, end - 1);
    const bool endsWithPair =
        last > 0 && CharacterAt(last).code == '\n' && CharacterAt(last - 1).code == '\r';
    const float right = CharacterAt(endsWithPair ? last - 1 : last).advance;
    mesh.AddQuad(Rect::FromMinMax({CharacterAt(first).origin, line.descender}, {right, line.ascender}),
                 Color32(m_SelectionColor), {});
    first = last + 1;
  }
}

void XUIInputFieldBase::SetCaretVisible() {
  if (!m_AllowInput) return;
  m_CaretVisible = true;
  m_BlinkStartTime = Time::UnscaledNow();
  SetCaretActive();
}

void XUIInputFieldBase::SetCaretActive() {
  if (!m_AllowInput || !IsActive()) return;
  if (m_CaretBlinkRate > 0) {
    if (!mBlink.IsRunning()) mBlink = StartTask(Blink());
  } else if (Change(m_CaretVisible, true)) {
    MarkGeometryAsDirty();
  }
}

Task XUIInputFieldBase::Blink() {
  m_CaretVisible = true;
  co_await NextFrame();
  while ((m_AllowInput || m_SelectionStillActive) && m_CaretBlinkRate > 0) {
    const float period = 1 / m_CaretBlinkRate;
    const bool isOn = std::fmod(Time::UnscaledNow() - m_BlinkStartTime, period) < period / 2;
    if (Change(m_CaretVisible, isOn) && !HasSelection()) MarkGeometryAsDirty();
    co_await NextFrame();
  }
}

}  // namespace XFrameWork
