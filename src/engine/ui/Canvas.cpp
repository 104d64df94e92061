/*
 * Fits root canvases to their display and passes the content of canvases to the draw lists.
 * Enabled canvases register in one list, which FitRoots and ClipAll walk. A nested canvas takes
 * its display, camera and drawing space from its root, and draws for itself only if it overrides
 * sorting. Setters that bear on the size refit at once, while those that bear on what lies below
 * announce the change to the subtree.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Log.h"
#include "engine/host/Screen.h"
#include "engine/script/Class.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasUpdates.h"

namespace Engine {
namespace {

std::vector<Canvas*> gEnabled;

// By index, since a step may switch canvases on and off.
template <class Step>
void ForEachEnabled(Step step) {
  // The size is read anew each round, so a canvas that a step switches on gets its turn too.
  for (size_t i = 0; i < gEnabled.size(); ++i) Guarded([&] { step(*gEnabled[i]); });
}

// Leaves alone what is right already, so that nothing below counts as moved.
void PlaceInWorld(Transform& transform, Vector3 position, Quaternion rotation, float scale) {
  const Handle<Transform> parent = transform.Parent();
  transform.SetPosition(position);
  // The local scale makes up for the parent's: a scale of 2 under a parent of scale 4 becomes 0.5.
  // The lower bound keeps a flattened parent from causing a division by zero.
  transform.SetLocalScale(parent ? scale / glm::max(parent->LossyScale(), Vector3(1e-6f)) : Vector3(scale));
  const Quaternion present = transform.Rotation();
  // A rotation may come back slightly rounded, so a tiny difference counts as none.
  if (glm::length(present - rotation) > 1e-6f) transform.SetRotation(rotation);
}

}  // namespace

Handle<Canvas> Canvas::ParentCanvas() const {
  // The search starts at the parent, since from its own object a canvas would find itself.
  const Handle<Transform> parent = GetTransform()->Parent();
  return parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
}

Handle<Canvas> Canvas::RootCanvas() const {
  const Handle<Canvas> parent = ParentCanvas();
  return parent ? parent->RootCanvas() : const_cast<Canvas*>(this);
}

Handle<Canvas> Canvas::SortingCanvas() const {
  // Climbs to the nearest canvas that overrides sorting, or to the root. With plain B in root A,
  // and C in B overriding, B gives A and C gives itself.
  const Handle<Canvas> parent = mOverrideSorting ? nullptr : ParentCanvas();
  return parent ? parent->SortingCanvas() : const_cast<Canvas*>(this);
}

bool Canvas::IsShown() const {
  const Handle<Canvas> parent = ParentCanvas();
  return IsActive() && (!parent || parent->IsShown());
}

bool Canvas::IsSeenBy(const DrawList& list) const {
  const Handle<Canvas> parent = ParentCanvas();
  // Every canvas up to the root must be on a layer that the list sees.
  return list.SeesLayer(Owner()->Layer()) && (!parent || parent->IsSeenBy(list));
}

bool Canvas::IsOverlay() const {
  // Camera mode without a camera counts as overlay. FitToDisplay relies on this when it uses the
  // camera unchecked.
  return mRenderMode != RenderMode::World && (mRenderMode != RenderMode::Camera || !mCamera);
}

Handle<Camera> Canvas::EventCamera() const {
  const Handle<Canvas> root = RootCanvas();
  if (root->IsOverlay()) return nullptr;
  // A root in World mode may have no camera of its own, and then the main one serves.
  return root->mCamera ? root->mCamera : Camera::Main();
}

Vector2 Canvas::DisplaySize() const {
  const Handle<Camera> camera = EventCamera();
  return camera ? camera->PixelRect().Size() : Vector2(Screen::Size());
}

void Canvas::SetRenderMode(RenderMode mode) {
  mRenderMode = mode;
  FitToDisplay();
}

void Canvas::SetCamera(const Handle<Camera>& camera) {
  mCamera = camera;
  FitToDisplay();
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negation so that NaN is refused as well.
  if (!(factor > 0))
    throw ArgumentError("scaleFactor", Concat("a canvas's scale factor must be above 0, got ", factor));
  mScaleFactor = factor;
  FitToDisplay();
}

void Canvas::SetPlaneDistance(float distance) {
  mPlaneDistance = distance;
  FitToDisplay();
}

void Canvas::SetPixelPerfect(bool pixelPerfect) {
  if (Change(mPixelPerfect, pixelPerfect)) Announce();
}

void Canvas::SetOverrideSorting(bool overrides) {
  if (Change(mOverrideSorting, overrides)) Announce();
}

void Canvas::FitToDisplay() {
  // World canvases keep the place and size they were given, and nested ones are not fitted to the
  // display themselves.
  if (mRenderMode == RenderMode::World || !IsActive() || ParentCanvas()) return;
  // At least one pixel each way, as the height is a divisor below.
  const Vector2 pixels = glm::max(DisplaySize(), Vector2(1));
  const Handle<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  // An enabled scaler overrides whatever SetScaleFactor stored.
  if (scaler && scaler->IsEnabled()) mScaleFactor = scaler->ScaleFor(pixels);
  // Catches a bad result of the scaler and a stored value that never went through the setter.
  if (!(mScaleFactor > 0)) mScaleFactor = 1;

  RectTransform& rect = GetRectTransform();
  rect.SetPivot(Vector2(0.5f));
  // The size shrinks by the factor and the scale below restores it: 1920 pixels at factor 2 are
  // 960 units, drawn twice as large. The pivot is centred because PlaceInWorld is given the
  // centre.
  for (Axis axis : kAxes) rect.SetSize(axis, pixels[axis] / mScaleFactor);
  // An overlay has one world unit to a pixel, with its lower left corner at the origin.
  if (IsOverlay()) return PlaceInWorld(rect, Vector3(pixels / 2.f, 0), Quaternion(), mScaleFactor);

  const Transform& eye = *mCamera->GetTransform();
  // Half the height that the camera sees at the plane. A field of view of 90 degrees at distance
  // 10 gives 10, so on 1000 pixels each pixel is 0.02 units high, times the scale factor.
  const float halfHeight = mCamera->orthographic
                               ? mCamera->orthographicSize
                               : mPlaneDistance * std::tan(mCamera->fieldOfView / 2 * kDegToRad);
  PlaceInWorld(rect, eye.Position() + eye.Forward() * mPlaneDistance, eye.Rotation(),
               2 * halfHeight / pixels.y * mScaleFactor);
}

void Canvas::FitRoots() {
  ForEachEnabled([](Canvas& canvas) { canvas.FitToDisplay(); });
}

void Canvas::ClipAll() {
  ForEachEnabled([](Canvas& canvas) {
    // The same test as in Draw, so canvases that do not draw for themselves are passed over.
    if (canvas.SortingCanvas() == &canvas && canvas.IsShown()) canvas.Content().Clip();
  });
}

CanvasContent& Canvas::Content() {
  // Brought up to date on each access, so neither clipping nor batching works on stale content.
  mContent.Refresh();
  return mContent;
}

void Canvas::Draw(DrawList& list, DrawSource::Stage stage) {
  if (SortingCanvas() != this || !IsShown()) return;
  const Handle<Canvas> root = RootCanvas();
  // Overlay roots pass only in the overlay stage and other roots only outside it, so a canvas is
  // not drawn in both.
  if (root->IsOverlay() != (stage == DrawSource::Stage::Overlay)) return;
  // A root in Camera mode shows only to its own camera, while one in World mode goes on for any
  // list.
  if (!root->IsOverlay() && root->mRenderMode == RenderMode::Camera && root->mCamera != list.GetCamera())
    return;

  // Batches are built in the root's space and placed with its matrix, even for a nested canvas.
  // The sorting layer and order are the canvas's own.
  const RectTransform& space = root->GetRectTransform();
  mBatches.Update(Content(), space);
  // One queue and one distance for all the batches keep them in their order.
  mBatches.AddTo(list, space.LocalToWorld(),
                 {.sortingLayer = SortingLayer::Find(mSortingLayerName),
                  .sortingOrder = mSortingOrder,
                  .queue = RenderQueue::kTransparent,
                  .center = space.Position()});
}

void Canvas::Announce() {
  GetRectTransform().MarkStructureChanged();
  TellSubtree(*Owner(), &UIComponent::OnCanvasChanged);
}

void Canvas::OnEnable() {
  gEnabled.push_back(this);
  // Both sources run whatever the mode, and Draw turns away the stage that does not fit. So a
  // change of mode needs no switching here.
  mCameraSource.SetDrawing(true);
  mOverlaySource.SetDrawing(true);
  // Fitted before the announcement, so that components hear of the canvas when its size is already
  // right.
  FitToDisplay();
  Announce();
}

void Canvas::OnDisable() {
  std::erase(gEnabled, this);
  mCameraSource.SetDrawing(false);
  mOverlaySource.SetDrawing(false);
  // Lets go of the batches, which Draw builds again once the canvas is back.
  mBatches = {};
  Announce();
}

void Canvas::OnParentChanged() {
  // A new parent can turn a root into a nested canvas or back, which changes whose content is
  // whose.
  mContent.Invalidate();
  GetRectTransform().MarkStructureChanged();
}

void Canvas::Describe(Class<Canvas, UIComponent>& c) {
  c.Publish("Engine.Canvas");
  // As fields these bypass the setters, so nothing is refitted or checked until FitToDisplay runs.
  // The properties of the same names go through them.
  c.Field<&Canvas::mRenderMode>("renderMode", Stored);
  c.Field<&Canvas::mCamera>("camera", Stored);
  c.Field<&Canvas::mPlaneDistance>("planeDistance", Stored);
  c.Field<&Canvas::mScaleFactor>("scaleFactor", Stored);
  c.Field<&Canvas::mPixelPerfect>("pixelPerfect", Stored);
  c.Field<&Canvas::mOverrideSorting>("overrideSorting", Stored);
  c.Field<&Canvas::mSortingLayerName>("sortingLayerName");
  c.Field<&Canvas::mSortingOrder>("sortingOrder");
  c.Field<&Canvas::mAdditionalChannels>("additionalChannels");

  c.Property<&Canvas::GetRenderMode, &Canvas::SetRenderMode>("renderMode");
  c.Property<&Canvas::GetCamera, &Canvas::SetCamera>("camera");
  c.Property<&Canvas::PlaneDistance, &Canvas::SetPlaneDistance>("planeDistance");
  c.Property<&Canvas::ScaleFactor, &Canvas::SetScaleFactor>("scaleFactor");
  c.Property<&Canvas::IsPixelPerfect, &Canvas::SetPixelPerfect>("pixelPerfect");
  c.Property<&Canvas::OverridesSorting, &Canvas::SetOverrideSorting>("overrideSorting");
  c.Property<&Canvas::IsRootCanvas>("isRootCanvas");
  c.Property<&Canvas::RootCanvas>("rootCanvas");
  c.Property<&Canvas::DisplaySize>("displaySize");
  c.Property<&Canvas::BatchCount>("batchCount");
  // Published under the canvas, though it is CanvasUpdates that does the work.
  c.Method<&CanvasUpdates::Force>("ForceUpdate");
}
ENGINE_CLASS(Canvas);
ENGINE_ENUM(Canvas::RenderMode, "Engine.Canvas.RenderMode", Overlay, Camera, World);

}  // namespace Engine
