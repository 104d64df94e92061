#pragma once

#include "engine/gfx/Sprite.h"
#include "engine/particles/EffectRenderer.h"

namespace Engine {

// Emits quads that face the camera, moves them on game time, and draws them. Lengths are in its object's
// units. The pairs are ranges from which each particle draws its value.
class ParticleSystem final : public EffectRenderer {
 public:
  // Where particles start, and which way they fly: outward in x and y, outward in space, or around +y.
  enum class Shape { Circle, Sphere, Cone };

  // Whatever maxParticles says.
  static constexpr int kParticleLimit = 10000;

  // Starts a cycle, unless one is running.
  void Play();
  // Ends the emission; the particles live on.
  void Stop() { mIsEmitting = false; }
  void Clear() { mParticles.clear(); }
  // As many of them as there is room for.
  void Emit(int count);
  bool IsEmitting() const { return mIsEmitting; }
  bool IsAlive() const { return mIsEmitting || !mParticles.empty(); }
  int ParticleCount() const { return static_cast<int>(mParticles.size()); }

  // The sheet: sprites of one texture, which each particle runs through in its life. Without any, it shows
  // the material's texture. An index past the end reads as none; one just past it adds a sprite.
  Handle<Sprite> GetSprite(int index) const;
  void SetSprite(int index, const Handle<Sprite>& sprite);

  Bounds WorldBounds() const override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  static void Describe(Class<ParticleSystem, EffectRenderer>& c);

  bool playOnEnable = true;
  bool loop = true;
  // Of a cycle, in seconds.
  float duration = 1;
  // Particles at the start of each cycle, and in each second of it.
  int burst = 0;
  float rate = 10;
  int maxParticles = 1000;
  // Whether particles stay behind when the object moves. It holds for those emitted from then on.
  bool worldSpace = false;

  Shape shape = Shape::Circle;
  float radius = 0;
  // Between the cone's axis and its side, in degrees.
  float coneAngle = 25;

  Vector2 lifetime{1, 1};
  Vector2 startSpeed{1, 1};
  Vector2 startSize{1, 1};
  // Degrees, and degrees per second.
  Vector2 startRotation;
  Vector2 spin;
  Color startColor = kWhite;
  Vector3 acceleration;
  // The speed falls by the factor e in 1 / drag seconds.
  float drag = 0;
  // What a particle's size and colour are multiplied by at the end of its life.
  float endScale = 1;
  Color endTint = kWhite;

 private:
  struct Particle {
    // In the world or in the object's space; so are the lengths below.
    bool isInWorld;
    Vector3 position;
    Vector3 velocity;
    float size;
    float rotation;
    float spin;
    Color color;
    float lifetime;
    float age = 0;

    float Progress() const { return InverseLerp(0, lifetime, age); }
  };

  void AddItems(DrawList& list, DrawItem item) override;

  void MoveParticles(float seconds);
  void RunCycle(float seconds);
  Particle NewParticle() const;
  Vector3 RandomDirection() const;
  // Its centre, and half its side.
  std::pair<Vector3, float> PlaceInWorld(const Particle& particle, const Matrix4& model) const;
  Rect SheetUV(float progress) const;
  void AskForTextures() const;

  std::vector<Handle<Sprite>> mSprites;
  std::vector<Particle> mParticles;
  bool mIsEmitting = false;
  bool mIsBurstDue = false;
  float mCycleTime = 0;
  // The part of a particle that the rate has not yet made whole.
  float mOwed = 0;
};

}  // namespace Engine
