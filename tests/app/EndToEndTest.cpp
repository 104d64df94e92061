// The packed sample, played from its first start on a phone to its quit: it extracts its package, logs in,
// updates itself over HTTP in ranges through a transfer that breaks off, boots into the new scripts, and is
// played by touch.
#include "app/Programs.h"
#include "engine/base/Files.h"
#include "engine/gfx/Image.h"
#include "support/WebServer.h"

namespace {

using namespace Engine;
using namespace testing;

// The size in bytes of the ranges that the update asks for. It goes into both versions' settings,
// and the expected ranges below are worked out from it: 0-255, then 256-511.
constexpr int kBlock = 256;

// Both versions end their main.lua with this; the cases go on across the reboots.
constexpr std::string_view kPlay = R"(
local Login, Update = require "Features.Login", require "Features.Update"
local World, Realm = require "Features.World", require "Features.Realm"
local Screen = require "Features.Screen"
local function at(transform) return Screen:ToPixels(transform.position) end

Test.Case("first start", function()
  Test.WaitUntil(function() return Update.extracted end)
  Test.WaitUntil(function() return Login.profile end)
  -- The update reboots the game.
  Test.WaitUntil(function() return false end)
end)

Test.Case("after the update", function()
  assert(FRONTIER_UPDATED, "the reboot ran the old scripts")
  Test.WaitUntil(function() return Update.state == "current" end)
  Test.WaitUntil(function() return Login.profile end)
  Test.WaitUntil(function() return World.isLoaded end)
  Test.WaitFrames(10)

  local view = World.view
  local z, zoom = view.z, view.zoom
  Test.Drag({x = 60, y = 400, z = 0}, {x = 60, y = 160, z = 0}, 10)
  assert(math.abs(view.z - z) > 10, "the drag did not move the map")
  for finger = 0, 1 do Test.TouchDown(finger, {x = 120, y = 200 + finger * 40}) end
  for step = 1, 6 do
    Test.WaitFrames(1)
    for finger = 0, 1 do Test.TouchMove(finger, {x = 120, y = 220 + (finger - 0.5) * (40 + step * 20)}) end
  end
  for finger = 0, 1 do Test.TouchUp(finger) end
  Test.WaitFrames(3)
  assert(view.zoom < zoom, "the pinch did not zoom in")

  Test.Tap(at(Realm.switch.transform))
  Test.WaitFrames(15)
  local ranking = Realm.window:Find("Ranking")
  Test.Drag(at(ranking), at(ranking) + {x = 0, y = 200, z = 0}, 10)
  assert(ranking:GetComponent(XFrameWork.XUIScrollRect).dataPosHead > 0, "the list did not scroll")

  local footer = Realm.window:Find("Footer")
  Test.Tap(at(footer))
  Test.WaitFrames(2)
  Test.KeyboardType("Hold the ford", true)
  Test.WaitFrames(2)
  Test.Equal(footer:GetComponent(XFrameWork.XUIInputField).placeholder.text, "You: Hold the ford")
  Test.WaitFrames(5)
end)
)";

// What each request asked for, as "path from-to".
std::vector<std::string> Asked(const Testing::WebServer& server) {
  std::vector<std::string> asked;
  for (const httplib::Request& request : server.Requests()) {
    // Empty when the request has no such header. "bytes=256-511" for /a is listed as "/a 256-511",
    // and a request for the whole file as just "/a".
    const std::string range = request.get_header_value("Range");
    asked.push_back(range.empty() ? request.path
                                  : Concat(request.path, ' ', range.substr(range.find('=') + 1)));
  }
  return asked;
}

// The names of the data files that the two lists hold differently.
std::vector<std::pair<std::string, int64_t>> ChangedFiles(const std::string& before,
                                                          const std::string& after) {
  // Searches the text instead of parsing it, so it relies on the list being written without spaces
  // and on "data" and "size" following "name" in each record.
  const auto records = [](const std::string& text) {
    std::map<std::string, std::pair<std::string, int64_t>> files;
    for (size_t at = text.find("{\"name\":\""); at != text.npos; at = text.find("{\"name\":\"", at + 1)) {
      // The numbers added are the lengths of the searched keys: 9 for {"name":", 8 for "data":"
      // and 7 for "size":.
      const size_t name = at + 9, data = text.find("\"data\":\"", at) + 8,
                   size = text.find("\"size\":", at) + 7;
      // Keeps the first 32 characters of the data value for comparing. The number needs no end, as
      // stoll stops at the first character that is no digit.
      files[text.substr(name, text.find('"', name) - name)] = {text.substr(data, 32),
                                                               std::stoll(text.substr(size))};
    }
    return files;
  };
  const auto ours = records(before);
  std::vector<std::pair<std::string, int64_t>> changed;
  // Goes through the new list only: a file that was added counts as changed, one that was dropped
  // does not. The size is the new one.
  for (const auto& [name, record] : records(after))
    if (!ours.contains(name) || ours.at(name).first != record.first)
      changed.emplace_back(name, record.second);
  return changed;
}

using EndToEnd = Testing::Programs;

// The order of the steps matters. The server starts first, because its address goes into the
// settings that are packed; both versions are packed before their lists can be compared; and only
// the comparison tells which file is to break off.
TEST_F(EndToEnd, TheSampleExtractsLogsInUpdatesInRangesThroughABreakRebootsAndIsPlayed) {
  const std::string served = scratch.Path("served/Streamingassets/data/");
  // Filled in further down, after the server has started but before the program runs and sends its
  // first request. The handler sees them by reference.
  std::string cutPath, cutRange;
  // Atomic, as the server handles requests on threads of its own.
  std::atomic<bool> cut = false;
  const Testing::WebServer server([&](const httplib::Request& request, httplib::Response& response) {
    const std::string file = served + request.path.substr(1);
    // A path with ".." could lead out of the served folder, so it gets the same answer as a file
    // that is not there.
    if (request.path.find("..") != std::string::npos || !IsFile(file)) {
      response.status = 404;
      return;
    }
    std::string bytes(AsText(ReadFile(file)));
    // The exchange stands last, so only a request for the chosen block uses up the single break;
    // when the block is asked for again, it is served whole.
    if (request.path == cutPath && request.get_header_value("Range").ends_with(cutRange) &&
        !cut.exchange(true)) {
      // The server's ranges give the provider the block's offset and length: it sends half, and hangs up.
      response.set_content_provider(bytes.size(), "application/octet-stream",
                                    [bytes](size_t offset, size_t length, httplib::DataSink& sink) {
                                      // The offset counts from the start of the file. For 256-511
                                      // this sends bytes 256 to 383, and returning false ends the
                                      // transfer.
                                      sink.write(bytes.data() + offset, length / 2);
                                      return false;
                                    });
      return;
    }
    // Gets the whole file even for a range; the library cuts out the part that was asked for.
    response.set_content(std::move(bytes), "application/octet-stream");
  });

  // Both versions know the server.
  const std::string settings = Concat(R"({"url": ")", server.Url("/"), R"(", "block": )", kBlock, "}");
  MakeSample(std::string(kPlay));
  scratch.Write("game/assets/Config/Update.json", settings);
  // The global is set only in the served scripts, which is how the second case knows that the
  // reboot ran them.
  MakeSample(Concat(kPlay, "\nFRONTIER_UPDATED = true\n"), "update");
  scratch.Write("update/assets/Config/Update.json", settings);
  scratch.Write("update/game.json", R"({"appVer": "1.0.0", "resVer": "1.0.1"})");
  ASSERT_EQ(Run("tolvo-pack", "update served"), 0) << output;
  ASSERT_EQ(Run("tolvo-pack", "game packed"), 0) << output;
  const auto changed = ChangedFiles(scratch.Read("packed/Streamingassets/data/data.json"),
                                    scratch.Read("served/Streamingassets/data/data.json"));
  // With no changed file there would be nothing to download, and the search for the largest needs
  // at least one.
  ASSERT_FALSE(changed.empty());
  // The largest changed file breaks off once, in the middle of its second block.
  const auto largest = std::ranges::max(changed, {}, &std::pair<std::string, int64_t>::second);
  // More than 512 bytes, so the second block is a full one and its range reads exactly 256-511.
  ASSERT_GT(largest.second, 2 * kBlock) << largest.first;
  cutPath = "/" + largest.first;
  cutRange = Concat(kBlock, '-', 2 * kBlock - 1);

  EXPECT_EQ(Run("tolvo-scripttest", "game -platform android -capture last.png"), 0) << output;
  EXPECT_THAT(output, HasSubstr("The package's files are in place"));
  EXPECT_THAT(output, HasSubstr("The update is in place"));
  EXPECT_THAT(output, Not(ContainsRegex(R"(\[(Error|Exception|Assert)\])")));

  const std::vector<std::string> asked = Asked(server);
  // Matches the bare path, so only requests without a range count.
  EXPECT_EQ(std::ranges::count(asked, "/data.json"), 2) << "once before the update and once after it";
  EXPECT_EQ(std::ranges::count(asked, Concat(cutPath, ' ', cutRange)), 2)
      << "the block that broke off, again";
  // Shows that the break cost only its own block: the one already received was not asked for
  // again.
  EXPECT_EQ(std::ranges::count(asked, Concat(cutPath, " 0-", kBlock - 1)), 1) << "a whole block, once";
  for (const auto& [name, size] : changed)
    EXPECT_TRUE(std::ranges::any_of(asked, [&](const std::string& a) {
      // The space after the name demands a range, and keeps a longer name with the same beginning
      // from matching.
      return a.starts_with("/" + name + ' ');
    })) << name;

  const Image last = Image::Decode(AsBytes(scratch.Read("last.png")));
  ASSERT_GT(last.Width(), 0);
  std::set<uint32_t> colours;
  // Every third pixel in both directions, about a ninth of the picture, is enough to tell a drawn
  // scene from a plain one.
  for (int y = 0; y < last.Height(); y += 3)
    for (int x = 0; x < last.Width(); x += 3) {
      const Color32 c = last.Get(x, y);
      // Packs the three channels into one number, so the set counts distinct colours.
      colours.insert(c.r << 16 | c.g << 8 | c.b);
    }
  EXPECT_GT(colours.size(), 200u) << "the last frame shows little";
}

}  // namespace
