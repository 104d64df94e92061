/*
 * Turns presses and drags on the track into a value from 0 to 1. Value and size pass through Admit
 * before they are stored, and HandleStart derives the handle's place from both. A press starts a
 * paging task, which a release, a drag or disabling stops.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/script/Class.h"

namespace Engine {
namespace {

constexpr float kFirstPageSeconds = 0.3f;
constexpr float kNextPageSeconds = 0.05f;

// NaN would count as a change every time, and keep a bar and its view notifying each other.
float Admit(float share) { return std::isnan(share) ? 0 : Clamp01(share); }

}  // namespace

void Scrollbar::SetValue(float value) {
  if (Set(mValue, Admit(value))) onValueChanged(mValue);
}

void Scrollbar::SetValueWithoutNotify(float value) { Set(mValue, Admit(value)); }
void Scrollbar::SetSize(float size) { Set(mSize, Admit(size)); }

void Scrollbar::UpdateVisuals() {
  if (HandleRect()) Span(*HandleRect(), HandleStart(), HandleStart() + mSize);
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
  if (!Accepts(event)) return;
  SlidingControl::OnPointerDown(event);
  mPaging.Stop();
  // The task outlives this call, so it shares ownership of the event.
  if (IsActive()) mPaging = StartTask(PageTowards(event.Share()));
}

void Scrollbar::OnPointerUp(PointerEvent& event) {
  SlidingControl::OnPointerUp(event);
  mPaging.Stop();
}

Task Scrollbar::PageTowards(std::shared_ptr<PointerEvent> pointer) {
  for (float pause = kFirstPageSeconds; !IsOnHandle(*pointer) && mSize < 1; pause = kNextPageSeconds) {
    const auto share = PointerShare(HandleRect(), *pointer);
    if (!share || (*share >= HandleStart() && *share <= HandleStart() + mSize)) break;
    // At size 0.2 and value 0.5 the handle starts at 0.4. A step of 0.2 / 0.8 = 0.25 moves it by
    // 0.2, exactly its own length.
    SetValue(mValue + Sign(*share - HandleStart()) * mSize / (1 - mSize));
    co_await RealSeconds(pause);
  }
}

void Scrollbar::OnBeginDrag(PointerEvent& event) {
  mPaging.Stop();
  if (!Accepts(event)) return;
  const auto share = IsOnHandle(event) ? PointerShare(HandleRect(), event) : std::nullopt;
  // A drag begun beside the handle has no offset, so the handle centres on the pointer.
  mGrabOffset = share ? *share - (HandleStart() + mSize / 2) : 0;
}

void Scrollbar::OnDrag(PointerEvent& event) {
  // A full handle has no room to move, and 1 - mSize would be zero below.
  if (!Accepts(event) || mSize >= 1) return;
  if (const auto share = PointerShare(HandleRect(), event))
    SetValue((*share - mGrabOffset - mSize / 2) / (1 - mSize));
}

void Scrollbar::OnDisable() {
  mPaging.Stop();
  SlidingControl::OnDisable();
}

void Scrollbar::Describe(Class<Scrollbar, SlidingControl>& c) {
  c.Publish("Engine.Scrollbar");
  c.Field<&Scrollbar::mValue>("value", Stored);
  c.Field<&Scrollbar::mSize>("size", Stored);
  // Writes through the property are clamped and notify the listeners.
  c.Property<&Scrollbar::Value, &Scrollbar::SetValue>("value");
  c.Property<&Scrollbar::Size, &Scrollbar::SetSize>("size");
  c.Method<&Scrollbar::SetValueWithoutNotify>("SetValueWithoutNotify");
}
ENGINE_CLASS(Scrollbar);

}  // namespace Engine
