/*
 * Evaluates keyed channels at a given time and writes the results onto a tree of transforms.
 * Sample brings the time into the clip's range, finds each channel's target by path, blends its
 * neighbouring keys and passes the value to the setter for the channel's property. The clip holds
 * no playback state; the caller supplies the time. Keys must be in ascending order of time, since
 * both the blending and the derived length rely on it.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/gfx/SpriteRenderer.h"
#include "engine/script/Class.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

using Key = AnimationClip::Key;
using Property = AnimationClip::Property;

// Missing numbers default to 0, 0, 0, 1, so a colour with three numbers is opaque; numbers past
// the fourth are ignored.
Vector4 ValueOf(const Key& key) {
  Vector4 value(0, 0, 0, 1);
  for (int i = 0; i < 4 && i < std::ssize(key.value); ++i) value[i] = key.value[i];
  return value;
}

// Needs at least one key, which Sample checks. Outside the keys the first or last value holds.
// Between a key of 10 at time 0 and one of 20 at time 2, time 0.5 gives a quarter of the way,
// 12.5.
Vector4 ValueAt(const std::vector<Key>& keys, float time) {
  // Strictly later, so the two keys blended never share a time. Where several keys do, the last of
  // them takes over at that time, which makes a step.
  const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return ValueOf(keys.front());
  if (next == keys.end()) return ValueOf(keys.back());
  const Key& last = next[-1];
  return Lerp(ValueOf(last), ValueOf(*next), InverseLerp(last.time, next->time, time));
}

void SetColor(Transform& target, Color color) {
  if (const auto graphic = target.GetComponent<Graphic>()) return graphic->SetColor(color);
  if (const auto sprite = target.GetComponent<SpriteRenderer>()) sprite->color = color;
}

// The first component found wins, a group before a graphic before a sprite; the latter two keep
// their red, green and blue.
void SetAlpha(Transform& target, float alpha) {
  if (const auto group = target.GetComponent<CanvasGroup>()) return group->SetAlpha(alpha);
  if (const auto graphic = target.GetComponent<Graphic>())
    return graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
  if (const auto sprite = target.GetComponent<SpriteRenderer>()) sprite->color.a = alpha;
}

void Apply(Transform& target, Property property, Vector4 value) {
  switch (property) {
    case Property::Position: return target.SetLocalPosition(Vector3(value));
    case Property::Rotation: return target.SetLocalEulerAngles(Vector3(value));
    case Property::Scale: return target.SetLocalScale(Vector3(value));
    case Property::Color: return SetColor(target, {value.x, value.y, value.z, value.w});
    case Property::Alpha: return SetAlpha(target, value.x);
    case Property::AnchoredPosition:
      // On a target that is not a rectangle the channel has no effect.
      if (auto* rect = dynamic_cast<RectTransform*>(&target)) rect->SetAnchoredPosition(Vector2(value));
      return;
    case Property::SizeDelta:
      if (auto* rect = dynamic_cast<RectTransform*>(&target)) rect->SetSizeDelta(Vector2(value));
      return;
  }
}

}  // namespace

// A positive stored length wins, even over later keys; otherwise the latest last key of the
// channels decides.
float AnimationClip::Length() const {
  if (mLength > 0) return mLength;
  float length = 0;
  for (const Channel& channel : mChannels) {
    if (!channel.keys.empty()) length = std::max(length, channel.keys.back().time);
  }
  return length;
}

void AnimationClip::Sample(Transform& root, double time) const {
  const double length = Length();
  // With length 2, a looping clip takes time 5 to 1 and -0.5 to 1.5, and time 2 is the start
  // again. A length of 0 goes to the clamp, which avoids dividing by it.
  time = mLoop && length > 0 ? time - std::floor(time / length) * length : Clamp(time, 0, length);
  for (const Channel& channel : mChannels) {
    // Whoever hears of a rectangle's new size may destroy the tree.
    if (root.IsDestroyed()) return;
    // Looked up for each channel in turn, as an earlier setter may have changed the tree; a path
    // that finds nothing is skipped.
    const Handle<Transform> target = root.Find(channel.path);
    if (target && !channel.keys.empty())
      Apply(*target, channel.property, ValueAt(channel.keys, static_cast<float>(time)));
  }
}

ENGINE_ENUM(AnimationClip::Property, "", Position, Rotation, Scale, AnchoredPosition, SizeDelta, Color,
            Alpha);

void AnimationClip::Key::Describe(Class<Key>& c) {
  c.Field<&Key::time>("time", Stored);
  c.Field<&Key::value>("value", Stored);
}
ENGINE_CLASS(AnimationClip::Key);

void AnimationClip::Channel::Describe(Class<Channel>& c) {
  c.Field<&Channel::path>("path", Stored);
  c.Field<&Channel::property>("property", Stored);
  c.Field<&Channel::keys>("keys", Stored);
}
ENGINE_CLASS(AnimationClip::Channel);

void AnimationClip::Describe(Class<AnimationClip, Asset>& c) {
  c.Publish("Engine.AnimationClip");
  // The raw value is what is stored; 0 or less leaves the length to the keys.
  c.Field<&AnimationClip::mLength>("length", Stored);
  c.Field<&AnimationClip::mLoop>("loop", Stored | ReadOnly);
  c.Field<&AnimationClip::mChannels>("channels", Stored);
  c.Property<&AnimationClip::Length>("length");
}
ENGINE_CLASS(AnimationClip);

}  // namespace Engine
