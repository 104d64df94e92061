/*
 * Measures frames of the UI: long lists flung up and down, and screens on which nothing happens.
 * The fling benchmarks share one loop, which takes a builder function as its template argument,
 * and both builders fill their lists through the same Lua handler. The idle ones run 200 frames
 * first and then count allocations as well as time. Frames stands in for the player's loop: it
 * runs the engine's frame and collects the overlay's draw list.
 */
#include "Support.h"
#include "engine/assets/BuiltinAssets.h"
#include "engine/gfx/Graphics.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"
#include "engine/script/Convert.h"
#include "engine/text/UIText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIImage.h"
#include "ui/controls/XUIButton.h"
#include "ui/controls/XUIClickListener.h"
#include "ui/scroll/XUIScrollRect.h"
#include "ui/scroll/XUITraceView.h"

namespace {

using namespace Engine;
using XFrameWork::XUIScrollRect;
using XFrameWork::XUITraceScroll;
using XFrameWork::XUITraceView;

// Expects the global `list` to be set before it runs. Lua joins strings after it adds, so position
// 2345 gives "Entry 345" to "Entry 348". The children 0 to 3 must be the texts, which is why both
// templates add these ahead of the images.
constexpr std::string_view kDrawItem = R"(
  list.onItemDraw = function(item, position)
    for i = 0, 3 do
      item:GetChild(i):GetComponent(Engine.UIText).text = "Entry " .. position % 1000 + i
    end
  end)";

template <class T>
Handle<T> AddChild(const Component& parent, std::string name, Vector2 size, Vector2 position = {}) {
  const Handle<RectTransform> rect = RectTransform::New(std::move(name), parent.GetTransform());
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect->GetSceneObject()->AddComponent<T>();
}

// Fifteen objects: itself, four texts and ten images.
void AddItemTemplate(const Component& view) {
  const auto item = AddChild<LayoutElement>(view, "ItemTemplate", {500, 80});
  item->SetPreferredSize(kAxisX, 500);
  item->SetPreferredSize(kAxisY, 80);
  // The texts stand at x = -190, -65, 60 and 185 in the upper half of the item, and the images
  // below them from -225 to 225.
  for (int i = 0; i < 4; ++i) AddChild<UIText>(*item, "Text", {120, 30}, {i * 125 - 190, 20});
  for (int i = 0; i < 10; ++i) AddChild<UIImage>(*item, "Image", {30, 30}, {i * 50 - 225, -20});
}

Handle<XUIScrollRect> AddList(Bench::Session& session, const Canvas& canvas, int entries) {
  const auto view = AddChild<RectMask>(canvas, "List", {500, 900});
  AddItemTemplate(*view);
  RectTransform& root = AddChild<VerticalLayoutGroup>(*view, "ItemRoot", {})->GetRectTransform();
  // Anchors and pivot both sit at the top left, so the root hangs from that corner of the view.
  root.SetAnchors({0, 1}, {0, 1});
  root.SetPivot({0, 1});

  const auto list = view->GetSceneObject()->AddComponent<XUIScrollRect>();
  // The order matters: the script assigns its handler to this global, and the handler must be in
  // place before the refresh below asks for items.
  session.Lua().Globals().Set("list", list);
  session.Lua().Compile(kDrawItem).Call();
  list->enableLoadAnimation = false;
  list->dataTotalCount = entries;
  // Starts in the middle, which leaves room for a fling either way.
  list->DoRefreshToTarget(XUIScrollRect::RefreshTo::Custom, entries / 2, XUIScrollRect::ScrollTo::None);
  list->StopMovement();
  return list;
}

// Everything of a frame but the device's work: the batches are made, and nothing is drawn.
class Frames {
 public:
  Frames() { Graphics::SetDrawsFrames(false); }
  void Run() {
    Frame::Run();
    mList.Reset(nullptr);
    DrawSource::CollectAll(DrawSource::Stage::Overlay, mList);
  }

 private:
  DrawList mList;
};

// Flings the view that `add` builds up and down, turning back every kFramesEachWay frames.
template <auto add>
void Fling(benchmark::State& state, int entries) {
  // At 3000 units a second and 1/60 s a frame, 300 frames cover at most 15,000 units, or about 187
  // items of 80. Even the list of 1000, which starts at its middle, has 500 items on either side,
  // so the fling doesn't run into an end.
  constexpr int kFramesEachWay = 300;
  Bench::Session session;
  const auto canvas = SceneObject::New()->AddComponent<Canvas>();
  const auto view = add(session, *canvas, entries);
  Frames frames;
  int frame = 0;
  for (auto _ : state) {
    // Set anew in each frame, so the view doesn't slow down. The integer division gives 0 for
    // frames 0 to 299 and 1 for 300 to 599, and the remainder by 2 picks the direction.
    view->m_Velocity.y = frame++ / kFramesEachWay % 2 ? -3000 : 3000;
    frames.Run();
  }
  // The batches of the last frame, not a sum or a mean.
  state.counters["draws"] = canvas->BatchCount();
}

void ListFling(benchmark::State& state, int entries) { Fling<AddList>(state, entries); }
BENCHMARK_CAPTURE(ListFling, Ours, 100000);
BENCHMARK_CAPTURE(ListFling, Reference, 1000);

// The same items in the same view, as a trace view that runs down from the top.
Handle<XUITraceScroll> AddTrace(Bench::Session& session, const Canvas& canvas, int entries) {
  // Builds the item's children as JSON with the sizes and places of AddItemTemplate: the four
  // texts first, then the ten images.
  std::string parts;
  for (int i = 0; i < 4; ++i) {
    parts +=
        Concat(R"({"transform": {"$type": "RectTransform", "sizeDelta": [120, 30], "anchoredPosition": [)",
               i * 125 - 190, R"(, 20]}, "components": [{"$type": "Engine.UIText"}]},)");
  }
  for (int i = 0; i < 10; ++i) {
    parts +=
        Concat(R"({"transform": {"$type": "RectTransform", "sizeDelta": [30, 30], "anchoredPosition": [)",
               i * 50 - 225, R"(, -20]}, "components": [{"$type": "Engine.UIImage"}]},)");
  }
  // Drops the comma after the last child, which JSON doesn't allow.
  parts.pop_back();
  const std::string json = Concat(R"({"transform": {"$type": "RectTransform", "sizeDelta": [500, 900]},
    "components": [{"$type": "Engine.RectMask"}, {"$type": "XUITraceScroll", "m_ContentView": "Content"}],
    "children": [{"name": "Content", "transform": {"$type": "RectTransform", "sizeDelta": [500, 900]},
      "components": [{"$type": "XUITraceView", "traceScroll": ".", "uiTraceDirection": "LEFTORBOTTOM",
                      "mItemWidth": 500, "mItemHeight": 80, "mDataCount": )",
                                  entries, R"(}],
      "children": [{"name": "ItemTemplate", "transform": {"$type": "RectTransform", "sizeDelta": [500, 80]},
                    "children": [)",
                                  parts, R"(]},
                   {"name": "ItemRoot", "transform": {"$type": "RectTransform", "sizeDelta": [500, 0]}}]}]})");
  const auto made = Template::Parse(json, "Trace.prefab", BuiltinAssets::Resolve);
  const auto scroll = Template::Instantiate(*made, canvas.GetTransform())->GetComponent<XUITraceScroll>();
  // The script gets the trace view, which draws the items, while the caller gets the scroll, whose
  // velocity Fling sets.
  session.Lua().Globals().Set("list", scroll->GetComponentInChildren<XUITraceView>());
  session.Lua().Compile(kDrawItem).Call();
  scroll->DoRefreshToTarget(1, entries / 2);
  return scroll;
}

void TraceFling(benchmark::State& state, int entries) { Fling<AddTrace>(state, entries); }
BENCHMARK_CAPTURE(TraceFling, Ours, 100000);
BENCHMARK_CAPTURE(TraceFling, Reference, 1000);

void IdleUI(benchmark::State& state) {
  Bench::Session session;
  const auto canvas = SceneObject::New()->AddComponent<Canvas>();
  AddList(session, *canvas, 1000);
  Frames frames;
  // Lets the list finish its first layout and drawing, so that the count below sees just a settled
  // screen. At 1/60 s a frame this is about 3.3 seconds of engine time.
  for (int i = 0; i < 200; ++i) frames.Run();
  const Bench::AllocationCounter allocations(state);
  for (auto _ : state) frames.Run();
}
BENCHMARK(IdleUI);

// Buttons and click listeners that nobody touches, each with a script handler, cost no allocation.
void IdleButtons(benchmark::State& state) {
  constexpr int kEach = 500;
  Bench::Session session;
  const auto canvas = SceneObject::New()->AddComponent<Canvas>();
  session.Lua().Compile("handler = function() end").Call();
  // The same Lua function, read as two delegate types. Each is converted once and then copied to
  // its 500 components.
  const auto handler = session.Lua().Globals().Get<XFrameWork::XUIButton::PointerHandler>("handler");
  const auto listen = session.Lua().Globals().Get<XFrameWork::XUIClickListener::VoidDelegate>("handler");
  for (int i = 0; i < kEach; ++i) {
    // A grid of 25 columns and 20 rows, 40 units apart: i = 26 lands at (-460, -360). A button and
    // a listener share each place.
    const Vector2 at(i % 25 * 40 - 500, i / 25 * 40 - 400);
    const auto button = AddChild<XFrameWork::XUIButton>(*canvas, "Button", {36, 36}, at);
    button->GetSceneObject()->AddComponent<UIImage>();
    button->OnClickHandler = handler;
    button->SetIsPress(true);
    const auto listener = AddChild<XFrameWork::XUIClickListener>(*canvas, "Listener", {36, 36}, at);
    listener->GetSceneObject()->AddComponent<UIImage>();
    listener->longPressThreshold = 0.5f;
    listener->onClick = listen;
  }
  Frames frames;
  for (int i = 0; i < 200; ++i) frames.Run();
  const Bench::AllocationCounter allocations(state);
  for (auto _ : state) frames.Run();
}
BENCHMARK(IdleButtons);

}  // namespace
