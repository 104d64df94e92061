#pragma once

#include <variant>

#include "engine/anim/Ease.h"
#include "engine/base/Callback.h"
#include "engine/math/Curve.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// A value that moves over time. A tween plays by itself from the next tween phase on, in the order of
// creation, and kills itself at its end. Every member stays safe to call after that, and from the tween's own
// callbacks. A callback that fails is logged, and the tween goes on.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  static TweenPtr Float(float from, float to, float duration, Callback<void(float value)> set);
  // From whatever `get` gives when the tween begins. T is a number, a vector or a colour. The tween is
  // dropped when `target` is destroyed, so both functions may capture a pointer to it.
  template <class T>
  static TweenPtr To(Object& target, std::function<T()> get, std::function<void(T)> set, T to,
                     float duration) {
    return Start(duration,
                 [=, from = std::optional<T>()](float t) mutable {
                   if (!from) from = get();
                   set(t == 1 ? to : LerpUnclamped(*from, to, t));
                 })
        ->SetTarget(target);
  }
  static TweenPtr Move(Transform& transform, Vector3 to, float duration);
  static TweenPtr LocalMove(Transform& transform, Vector3 to, float duration);
  static TweenPtr Scale(Transform& transform, Vector3 to, float duration);
  // The alpha of a UI graphic, a canvas group or a sprite renderer; a TypeError for any other component.
  static TweenPtr Fade(Component& target, float to, float duration);

  // Without completing them.
  static void KillAll();

  virtual ~Tween() = default;

  // Each gives the tween back. The default ease is out-quad, and linear for a sequence.
  TweenPtr SetEase(Ease ease);
  // The curve's whole length is stretched over the duration.
  TweenPtr SetEase(Curve curve);
  TweenPtr SetDelay(float seconds);
  TweenPtr SetUnscaled(bool ignoresTimeScale);
  TweenPtr SetAutoKill(bool killsAtEnd);
  // Once the target is destroyed the tween ends without a callback; a sequence goes on without it.
  TweenPtr SetTarget(Object& target);
  TweenPtr OnUpdate(Callback<void()> callback);
  TweenPtr OnComplete(Callback<void()> callback);

  // Inside a sequence, only Kill has an effect.
  void Pause() { mPaused = true; }
  void Play() { mPaused = false; }
  // From the beginning, with the delay and the start values of the first run.
  void Restart();
  // Without completing it.
  void Kill();

  bool IsActive() const { return !mKilled; }
  bool IsPlaying() const { return !mKilled && !mPaused && !mComplete; }
  bool IsComplete() const { return mComplete; }
  float Duration() const { return mDuration; }

  // The tween phase of a frame.
  static void StepAll();
  static void Describe(Class<Tween>& c);

 protected:
  explicit Tween(Ease ease) : mEase(ease) {}

  static void Schedule(TweenPtr tween);
  // Shows the eased progress, which is 1 at the end for every named ease.
  virtual void Show(float progress) { mShow(progress); }
  virtual void Rewind();
  // Lets go of callbacks and children, which may refer to the tween itself.
  virtual void Release();

 private:
  friend class Sequence;

  static TweenPtr Start(float duration, Callback<void(float)> show);
  // `elapsed` includes the delay.
  void MoveTo(double elapsed);
  float Eased(float t) const;

  Callback<void(float)> mShow;
  Callback<void()> mOnUpdate;
  Callback<void()> mOnComplete;
  std::variant<Ease, Curve> mEase;
  std::optional<Handle<Object>> mTarget;
  double mElapsed = 0;
  float mDuration = 0;
  float mDelay = 0;
  // Counts restarts and kills, so that a step can tell that a callback has overtaken it.
  uint32_t mRun = 0;
  // How many sequences deep its contents go.
  int mHeight = 0;
  bool mUnscaled = false;
  bool mAutoKill = true;
  bool mPaused = false;
  bool mComplete = false;
  bool mKilled = false;
  bool mNested = false;
};

// Tweens and callbacks on one time line. It can be filled until it begins to play.
class Sequence final : public Tween {
 public:
  static std::shared_ptr<Sequence> New();
  Sequence() : Tween(Ease::Linear) {}

  // Each gives the sequence back. A tween that is put in no longer plays by itself.
  std::shared_ptr<Sequence> Append(const TweenPtr& tween) { return Insert(Duration(), tween); }
  std::shared_ptr<Sequence> Insert(float time, const TweenPtr& tween);
  std::shared_ptr<Sequence> AppendInterval(float seconds);
  std::shared_ptr<Sequence> AppendCallback(Callback<void()> callback);

  static void Describe(Class<Sequence, Tween>& c);

 private:
  struct Entry {
    float start;
    TweenPtr tween;
  };

  void Show(float progress) override;
  void Rewind() override;
  void Release() override;

  // By start, then in the order of insertion.
  std::vector<Entry> mEntries;
};

// Kills the tween, if there is one, and empties the pointer.
template <class T>
void KillTween(std::shared_ptr<T>& tween) {
  if (const auto taken = std::exchange(tween, nullptr)) taken->Kill();
}

}  // namespace Engine
