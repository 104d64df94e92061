/*
 * Turns pointer presses, drags and wheel turns into caret moves, and shifts the text inside its
 * viewport. A press gives the field focus and places the caret or picks a word; a drag extends the
 * selection, and once it leaves the viewport a task keeps extending it until the drag ends or
 * comes back. Vertical scrolling uses one relative position, 0 at the top and 1 at the bottom,
 * shared by wheel, scrollbar and text. Shifts go through ShiftText, which moves the text and not
 * the viewport.
 */
#include "engine/events/EventSystem.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenPoints.h"
#include "ui/field/XUIInputFieldBase.h"

namespace XFrameWork {

using namespace Engine;

namespace {

// Seconds between the steps of a selection that is dragged beyond the viewport.
constexpr float kVScrollSpeed = 0.1f;
constexpr float kHScrollSpeed = 0.05f;
// Smaller overhangs and offsets are taken as zero, so that rounding does not move the text.
constexpr float kSlack = 0.0001f;

// The share of the overflow that lies above the viewport while the anchored y of the text is 0.
float ShareAbove(VerticalAlignment alignment) {
  if (alignment == VerticalAlignment::Top || alignment == VerticalAlignment::Baseline) return 0;
  return alignment == VerticalAlignment::Bottom ? 1 : 0.5f;
}

}  // namespace

bool XUIInputFieldBase::MayDrag(const PointerEvent& eventData) const {
  return Accepts(eventData) && m_TextComponent &&
         (!m_SoftKeyboard || ShouldHideSoftKeyboard() || ShouldHideMobileInput());
}

int XUIInputFieldBase::StringTarget(const CharacterHit& hit) const {
  if (hit.side == CharacterHit::Side::Right) return EndOfCharacter(hit.character);
  // On a left hit, outside raw tag editing, the caret goes behind the previous character and so
  // stays left of tags between the two.
  if (m_isRichTextEditingAllowed || hit.character == 0) return GetStringIndexFromCaretPosition(hit.character);
  return EndOfCharacter(hit.character - 1);
}

void XUIInputFieldBase::OnPointerDown(PointerEvent& eventData) {
  if (!MayDrag(eventData)) return;
  if (const auto system = EventSystem::Current()) system->SetSelected(GetSceneObject(), &eventData);
  const bool hadFocus = m_AllowInput;
  // Selecting can run other handlers, which may change what MayDrag depends on.
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  if (!InPlaceEditing() && !(m_SoftKeyboard && m_SoftKeyboard->IsActive())) return OnSelect(eventData);

  const float now = Time::UnscaledNow();
  // Each press that gets here is timed against the one before it: with a delay of 0.5, presses at
  // 0, 0.4 and 0.8 make two double clicks.
  const bool isDoubleClick = now - std::exchange(m_PointerDownClickStartTime, now) < m_DoubleClickDelay;
  // Otherwise the focus that is about to come selects everything.
  if (hadFocus || !m_OnFocusSelectAll) PlaceCaret(eventData, isDoubleClick);
  UpdateLabel();
  eventData.Use();
}

void XUIInputFieldBase::PlaceCaret(const PointerEvent& eventData, bool isDoubleClick) {
  ResolveDirtyPositions();
  m_isSelectAll = false;
  const auto hit = m_TextComponent->NearestCharacter(eventData.position, eventData.PressCamera());
  if (!hit) return;
  if (!isDoubleClick)
    return MoveInString(StringTarget(*hit),
                        Input::IsKeyHeld(Key::LeftShift) || Input::IsKeyHeld(Key::RightShift));
  const auto word = m_TextComponent->WordAt(eventData.position, eventData.PressCamera());
  const auto [first, last] = word ? Info().words[*word] : WordInfo{hit->character, hit->character};
  // The first call sets both ends and the second moves only the focus, so the order matters: a
  // word of characters 4 to 7 gets anchor 4 and focus 8.
  MoveTo(first, GetStringIndexFromCaretPosition(first), false);
  MoveTo(last + 1, EndOfCharacter(last), true);
}

void XUIInputFieldBase::OnBeginDrag(PointerEvent& eventData) {
  if (MayDrag(eventData)) m_UpdateDrag = true;
}

void XUIInputFieldBase::OnEndDrag(PointerEvent& eventData) {
  if (MayDrag(eventData)) m_UpdateDrag = false;
}

void XUIInputFieldBase::OnDrag(PointerEvent& eventData) {
  if (!MayDrag(eventData)) return;
  const Handle<Camera> camera = eventData.PressCamera();
  if (const auto hit = m_TextComponent->NearestCharacter(eventData.position, camera))
    MoveInString(StringTarget(*hit), true);
  MarkGeometryAsDirty();
  m_DragPositionOutOfBounds =
      m_TextViewport && !ScreenPoints::IsInside(*m_TextViewport, eventData.position, camera);
  // A running task is left to go on, so that several drag events do not add up to faster steps.
  if (m_DragPositionOutOfBounds && !mDragOutside.IsRunning())
    mDragOutside = StartTask(DragOutside(eventData.Share()));
  eventData.Use();
}

Task XUIInputFieldBase::DragOutside(std::shared_ptr<PointerEvent> pointer) {
  // Checked again after every pause, since the drag may have ended, come back inside or lost its
  // viewport meanwhile.
  while (m_UpdateDrag && m_DragPositionOutOfBounds && m_TextViewport) {
    SelectTowards(*pointer);
    UpdateLabel();
    const Wait pause = RealSeconds(IsMultiLine() ? kVScrollSpeed : kHScrollSpeed);
    co_await pause;
  }
}

void XUIInputFieldBase::SelectTowards(const PointerEvent& pointer) {
  const auto point = ScreenPoints::ToLocal(*m_TextViewport, pointer.position, pointer.PressCamera());
  if (!point) return;
  const Rect view = ViewportRect();
  if (IsMultiLine()) {
    if (point->y > view.YMax()) MoveVertically(-1, true, false);
    if (point->y < view.y) MoveVertically(1, true, false);
  } else {
    if (point->x < view.x) MoveLeft(true, false);
    if (point->x > view.XMax()) MoveRight(true, false);
  }
}

void XUIInputFieldBase::OnScroll(PointerEvent& eventData) {
  if (!IsMultiLine()) {
    if (mEnclosingScrollView) mEnclosingScrollView->OnScroll(eventData);
    return;
  }
  if (!m_TextViewport || Info().lines.empty() || m_TextComponent->PreferredHeight() < ViewportRect().height)
    return;
  // A negative delta moves towards the end of the text: delta -1, sensitivity 1 and 20 lines give
  // +0.05.
  const float step = -eventData.scrollDelta.y * m_ScrollSensitivity / static_cast<float>(Info().LineCount());
  // A zero delta over a line count of zero gives NaN, which must not reach the text position.
  if (std::isnan(step)) return;
  const float position = Clamp01(GetScrollPositionRelativeToViewport() + step);
  AdjustTextPositionRelativeToViewport(position);
  if (m_VerticalScrollbar) m_VerticalScrollbar->SetValue(position);
}

Rect XUIInputFieldBase::ViewportRect() const { return m_TextViewport ? m_TextViewport->GetRect() : Rect(); }

void XUIInputFieldBase::ShiftText(Vector2 offset) {
  if (!m_TextComponent || offset == Vector2(0)) return;
  RectTransform& text = m_TextComponent->GetRectTransform();
  text.SetAnchoredPosition(text.AnchoredPosition() + offset);
  AssignPositioningIfNeeded();
}

float XUIInputFieldBase::GetScrollPositionRelativeToViewport() const {
  if (Info().lines.empty()) return 0;
  const Rect view = ViewportRect();
  const float above =
      Info().lines[0].ascender - view.YMax() + m_TextComponent->GetRectTransform().AnchoredPosition().y;
  const float position = above / (m_TextComponent->PreferredHeight() - view.height);
  // Equal heights divide by zero, which is not finite and gives 0. Other results are rounded to
  // three decimals, 0.33333 to 0.333.
  return std::isfinite(position) ? std::trunc(position * 1000 + 0.5f) / 1000 : 0;
}

void XUIInputFieldBase::AdjustTextPositionRelativeToViewport(float relativePosition) {
  if (!m_TextViewport || Info().lines.empty()) return;
  const VerticalAlignment alignment = m_TextComponent->GetVerticalAlignment();
  const float height = alignment == VerticalAlignment::Geometry ? Info().geometryBounds.height
                                                                : m_TextComponent->PreferredHeight();
  // Centred text of height 300 in a viewport of 100 runs from y = -100 at position 0 to y = 100 at
  // position 1.
  const float y = (relativePosition - ShareAbove(alignment)) * (height - ViewportRect().height);
  ShiftText({0, y - m_TextComponent->GetRectTransform().AnchoredPosition().y});
}

void XUIInputFieldBase::UpdateScrollbar() {
  if (!m_VerticalScrollbar || !m_TextViewport || !m_TextComponent) return;
  const float height = m_TextComponent->PreferredHeight();
  m_VerticalScrollbar->SetSize(height > 0 ? ViewportRect().height / height : 1);
  // The handle is tested again because SetSize may run code that clears it.
  if (m_VerticalScrollbar) m_VerticalScrollbar->SetValue(GetScrollPositionRelativeToViewport());
}

void XUIInputFieldBase::OnScrollbarValueChange(float value) {
  // Values out of range, and NaN, are dropped rather than clamped.
  if (value >= 0 && value <= 1) AdjustTextPositionRelativeToViewport(value);
}

// Works in the viewport's space, in which the text lies at its local position.
void XUIInputFieldBase::AdjustRectTransformRelativeToViewport(Vector2 startPosition, float height,
                                                              bool isCharVisible) {
  if (!m_TextViewport || !m_TextComponent) return;
  const Rect view = ViewportRect();
  const Vector4 margin = m_TextComponent->Margin();
  const Vector2 caret = startPosition + Vector2(m_TextComponent->GetRectTransform().LocalPosition());
  Vector2 shift(0);
  // A caret at 108 that is 2 wide, with no margin and a right edge at 100, shifts the text by -10.
  if (!IsMultiLine() || isCharVisible)
    shift.x += std::min(view.XMax() - (caret.x + margin.z + static_cast<float>(m_CaretWidth)), 0.f);
  shift.x -= std::min(caret.x - margin.x - view.x, 0.f);
  if (IsMultiLine()) {
    if (const float top = view.YMax() - (caret.y + height); top < -kSlack) shift.y += top;
    shift.y -= std::min(caret.y - view.y, 0.f);
  }
  ShiftText(shift);
  // The flag is read and cleared at once, so one deletion closes the gap one time, measured after
  // the shift above.
  if (std::exchange(m_isLastKeyBackspace, false)) CloseGapAfterDeletion();
  m_forceRectTransformAdjustment = false;
}

void XUIInputFieldBase::CloseGapAfterDeletion() {
  if (!m_TextComponent) return;
  const RectTransform& text = m_TextComponent->GetRectTransform();
  const Rect view = ViewportRect();
  const Vector4 margin = m_TextComponent->Margin();
  const float x = text.LocalPosition().x;
  const float first = x + CharacterAt(0).origin - margin.x;
  const float last = x + CharacterAt(LastCaret()).origin + margin.z + static_cast<float>(m_CaretWidth);
  const float shifted = text.AnchoredPosition().x;
  if (shifted > kSlack && first > view.x) {
    // Goes no further than the unshifted position: a gap of 30 with the text shifted by 20 moves
    // it by -20.
    ShiftText({std::max(view.x - first, -shifted), 0});
  } else if (shifted < -kSlack && last < view.XMax()) {
    ShiftText({std::min(view.XMax() - last, -shifted), 0});
  }
}

}  // namespace XFrameWork
