/*
 * Measures named sections of code and sorts their times into engine frames. Begin pushes a start
 * time on the tag's own stack; End pops it and adds the finished call to the tag's record in the
 * current frame. Both first make sure that a frame is open for the engine's present frame number,
 * and that step also closes the previous frame, trims old ones and may export a report. All of
 * this works on one shared state without a lock, so calls must not overlap between threads.
 * Queries read the kept frames, and the last part publishes the classes to scripts.
 */
#include "diagnostics/monitor/PerformanceMonitor.h"

#include <algorithm>

#include <fmt/format.h>

#include "diagnostics/monitor/MonitorClock.h"
#include "diagnostics/monitor/ObjectPool.h"
#include "diagnostics/monitor/PerformanceExporter.h"
#include "diagnostics/monitor/TagHashManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XApp {

using Engine::Log::Warning;

namespace {

// The whole state of the monitor. The storage is reserved up front, so that ordinary use seldom
// has to grow it.
struct MonitorState {
  MonitorState() {
    stackOfTag.reserve(128);
    stackOrder.reserve(128);
    // The spare 64 places cover the frames gathered between two trims: with an interval of 60 the
    // list reaches at most 60 above the limit before it is cut back.
    frames.reserve(MAX_FRAME_HISTORY + 64);
    activeTags->reserve(64);
    recentFrames->reserve(MAX_FRAME_HISTORY);
  }

  static constexpr int32_t MAX_FRAME_HISTORY = PerformanceMonitor::MAX_FRAME_HISTORY;

  // The call stack of each tag id, or null; and the ids that have one, in the order they got it.
  std::vector<std::unique_ptr<CallStack>> stackOfTag;
  std::vector<int32_t> stackOrder;
  // The kept frames, oldest first. Frame numbers only grow while the engine runs, so one list serves both
  // as the queue of frames and as their table.
  PerformanceMonitor::FrameList frames;
  // This list and the next are handed out by shared pointer and refilled at each request, so a
  // caller that needs a lasting result must copy it.
  std::shared_ptr<std::vector<std::string>> activeTags = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<PerformanceMonitor::FrameList> recentFrames =
      std::make_shared<PerformanceMonitor::FrameList>();
  // Also the last entry of the kept frames; null before the first frame and after Clear.
  std::shared_ptr<FrameStats> currentFrame;
  // A number that no frame has, so that frame 0 too counts as new.
  int32_t lastFrameCount = -1;
  bool isEnabled = true;
  std::shared_ptr<ExportConfig> exportConfig = std::make_shared<ExportConfig>();
  OutputFrequency outputFrequency = OutputFrequency::Manual;
  // Counts the monitored frames since the last Clear, not the engine's frames; the automatic
  // output goes by it.
  int32_t frameCounter = 0;
  int64_t totalBeginCalls = 0;
  int64_t totalEndCalls = 0;
  // Starting from -1, the first trim is tried at frame 59, since 59 - (-1) reaches the interval of
  // 60.
  int32_t lastCleanupFrame = -1;
  int32_t cleanupInterval = 60;
};

MonitorState gState;

// Only looks: an id without a stack gives null, and nothing is created for it.
CallStack* FindStack(int32_t id) {
  return static_cast<size_t>(id) < gState.stackOfTag.size() ? gState.stackOfTag[id].get() : nullptr;
}

// Creates the stack on first use. An id enters the order list exactly when its slot is filled, so
// each id stands there once and always has a stack behind it. The stack lives on the heap, so a
// reference to it survives growth of the table.
CallStack& StackOf(int32_t id) {
  if (static_cast<size_t>(id) >= gState.stackOfTag.size()) gState.stackOfTag.resize(id + 1);
  std::unique_ptr<CallStack>& stack = gState.stackOfTag[id];
  if (!stack) {
    stack = std::make_unique<CallStack>(PerformanceMonitor::INITIAL_STACK_CAPACITY);
    gState.stackOrder.push_back(id);
  }
  return *stack;
}

bool IsWatched(std::string_view tag) { return gState.isEnabled && !tag.empty(); }

// Kept frames go by the engine's frame counter, which starts again with the engine; tests start it many times
// in one process.
void ResetForNextStart() {
  // Clear leaves the switch, the configuration and the output frequency alone, so they are put
  // back to their defaults here.
  PerformanceMonitor::Clear();
  gState.isEnabled = true;
  gState.exportConfig = std::make_shared<ExportConfig>();
  gState.outputFrequency = OutputFrequency::Manual;
}
const Engine::FrameHook gRelease(Engine::Phase::Release, ResetForNextStart);

}  // namespace

// The item is copied before it is removed, because Peek returns a reference into the vector. On an
// empty stack Peek throws before anything changes.
CallStackItem CallStack::Pop() {
  const CallStackItem item = Peek();
  _items.pop_back();
  return item;
}

const CallStackItem& CallStack::Peek() const {
  if (_items.empty()) throw Engine::InvalidOperationError("Stack is empty");
  return _items.back();
}

void PerformanceMonitor::Begin(std::string_view tag) {
  if (!IsWatched(tag)) return;
  ++gState.totalBeginCalls;
  // Before the time stamp, so that an automatic report is not counted in the section.
  UpdateCurrentFrame();
  const int64_t start = MonitorClock::Now();
  // Looked up only after the frame bookkeeping, whose report can reach scripts that clear the
  // monitor and with it the stacks.
  const int32_t id = TagHashManager::GetTagId(tag);
  CallStack& stack = StackOf(id);
  // The limit holds for each tag by itself. A refused call has already been counted in the total
  // of Begin calls.
  if (stack.Count() >= MAX_CALL_STACK_DEPTH) {
    Warning(fmt::format("PerformanceMonitor: 调用栈深度超过限制 {} - {}", MAX_CALL_STACK_DEPTH, tag));
    return;
  }
  // The level is the number of sections of this tag that were open before: 0 for the outermost, 1
  // for one inside it. Other tags do not affect it, since each has its own stack.
  stack.Push({id, start, static_cast<uint8_t>(stack.Count()), 0});
}

void PerformanceMonitor::End(std::string_view tag) {
  if (!IsWatched(tag)) return;
  ++gState.totalEndCalls;
  // After the time stamp, for the same reason as in Begin.
  const int64_t end = MonitorClock::Now();
  UpdateCurrentFrame();
  const int32_t id = TagHashManager::GetTagId(tag);
  CallStack* stack = FindStack(id);
  // An End without a Begin changes no record, but it has been counted in the total of End calls.
  if (!stack || stack->IsEmpty()) {
    Warning(Engine::Concat("PerformanceMonitor: 找不到匹配的Begin调用 - ", tag));
    return;
  }
  // For a call from 100 to 160 whose nested calls took 20, the total is 60 and the exclusive time
  // 40. Only nested calls of the same tag are subtracted, because the stack holds no others.
  const CallStackItem item = stack->Pop();
  const CallRecord record{item.startTimestamp, end, item.nestLevel,
                          end - item.startTimestamp - item.childrenTime};
  // Null only when a script cleared the monitor from inside this call's frame bookkeeping.
  if (gState.currentFrame) gState.currentFrame->GetOrCreateTagData(id, tag).AddRecord(record);
  // The call itself is already popped, so the top is now the enclosing call of the same tag, which
  // is charged with the full time and not just the exclusive part.
  stack->AddChildrenTimeToTop(end - item.startTimestamp);
}

bool PerformanceMonitor::IsTagBeingMonitored(std::string_view tag) { return GetTagNestLevel(tag) > 0; }

// Gives 0 for an empty tag and also while the monitor is off, even if sections of the tag are
// still open.
int32_t PerformanceMonitor::GetTagNestLevel(std::string_view tag) {
  if (!IsWatched(tag)) return 0;
  const CallStack* stack = FindStack(TagHashManager::GetTagId(tag));
  return stack ? stack->Count() : 0;
}

// Adds up the open sections of all tags; stacks that are empty but still held add 0.
int32_t PerformanceMonitor::GetOpenSectionCount() {
  int32_t count = 0;
  for (const int32_t id : gState.stackOrder) count += gState.stackOfTag[id]->Count();
  return count;
}

const std::shared_ptr<std::vector<std::string>>& PerformanceMonitor::GetActiveMonitoringTags() {
  std::vector<std::string>& tags = *gState.activeTags;
  tags.clear();
  // Tags come in the order in which their stacks were created, not in the order of their latest
  // Begin.
  for (const int32_t id : gState.stackOrder) {
    if (!gState.stackOfTag[id]->IsEmpty()) tags.push_back(TagHashManager::GetTagName(id));
  }
  return gState.activeTags;
}

namespace {

// Of 40 kept frames a request for 30 skips the first 10; a negative count gives none and a large
// one gives all. The span points into the kept list, so it must not be used after that list
// changes.
std::span<const std::shared_ptr<FrameStats>> NewestFrames(int32_t frameCount) {
  const auto kept = static_cast<int64_t>(gState.frames.size());
  const int64_t taken = std::clamp<int64_t>(frameCount, 0, kept);
  return std::span(gState.frames).subspan(kept - taken);
}

}  // namespace

// Oldest first, and the last one may be the frame still open. The next call replaces the contents
// of the returned list.
const std::shared_ptr<PerformanceMonitor::FrameList>& PerformanceMonitor::GetRecentFramesStats(
    int32_t frameCount) {
  const auto newest = NewestFrames(frameCount);
  gState.recentFrames->assign(newest.begin(), newest.end());
  return gState.recentFrames;
}

PerformanceMonitor::TagStats PerformanceMonitor::GenerateTagStats(int32_t frameCount) {
  TagStats stats;
  for (const auto& frame : NewestFrames(frameCount)) {
    for (const auto& record : frame->TagData()) {
      // A new entry starts with a null pointer and gets its summary at once, so no null stays in
      // the result. Frames in which a tag has no record add nothing to it.
      auto [entry, isNew] = stats.try_emplace(record->tagName);
      if (isNew) entry->second = std::make_shared<TagPerformanceSummary>(record->tagId, record->tagName);
      entry->second->AddFrameData(*record);
    }
  }
  return stats;
}

std::string PerformanceMonitor::GetSummary(int32_t frameCount) {
  return PerformanceExporter::GenerateSummary(frameCount);
}

// Unlike the automatic output, this lets an error while the report is made reach the caller.
void PerformanceMonitor::ExportNow() { PerformanceExporter::Export(gState.exportConfig); }

// Null stands for the defaults, so the stored configuration is never null.
void PerformanceMonitor::SetExportConfig(std::shared_ptr<ExportConfig> config) {
  gState.exportConfig = config ? std::move(config) : std::make_shared<ExportConfig>();
}

const std::shared_ptr<ExportConfig>& PerformanceMonitor::GetExportConfig() { return gState.exportConfig; }

// Drops frames, stacks and counters, but keeps the switch, the configuration and the output
// frequency. Sections open at this moment are forgotten, so a later End for them finds no match.
void PerformanceMonitor::Clear() {
  // Taken out first: returning frames cannot call back, but the state is whole again before anything else.
  std::vector<std::unique_ptr<CallStack>> stacks = std::move(gState.stackOfTag);
  FrameList frames = std::move(gState.frames);
  gState.stackOfTag.clear();
  gState.stackOrder.clear();
  gState.frames.clear();
  // The move took the storage along, so the room for a full history is reserved again.
  gState.frames.reserve(MAX_FRAME_HISTORY + 64);
  for (auto& frame : frames) ObjectPool::ReturnFrameStats(std::move(frame));
  // The two lists are emptied in place, so whoever holds them sees them empty too.
  gState.activeTags->clear();
  gState.recentFrames->clear();
  gState.currentFrame = nullptr;
  // Makes the next Begin or End open a fresh frame, even within the same engine frame.
  gState.lastFrameCount = -1;
  gState.lastCleanupFrame = -1;
  gState.frameCounter = 0;
  gState.totalBeginCalls = 0;
  gState.totalEndCalls = 0;
}

// Frees the stacks that have no open section. The slot is set to null together with the removal
// from the order list, which keeps the two in step; the tag's next Begin makes a new stack and
// puts the id at the end of the order.
void PerformanceMonitor::ForceCleanupEmptyStacks() {
  std::erase_if(gState.stackOrder, [](int32_t id) {
    std::unique_ptr<CallStack>& stack = gState.stackOfTag[id];
    if (!stack->IsEmpty()) return false;
    stack = nullptr;
    return true;
  });
}

// Times Begin and End on a tag of its own. It clears the monitor before and after measuring, so
// all frames gathered earlier and all open sections are lost.
PerformanceBenchmark PerformanceMonitor::GetPerformanceBenchmark(int32_t iterations) {
  // A larger count would hold the game for minutes.
  constexpr int32_t kMostIterations = 1'000'000;
  if (iterations > kMostIterations)
    throw Engine::ArgumentError("iterations",
                                fmt::format("the benchmark takes at most {} iterations", kMostIterations));
  constexpr std::string_view kTag = "BenchmarkTest";
  // Runs 100 pairs first, so that the tag's id and the pooled objects exist before the timing
  // starts.
  for (int i = 0; i < 100; ++i) {
    Begin(kTag);
    End(kTag);
  }
  Clear();
  // In batches that stay within the depth of one tag's stack, so that no call meets a limit and logs.
  int64_t beginTicks = 0, endTicks = 0;
  for (int32_t done = 0; done < iterations;) {
    // Each batch is closed completely before the next one opens, so the stack starts empty every
    // time. If the depth limit were 64, 100 iterations would run as 64 and 36.
    const int32_t batch = std::min(MAX_CALL_STACK_DEPTH, iterations - done);
    const int64_t t0 = MonitorClock::Now();
    for (int32_t i = 0; i < batch; ++i) Begin(kTag);
    const int64_t t1 = MonitorClock::Now();
    const int64_t t2 = MonitorClock::Now();
    for (int32_t i = 0; i < batch; ++i) End(kTag);
    const int64_t t3 = MonitorClock::Now();
    beginTicks += t1 - t0;
    endTicks += t3 - t2;
    done += batch;
  }
  Clear();
  // Returns zeros and avoids a division by zero below; the clearing has been done all the same.
  if (iterations <= 0) return {};
  // Ticks become nanoseconds per call: 2,000,000 ticks over 10,000 iterations give 200. The
  // product is taken in 64 bits, since a million iterations make 10^15.
  const auto scale = static_cast<double>(static_cast<int64_t>(iterations) * MonitorClock::kTicksPerSecond);
  return {static_cast<double>(beginTicks) * 1e9 / scale, static_cast<double>(endTicks) * 1e9 / scale};
}

PerformanceMemoryInfo PerformanceMonitor::GetMemoryInfo() {
  const auto kept = static_cast<int32_t>(gState.frames.size());
  // The count of stacks includes empty ones still held. The number of frames is given twice
  // because one list serves as both queue and table.
  return {static_cast<int32_t>(gState.stackOrder.size()),
          kept,
          kept,
          static_cast<int32_t>(gState.activeTags->capacity()),
          static_cast<int32_t>(gState.recentFrames->capacity()),
          gState.totalBeginCalls,
          gState.totalEndCalls};
}

MonitorStats PerformanceMonitor::GetMonitorStats() {
  return {gState.totalBeginCalls, gState.totalEndCalls, static_cast<int32_t>(gState.stackOrder.size()),
          static_cast<int32_t>(gState.frames.size())};
}

bool PerformanceMonitor::IsEnabled() { return gState.isEnabled; }
// Changes only the switch: frames already gathered and sections still open stay as they are.
void PerformanceMonitor::SetIsEnabled(bool enabled) { gState.isEnabled = enabled; }
OutputFrequency PerformanceMonitor::GetOutputFrequency() { return gState.outputFrequency; }
void PerformanceMonitor::SetOutputFrequency(OutputFrequency frequency) { gState.outputFrequency = frequency; }

// Opens new statistics at the first Begin or End of each engine frame and returns at once for the
// rest of it. An engine frame without such a call gets no entry, and the previous entry is closed
// only when the next one opens.
void PerformanceMonitor::UpdateCurrentFrame() {
  const int32_t frame = Engine::Time::FrameCount();
  if (frame == gState.lastFrameCount) return;
  if (gState.currentFrame) gState.currentFrame->frameEndTimestamp = MonitorClock::Now();
  gState.currentFrame = ObjectPool::GetFrameStats(frame);
  gState.frames.push_back(gState.currentFrame);
  // Trimming comes after the new frame was added, so the list ends within the limit. Doing it at
  // intervals saves shifting the list in every frame.
  if (frame - gState.lastCleanupFrame >= gState.cleanupInterval) {
    CleanupOldFrames();
    gState.lastCleanupFrame = frame;
  }
  // Must be set before the automatic output: a report can reach scripts that call Begin or End,
  // and these then return at the check above instead of opening the frame again and reporting
  // without end.
  gState.lastFrameCount = frame;
  ++gState.frameCounter;
  HandleAutoOutput();
}

void PerformanceMonitor::CleanupOldFrames() {
  FrameList& frames = gState.frames;
  // At or below the limit nothing is dropped, which also keeps the iterator below inside the list.
  if (frames.size() <= static_cast<size_t>(MAX_FRAME_HISTORY)) return;
  const auto dropped = frames.end() - MAX_FRAME_HISTORY;
  for (auto frame = frames.begin(); frame != dropped; ++frame)
    ObjectPool::ReturnFrameStats(std::move(*frame));
  // The pointers before this place were moved out and are null, so they have to leave the list
  // here.
  frames.erase(frames.begin(), dropped);
}

// The counter has already been raised for the new frame, so it is at least 1, and a report for
// every 10 frames comes at 10, 20 and so on. RealTime and PerFrame act alike, and Manual never
// reports.
void PerformanceMonitor::HandleAutoOutput() {
  const int32_t counter = gState.frameCounter;
  bool isDue = false;
  switch (gState.outputFrequency) {
    case OutputFrequency::RealTime:
    case OutputFrequency::PerFrame: isDue = true; break;
    case OutputFrequency::Per10Frames: isDue = counter % 10 == 0; break;
    case OutputFrequency::Per60Frames: isDue = counter % 60 == 0; break;
    case OutputFrequency::Per300Frames: isDue = counter % 300 == 0; break;
    default: break;
  }
  if (!isDue) return;
  // This runs inside the Begin or End of the code being measured, so a failed report is logged
  // instead of being thrown into that code.
  try {
    PerformanceExporter::Export(gState.exportConfig);
  } catch (const std::exception& error) {
    Engine::Log::Error(Engine::Concat("[PerformanceMonitor] 自动输出失败: ", error.what()));
  }
}

std::string PerformanceMemoryInfo::ToString() const {
  return fmt::format("CallStacks: {}, FrameData: {}, QueuedFrames: {}, Begin: {}, End: {}", activeCallStacks,
                     frameDataCount, queuedFrameCount, totalBeginCalls, totalEndCalls);
}

PerformanceScope::PerformanceScope(std::string tag) : _tag(std::move(tag)) {
  // Uses the member, because the parameter has already been moved from.
  PerformanceMonitor::Begin(_tag);
}

// Takes over the duty to close the section: the source is marked as closed, so only one of the two
// calls End.
PerformanceScope::PerformanceScope(PerformanceScope&& other) noexcept
    : _tag(std::move(other._tag)),
      mOpen(std::exchange(other.mOpen, false)),
      mClosesAtEnd(other.mClosesAtEnd) {}

// Depends on the flag; a scope without it stays open until Dispose is called.
PerformanceScope::~PerformanceScope() {
  if (mClosesAtEnd) Dispose();
}

void PerformanceScope::Dispose() {
  // The mark is cleared before End is called, so a second Dispose, or the destructor after it,
  // does nothing.
  if (std::exchange(mOpen, false)) PerformanceMonitor::End(_tag);
}

std::shared_ptr<PerformanceScope> PerformanceScope::ForScripts(std::string tag) {
  // Begin has to come before the next line, which moves the tag into the scope.
  PerformanceMonitor::Begin(tag);
  return std::shared_ptr<PerformanceScope>(new PerformanceScope(std::move(tag), Detached{}));
}

using namespace Engine;

ENGINE_ENUM(OutputFrequency, "XApp.OutputFrequency", Manual, RealTime, PerFrame, Per10Frames, Per60Frames,
            Per300Frames);

void PerformanceMemoryInfo::Describe(Class<PerformanceMemoryInfo>& c) {
  c.Publish("XApp.PerformanceMemoryInfo");
  c.Field<&PerformanceMemoryInfo::activeCallStacks>("activeCallStacks", ReadOnly);
  c.Field<&PerformanceMemoryInfo::frameDataCount>("frameDataCount", ReadOnly);
  c.Field<&PerformanceMemoryInfo::queuedFrameCount>("queuedFrameCount", ReadOnly);
  c.Field<&PerformanceMemoryInfo::cachedActiveTagsCapacity>("cachedActiveTagsCapacity", ReadOnly);
  c.Field<&PerformanceMemoryInfo::cachedFrameStatsCapacity>("cachedFrameStatsCapacity", ReadOnly);
  c.Field<&PerformanceMemoryInfo::totalBeginCalls>("totalBeginCalls", ReadOnly);
  c.Field<&PerformanceMemoryInfo::totalEndCalls>("totalEndCalls", ReadOnly);
  // The same text serves a script's string conversion and an explicit call.
  c.Method<&PerformanceMemoryInfo::ToString>("__tostring");
  c.Method<&PerformanceMemoryInfo::ToString>("ToString");
}
ENGINE_CLASS(PerformanceMemoryInfo);

void MonitorStats::Describe(Class<MonitorStats>& c) {
  c.Publish("XApp.PerformanceMonitor.MonitorStats");
  c.Field<&MonitorStats::beginCalls>("beginCalls", ReadOnly);
  c.Field<&MonitorStats::endCalls>("endCalls", ReadOnly);
  c.Field<&MonitorStats::activeStacks>("activeStacks", ReadOnly);
  c.Field<&MonitorStats::frameDataCount>("frameDataCount", ReadOnly);
}
ENGINE_CLASS(MonitorStats);

void PerformanceBenchmark::Describe(Class<PerformanceBenchmark>& c) {
  c.Publish("XApp.PerformanceMonitor.PerformanceBenchmark");
  c.Field<&PerformanceBenchmark::avgBeginTimeNs>("avgBeginTimeNs", ReadOnly);
  c.Field<&PerformanceBenchmark::avgEndTimeNs>("avgEndTimeNs", ReadOnly);
}
ENGINE_CLASS(PerformanceBenchmark);

// Scripts can read the tag and close the section, but cannot construct a scope here; they get one
// from the monitor's Scope method.
void PerformanceScope::Describe(Class<PerformanceScope>& c) {
  c.Publish("XApp.PerformanceScope");
  c.Property<&PerformanceScope::Tag>("tag");
  c.Method<&PerformanceScope::Dispose>("Dispose");
}
ENGINE_CLASS(PerformanceScope);

void EmptyScope::Describe(Class<EmptyScope>& c) {
  c.Publish("XApp.EmptyScope");
  // The instance lives for the whole process, so scripts get it without a share of its ownership.
  c.Property<[] { return std::shared_ptr<EmptyScope>(std::shared_ptr<void>(), &Instance()); }>("Instance");
  c.Method<&EmptyScope::Dispose>("Dispose");
}
ENGINE_CLASS(EmptyScope);

// A count argument is optional; with none, each takes its default.
void PerformanceMonitor::Describe(Class<PerformanceMonitor>& c) {
  c.Publish("XApp.PerformanceMonitor");
  // A missing tag becomes the empty one, which Begin and End ignore, so a script without a tag
  // gets no error.
  c.Method<[](std::optional<std::string_view> tag) { Begin(tag.value_or("")); }>("Begin");
  c.Method<[](std::optional<std::string_view> tag) { End(tag.value_or("")); }>("End");
  // Without a tag the script still receives a scope, on which Dispose can be called without effect
  // on any record.
  c.Method<[](std::optional<std::string> tag) { return PerformanceScope::ForScripts(tag.value_or("")); }>(
      "Scope");
  c.Method<[](std::optional<std::string_view> tag) { return IsTagBeingMonitored(tag.value_or("")); }>(
      "IsTagBeingMonitored");
  c.Method<[](std::optional<std::string_view> tag) { return GetTagNestLevel(tag.value_or("")); }>(
      "GetTagNestLevel");
  c.Method<&GetActiveMonitoringTags>("GetActiveMonitoringTags");
  c.Method<&GetRecentFramesStats>("GetRecentFramesStats", Defaults(30));
  c.Method<&GenerateTagStats>("GenerateTagStats", Defaults(30));
  c.Method<&GetSummary>("GetSummary", Defaults(30));
  c.Method<&ExportNow>("ExportNow");
  c.Method<&SetExportConfig>("SetExportConfig");
  c.Method<&Clear>("Clear");
  c.Method<&ForceCleanupEmptyStacks>("ForceCleanupEmptyStacks");
  c.Method<&GetPerformanceBenchmark>("GetPerformanceBenchmark", Defaults(10000));
  c.Method<&GetMemoryInfo>("GetMemoryInfo");
  c.Method<&GetMonitorStats>("GetMonitorStats");
  c.Property<&IsEnabled, &SetIsEnabled>("IsEnabled");
  // Without a setter, since replacing goes through SetExportConfig. The object is the one in use,
  // so a script can also change its fields directly.
  c.Property<&GetExportConfig>("ExportConfig");
  c.Property<&GetOutputFrequency, &SetOutputFrequency>("OutputFrequency");
}
ENGINE_CLASS(PerformanceMonitor);

}  // namespace XApp
