#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// Key frames for the transforms and colours of a tree of objects. docs/animation.md tells the file's form.
class AnimationClip : public Asset {
 public:
  enum class Property { Position, Rotation, Scale, AnchoredPosition, SizeDelta, Color, Alpha };

  struct Key {
    static void Describe(Class<Key>& c);

    float time = 0;
    // As many numbers as the property has. Missing ones are 0, but for a colour's alpha, which is 1.
    std::vector<float> value;
  };

  struct Channel {
    static void Describe(Class<Channel>& c);

    // From the animated root; "" is the root itself.
    std::string path;
    Property property = Property::Position;
    // In order of time.
    std::vector<Key> keys;
  };

  // Seconds: the stated length, or else the time of the last key.
  float Length() const;
  bool IsLooping() const { return mLoop; }
  // Poses the tree. A time beyond the length wraps in a looping clip, and holds the end in any other.
  void Sample(Transform& root, double time) const;

  static void Describe(Class<AnimationClip, Asset>& c);

 private:
  float mLength = 0;
  bool mLoop = false;
  std::vector<Channel> mChannels;
};

}  // namespace Engine
