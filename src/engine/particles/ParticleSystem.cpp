/*
 * Keeps a list of particles that late update advances and drawing only reads. Each update first
 * moves the living and drops those whose time is up, then runs the emission cycle, so a particle
 * born in the cycle is not moved until the next update. Bounds and quads both get their places
 * from PlaceInWorld, which keeps the two in agreement.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace Engine {
namespace {

float RandomIn(Vector2 range) { return Random::Range(range.x, range.y); }

// Quads stay square, so the object's x scale stands for all three.
float ScaleOf(const Matrix4& model) { return glm::length(Vector3(model[0])); }

}  // namespace

void ParticleSystem::Play() {
  if (mIsEmitting) return;
  // The burst is only marked here and goes out in the next RunCycle, so a Stop before that update
  // means that nothing is emitted.
  mIsEmitting = mIsBurstDue = true;
  mCycleTime = mOwed = 0;
}

void ParticleSystem::Emit(int count) {
  // Room is negative when maxParticles has been lowered below the living count; then nothing is
  // added and nothing removed. With 1000 allowed and 995 alive, Emit(20) adds 5.
  const int room = Clamp(maxParticles, 0, kParticleLimit) - ParticleCount();
  for (int left = std::min(count, room); left > 0; --left) mParticles.push_back(NewParticle());
}

Handle<Sprite> ParticleSystem::GetSprite(int index) const {
  return index >= 0 && index < std::ssize(mSprites) ? mSprites[index] : nullptr;
}

void ParticleSystem::SetSprite(int index, const Handle<Sprite>& sprite) {
  if (index == std::ssize(mSprites)) mSprites.emplace_back();
  At(mSprites, index) = sprite;
  AskForTextures();
}

// The answer may load an atlas, which must not happen while a camera collects, and may change the sheet.
void ParticleSystem::AskForTextures() const {
  for (int index = 0; index < std::ssize(mSprites); ++index) {
    // The index, the size read anew and the copied handle hold up if the call changes mSprites,
    // where an iterator or a reference into it could dangle.
    if (const Handle<Sprite> sprite = mSprites[index]) sprite->GetTexture();
  }
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Play();
  AskForTextures();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  // Stop leaves the living particles in place, so Clear is needed too for the next enable to start
  // empty.
  Stop();
  Clear();
}

void ParticleSystem::OnLateUpdate() {
  MoveParticles(Time::Delta());
  if (mIsEmitting) RunCycle(Time::Delta());
}

void ParticleSystem::MoveParticles(float seconds) {
  // Decay by a power of e does not depend on the frame rate: two steps of 0.05 s slow a particle
  // as much as one of 0.1 s. With a drag of 2, 0.1 s keeps exp(-0.2), about 82% of the speed.
  const float kept = std::exp(-drag * seconds);
  const Vector3 gain = acceleration * seconds;
  const Vector3 worldGain = MultiplyVector(GetTransform()->LocalToWorld(), gain);
  for (Particle& particle : mParticles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + (particle.isInWorld ? worldGain : gain);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // The negated test also removes a particle whose lifetime is NaN, which a plain >= would keep
  // for good.
  std::erase_if(mParticles, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

void ParticleSystem::RunCycle(float seconds) {
  if (std::exchange(mIsBurstDue, false)) Emit(burst);

  // Without loop, only the part of the step inside the duration counts: at 0.9 s of 1 s, a step of
  // 0.25 s emits for 0.1 s.
  const float emitting = loop ? seconds : Clamp(duration - mCycleTime, 0, seconds);
  // The cap keeps a huge rate from overflowing the int below, and a negative or NaN rate adds
  // nothing.
  if (const float due = rate * emitting; due > 0) mOwed += std::min<float>(due, kParticleLimit);
  // The fraction carries over: a rate of 10 in steps of 0.016 s owes 0.16 more each time, so the
  // seventh step reaches 1.12, releases one particle and keeps 0.12.
  const int whole = FloorToInt(mOwed);
  mOwed -= static_cast<float>(whole);
  Emit(whole);

  mCycleTime += seconds;
  if (mCycleTime < duration) return;
  // The overshoot is kept, so that cycles do not drift: 1.05 s with a duration of 1 goes on from
  // 0.05. A duration of 0 starts a new cycle on every update.
  mCycleTime = duration > 0 ? Repeat(mCycleTime, duration) : 0;
  mIsEmitting = mIsBurstDue = loop;
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
  // World particles take the object's matrix once, at birth. Local ones get the identity here and
  // the matrix in PlaceInWorld.
  const Matrix4 space = worldSpace ? GetTransform()->LocalToWorld() : Matrix4(1);
  const Vector3 direction = RandomDirection();
  return {.isInWorld = worldSpace,
          .position = MultiplyPoint(space, direction * radius),
          .velocity = MultiplyVector(space, direction * RandomIn(startSpeed)),
          .size = RandomIn(startSize) * ScaleOf(space),
          .rotation = RandomIn(startRotation),
          .spin = RandomIn(spin),
          .color = startColor,
          .lifetime = RandomIn(lifetime)};
}

// Even heights give an even spread over a sphere, and over its cap.
Vector3 ParticleSystem::RandomDirection() const {
  const float turn = Random::Range(0.f, 2 * kPi);
  if (shape == Shape::Circle) return {std::cos(turn), std::sin(turn), 0};
  // The height is the cosine of the angle from +y: a cone of 25 degrees draws from about 0.906 to
  // 1, a sphere from -1 to 1.
  const float height = Random::Range(shape == Shape::Cone ? std::cos(coneAngle * kDegToRad) : -1.f, 1.f);
  const float ring = std::sqrt(std::max(0.f, 1 - height * height));
  return {ring * std::cos(turn), height, ring * std::sin(turn)};
}

std::pair<Vector3, float> ParticleSystem::PlaceInWorld(const Particle& particle, const Matrix4& model) const {
  const float half = particle.size * Lerp(1.f, endScale, particle.Progress()) / 2;
  // The object's scale went into the size of a world particle at birth, so applying it here would
  // count it twice.
  if (particle.isInWorld) return {particle.position, half};
  return {MultiplyPoint(model, particle.position), half * ScaleOf(model)};
}

Bounds ParticleSystem::WorldBounds() const {
  const Matrix4& model = GetTransform()->LocalToWorld();
  if (mParticles.empty()) return {Vector3(model[3]), {}};
  Vector3 min(kInfinity), max(-kInfinity);
  for (const Particle& particle : mParticles) {
    const auto [center, half] = PlaceInWorld(particle, model);
    // A turned square reaches at most half its side times the root of 2 from its centre, so this
    // margin fits any rotation and any camera. A negative size or endScale would turn it inward
    // without the abs.
    const float toCorner = std::abs(half) * std::numbers::sqrt2_v<float>;
    min = glm::min(min, center - toCorner);
    max = glm::max(max, center + toCorner);
  }
  return Bounds::FromMinMax(min, max);
}

Rect ParticleSystem::SheetUV(float progress) const {
  const int count = static_cast<int>(mSprites.size());
  // Life is cut into equal parts, one for each sprite: with 4 sprites, a progress of 0.6 gives
  // 2.4, so index 2. At progress 1 the min brings 4 back to 3. Without sprites the index is -1,
  // which GetSprite reads as none.
  const Handle<Sprite> sprite = GetSprite(std::min(ToInt(progress * static_cast<float>(count)), count - 1));
  return sprite ? sprite->OuterUV() : Rect{0, 0, 1, 1};
}

void ParticleSystem::AddItems(DrawList& list, DrawItem item) {
  if (const Handle<Sprite> first = GetSprite(0)) {
    item.texture = first->GetTexture().Get();
    if (!item.texture) return;
  }
  const Matrix4& model = GetTransform()->LocalToWorld();
  const Quaternion facing = FacingOf(list);
  const Vector3 viewRight = facing * kRight, viewUp = facing * kUp;

  // Shared by all systems to save allocations. The next call overwrites it, so the corners are
  // good only until then.
  static std::vector<BatchVertex> corners;
  corners.clear();
  for (const Particle& particle : mParticles) {
    const auto [center, half] = PlaceInWorld(particle, model);
    // Both carry half the side, so right and up below are half edges. At 90 degrees, right points
    // along viewUp and up along -viewRight.
    const float cos = std::cos(particle.rotation * kDegToRad) * half;
    const float sin = std::sin(particle.rotation * kDegToRad) * half;
    const Vector3 right = viewRight * cos + viewUp * sin, up = viewUp * cos - viewRight * sin;
    const Color32 color(particle.color * Lerp(kWhite, endTint, particle.Progress()));
    const Rect uv = SheetUV(particle.Progress());
    corners.insert(corners.end(), {{center - right - up, color, uv.Min()},
                                   {center - right + up, color, {uv.x, uv.YMax()}},
                                   {center + right + up, color, uv.Max()},
                                   {center + right - up, color, {uv.XMax(), uv.y}}});
  }
  list.AddQuads(item, corners);
}

void ParticleSystem::Describe(Class<ParticleSystem, EffectRenderer>& c) {
  c.Publish("Engine.ParticleSystem");
  c.Field<&ParticleSystem::playOnEnable>("playOnEnable");
  c.Field<&ParticleSystem::loop>("loop");
  c.Field<&ParticleSystem::duration>("duration");
  c.Field<&ParticleSystem::burst>("burst");
  c.Field<&ParticleSystem::rate>("rate");
  c.Field<&ParticleSystem::maxParticles>("maxParticles");
  c.Field<&ParticleSystem::worldSpace>("worldSpace");
  c.Field<&ParticleSystem::shape>("shape");
  c.Field<&ParticleSystem::radius>("radius");
  c.Field<&ParticleSystem::coneAngle>("coneAngle");
  c.Field<&ParticleSystem::lifetime>("lifetime");
  c.Field<&ParticleSystem::startSpeed>("startSpeed");
  c.Field<&ParticleSystem::startSize>("startSize");
  c.Field<&ParticleSystem::startRotation>("startRotation");
  c.Field<&ParticleSystem::spin>("spin");
  c.Field<&ParticleSystem::startColor>("startColor");
  c.Field<&ParticleSystem::acceleration>("acceleration");
  c.Field<&ParticleSystem::drag>("drag");
  c.Field<&ParticleSystem::endScale>("endScale");
  c.Field<&ParticleSystem::endTint>("endTint");
  c.Field<&ParticleSystem::mSprites>("sprites", Stored);
  c.Property<&ParticleSystem::IsEmitting>("isEmitting");
  c.Property<&ParticleSystem::IsAlive>("isAlive");
  c.Property<&ParticleSystem::ParticleCount>("particleCount");
  c.Method<&ParticleSystem::Play>("Play");
  c.Method<&ParticleSystem::Stop>("Stop");
  c.Method<&ParticleSystem::Clear>("Clear");
  c.Method<&ParticleSystem::Emit>("Emit");
  c.Method<&ParticleSystem::GetSprite>("GetSprite");
  c.Method<&ParticleSystem::SetSprite>("SetSprite");
}
ENGINE_CLASS(ParticleSystem);
ENGINE_ENUM(ParticleSystem::Shape, "Engine.ParticleSystem.Shape", Circle, Sphere, Cone);

}  // namespace Engine
