/*
 * Runs timed changes of values, alone or grouped in sequences. Each tween starts out in the shared
 * list gTweens, and StepAll moves the listed ones on each frame through MoveTo, which eases the
 * progress, shows it and calls the callbacks. A sequence is itself a tween whose Show moves its
 * children, so nested tweens leave the list and take their time from the parent. Callbacks may
 * kill or restart any tween; mRun changes whenever that happens, and running code compares it to
 * know when to stop.
 */
#include "engine/anim/Tween.h"

#include "engine/base/Log.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

// Absorbs the rounding of a sum of float frame lengths.
constexpr double kSlack = 1e-6;
// Bounds the recursion through Show, Rewind and Release of nested sequences.
constexpr int kMaxNesting = 64;

std::vector<TweenPtr> gTweens;

const FrameHook kStep(Phase::Tweens, &Tween::StepAll);
const FrameHook kStop(Phase::Stop, [] {
  // Killing comes before clearing, so that tweens still held elsewhere are marked dead and let go
  // of their callbacks.
  Tween::KillAll();
  gTweens.clear();
});

// Also turns NaN into 0.
float NotNegative(float seconds) { return seconds > 0 ? seconds : 0; }

// Goes through a handle, because a transform can be replaced by one of another class.
TweenPtr TweenTransform(Transform& transform, Vector3 (Transform::*get)() const,
                        void (Transform::*set)(Vector3), Vector3 to, float duration) {
  const Handle handle(&transform);
  return Tween::To<Vector3>(
      transform, [=] { return (*handle.*get)(); }, [=](Vector3 value) { (*handle.*set)(value); }, to,
      duration);
}

}  // namespace

void Tween::Schedule(TweenPtr tween) { gTweens.push_back(std::move(tween)); }

TweenPtr Tween::Start(float duration, Callback<void(float)> show) {
  const TweenPtr tween(new Tween(Ease::OutQuad));
  tween->mDuration = NotNegative(duration);
  tween->mShow = std::move(show);
  Schedule(tween);
  return tween;
}

TweenPtr Tween::Float(float from, float to, float duration, Callback<void(float)> set) {
  // The end value is passed on as it is, because interpolation could miss it by a rounding error.
  return Start(duration, [=](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); });
}

TweenPtr Tween::Move(Transform& transform, Vector3 to, float duration) {
  return TweenTransform(transform, &Transform::Position, &Transform::SetPosition, to, duration);
}

TweenPtr Tween::LocalMove(Transform& transform, Vector3 to, float duration) {
  return TweenTransform(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

TweenPtr Tween::Scale(Transform& transform, Vector3 to, float duration) {
  return TweenTransform(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

TweenPtr Tween::Fade(Component& target, float to, float duration) {
  // The reference captures are fine here, as fade runs before the method returns. The lambdas
  // given to it live on in the tween and therefore copy their pointers.
  const auto fade = [&](std::function<float()> get, std::function<void(float)> set) {
    return To<float>(target, std::move(get), std::move(set), to, duration);
  };
  if (auto* graphic = dynamic_cast<Graphic*>(&target)) {
    return fade([=] { return graphic->GetColor().a; },
                [=](float alpha) { graphic->SetColor(graphic->GetColor().WithAlpha(alpha)); });
  }
  if (auto* group = dynamic_cast<CanvasGroup*>(&target)) {
    return fade([=] { return group->Alpha(); }, [=](float alpha) { group->SetAlpha(alpha); });
  }
  if (auto* sprite = dynamic_cast<SpriteRenderer*>(&target)) {
    return fade([=] { return sprite->color.a; }, [=](float alpha) { sprite->color.a = alpha; });
  }
  throw TypeError(target.ToString() + " has no alpha to fade");
}

TweenPtr Tween::SetEase(Ease ease) {
  mEase = ease;
  return shared_from_this();
}

TweenPtr Tween::SetEase(Curve curve) {
  mEase = std::move(curve);
  return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
  // Insert has already counted the delay into the parent's length, so it can't change after
  // nesting.
  if (!mNested) mDelay = NotNegative(seconds);
  return shared_from_this();
}

TweenPtr Tween::SetUnscaled(bool ignoresTimeScale) {
  mUnscaled = ignoresTimeScale;
  return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool killsAtEnd) {
  mAutoKill = killsAtEnd;
  return shared_from_this();
}

TweenPtr Tween::SetTarget(Object& target) {
  mTarget = &target;
  return shared_from_this();
}

TweenPtr Tween::OnUpdate(Callback<void()> callback) {
  // A killed tween takes no callbacks, since Release has already run and would not drop them
  // again.
  if (!mKilled) mOnUpdate = std::move(callback);
  return shared_from_this();
}

TweenPtr Tween::OnComplete(Callback<void()> callback) {
  if (!mKilled) mOnComplete = std::move(callback);
  return shared_from_this();
}

void Tween::Restart() {
  // A nested tween gets its time from its parent, so it can't be restarted alone.
  if (mKilled || mNested) return;
  mPaused = false;
  Rewind();
}

void Tween::Rewind() {
  mElapsed = 0;
  mComplete = false;
  // Tells a MoveTo or Show that is still running that its pass is over.
  ++mRun;
}

void Tween::Kill() {
  if (std::exchange(mKilled, true)) return;
  // Release may destroy a callback that holds the last reference to this tween, so one is kept
  // until the end.
  const TweenPtr kept = shared_from_this();
  ++mRun;
  Release();
}

void Tween::Release() {
  // The callbacks may capture the tween itself, and dropping them breaks such a cycle.
  mShow = nullptr;
  mOnUpdate = mOnComplete = nullptr;
  mTarget.reset();
}

void Tween::KillAll() {
  // Goes by index and reads the size each time, so a tween added meanwhile is killed too and can't
  // invalidate the loop.
  for (size_t i = 0; i < gTweens.size(); ++i) gTweens[i]->Kill();
}

float Tween::Eased(float t) const {
  const Curve* curve = std::get_if<Curve>(&mEase);
  // A curve is stretched over the whole tween: one that ends at 2 is read at 1 when t is 0.5.
  return curve ? curve->Evaluate(t * curve->EndTime()) : ApplyEase(std::get<Ease>(mEase), t);
}

// Elapsed time includes the delay. With a delay of 0.5 and a duration of 2, an elapsed 1.5 gives a
// progress of 0.5, which OutQuad turns into 0.75.
void Tween::MoveTo(double elapsed) {
  // A tween without a target goes on; one whose target was set and is gone is killed, before Show
  // could touch it.
  if (mTarget && !*mTarget) Kill();
  mElapsed = elapsed;
  const double time = elapsed - mDelay;
  if (mKilled || mComplete || time < -kSlack) return;

  // A duration of 0 is at its end at once, so the division below never sees it.
  const bool isAtEnd = time >= mDuration - kSlack;
  const uint32_t run = mRun;
  Guarded([&] { Show(Eased(isAtEnd ? 1 : Clamp01(static_cast<float>(time / mDuration)))); });
  // Show may have killed or restarted the tween, and then the update belongs to a run that is
  // over.
  if (run == mRun) Guarded(mOnUpdate);
  if (run != mRun || !isAtEnd) return;

  // Set before the callback, so that a Restart inside it can clear the flag again. The changed run
  // then also prevents the kill below.
  mComplete = true;
  Guarded(mOnComplete);
  // Nested tweens stay alive at their end, because restarting the sequence plays them again.
  if (run == mRun && mAutoKill && !mNested) Kill();
}

void Tween::StepAll() {
  // Tweens that callbacks make wait for the next frame.
  for (size_t i = 0, count = gTweens.size(); i < count; ++i) {
    // Refers to the tween itself and not to the slot in the list, so it stays valid when a
    // callback adds tweens and the list grows.
    Tween& tween = *gTweens[i];
    if (tween.mTarget && !*tween.mTarget) tween.Kill();
    if (tween.mNested || !tween.IsPlaying()) continue;
    const float delta = tween.mUnscaled ? Time::UnscaledDelta() : Time::Delta();
    // While time stands still nothing is shown and no callback runs.
    if (delta > 0) tween.MoveTo(tween.mElapsed + delta);
  }
  // One that stands still and that nobody holds can never play again.
  std::erase_if(gTweens, [](const TweenPtr& tween) {
    // Nested tweens can go, as their sequence's entries hold them. A use count of 1 means that
    // only this list is left.
    return tween->mKilled || tween->mNested || (!tween->IsPlaying() && tween.use_count() == 1);
  });
}

std::shared_ptr<Sequence> Sequence::New() {
  const auto sequence = std::make_shared<Sequence>();
  Schedule(sequence);
  return sequence;
}

std::shared_ptr<Sequence> Sequence::Insert(float time, const TweenPtr& tween) {
  Tween& child = Require(tween, "the tween");
  // A nested sequence is closed because its parent has already counted its length and height.
  if (mKilled || mNested || mElapsed > 0)
    throw InvalidOperationError("a sequence can be filled only before it plays or is nested");
  // These checks also rule out cycles: once A is in B, A is nested and can't take B.
  if (&child == this || child.mKilled || child.mNested || child.mElapsed > 0) {
    throw InvalidOperationError(
        "only a tween that has not played, and is in no sequence, can be put into another one");
  }
  if (child.mHeight >= kMaxNesting) throw InvalidOperationError("sequences are nested too deeply");

  time = NotNegative(time);
  child.mNested = true;
  mHeight = std::max(mHeight, child.mHeight + 1);
  // A child put at 1 with a delay of 0.5 and a duration of 2 makes the sequence at least 3.5 long.
  mDuration = std::max(mDuration, time + child.mDelay + child.mDuration);
  // Keeps the entries sorted by start, which Show needs to break early. Those with equal starts
  // stay in the order of insertion.
  mEntries.insert(std::ranges::upper_bound(mEntries, time, {}, &Entry::start), {time, tween});
  return std::static_pointer_cast<Sequence>(shared_from_this());
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) { return Append(Start(seconds, nullptr)); }

std::shared_ptr<Sequence> Sequence::AppendCallback(Callback<void()> callback) {
  // With no length, the tween completes as soon as the sequence reaches its start, and so calls
  // back once per run.
  return Append(Start(0, nullptr)->OnComplete(std::move(callback)));
}

// In a sequence of 4 seconds, progress 0.5 is time 2: a child that starts at 1.5 is moved to 0.5,
// and one that starts at 3 is not reached. Children already complete return early from MoveTo, so
// their callbacks do not repeat.
void Sequence::Show(float progress) {
  const uint32_t run = mRun;
  for (size_t i = 0; run == mRun && i < mEntries.size(); ++i) {
    // The copy keeps the child alive if a callback kills the sequence and so empties the entries.
    const Entry entry = mEntries[i];
    // At the end every child must finish, however the sum of their lengths was rounded.
    const double time = progress == 1 ? kInfinity : double{progress} * mDuration - entry.start;
    if (time < -kSlack) break;
    entry.tween->MoveTo(time);
  }
}

void Sequence::Rewind() {
  Tween::Rewind();
  // Children must lose their complete flag too, or MoveTo would skip them in the next run.
  for (const Entry& entry : mEntries) entry.tween->Rewind();
}

void Sequence::Release() {
  Tween::Release();
  // The entries are taken out first, so nothing that happens during the kills can disturb this
  // loop.
  for (const Entry& entry : std::exchange(mEntries, {})) entry.tween->Kill();
}

void Tween::Describe(Class<Tween>& c) {
  c.Publish("Engine.Tween");
  c.Method<&Tween::Float>("Float");
  c.Method<&Tween::Move>("Move");
  c.Method<&Tween::LocalMove>("LocalMove");
  c.Method<&Tween::Scale>("Scale");
  c.Method<[](Transform& transform, float to, float duration) {
    return Scale(transform, Vector3(to), duration);
  }>("Scale");
  c.Method<&Tween::Fade>("Fade");
  c.Method<&Tween::KillAll>("KillAll");

  // Overload selects one SetEase, as the address of an overloaded method is ambiguous by itself.
  c.Method<Overload<Ease>(&Tween::SetEase)>("SetEase");
  c.Method<Overload<Curve>(&Tween::SetEase)>("SetEase");
  c.Method<&Tween::SetDelay>("SetDelay");
  c.Method<&Tween::SetUnscaled>("SetUnscaled", Defaults(true));
  c.Method<&Tween::SetAutoKill>("SetAutoKill", Defaults(true));
  c.Method<&Tween::SetTarget>("SetTarget");
  c.Method<&Tween::OnUpdate>("OnUpdate");
  c.Method<&Tween::OnComplete>("OnComplete");
  c.Method<&Tween::Pause>("Pause");
  c.Method<&Tween::Play>("Play");
  c.Method<&Tween::Restart>("Restart");
  c.Method<&Tween::Kill>("Kill");
  c.Property<&Tween::IsActive>("isActive");
  c.Property<&Tween::IsPlaying>("isPlaying");
  c.Property<&Tween::IsComplete>("isComplete");
  c.Property<&Tween::Duration>("duration");
}
ENGINE_CLASS(Tween);

void Sequence::Describe(Class<Sequence, Tween>& c) {
  c.Publish("Engine.Sequence");
  c.Method<&Sequence::New>("New");
  c.Method<&Sequence::Append>("Append");
  c.Method<&Sequence::Insert>("Insert");
  c.Method<&Sequence::AppendInterval>("AppendInterval");
  c.Method<&Sequence::AppendCallback>("AppendCallback");
}
ENGINE_CLASS(Sequence);

}  // namespace Engine
