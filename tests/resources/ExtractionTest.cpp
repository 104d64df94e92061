/*
 * Unpacks packaged game files and zip archives on other threads and checks what arrives on disk,
 * what the script callbacks hear and which errors are logged. A test packs and boots a small game
 * for a platform, starts an extraction from a script and runs frames until the end callback sets a
 * flag. What was heard is then compared as one text, so the order and number of the reports count
 * as well. Damaged, missing and oversized input must end in a report and leave no partial file.
 */
#include <sys/resource.h>

#include "ResourceTest.h"
#include "engine/assets/AssetSources.h"
#include "engine/base/Strings.h"
#include "engine/base/ZipArchive.h"
#include "engine/host/Platform.h"
#include "pack/ZipWriter.h"
#include "resources/files/XDataJson.h"

namespace {

using namespace Engine;
using namespace XFrameWork;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

const std::string kFinished = "finish: end read apk zip!";

class ExtractionThreads : public Testing::ResourceTest {
 protected:
  // The three script folders become three bundles, which the counts below rely on. The platform
  // decides the form of the package and is set before packing. A failed assertion here leaves this
  // function, not the test that called it.
  void StartOn(Platform platform) {
    SetPlatform(platform);
    scratch.Write("game/game.json", R"({"extracts":["notes"]})");
    for (const char* folder : {"A", "B", "C"}) AddScript(Concat(folder, "/x.lua"), "return 1");
    PackGame(platform == Platform::Android ? Pack::Form::AndroidPackage : Pack::Form::Package);
    ASSERT_TRUE(Boot());
  }
  std::string RunToEnd(const std::string& call) {
    // The flag and onEnd are set before the call, since a run may end at once. A run that does not
    // call onEnd would keep this waiting.
    Eval("ended = false function onEnd(...) heard(...) ended = true end " + call);
    RunUntil([&] { return Eval("return ended") == "true"; });
    return Heard();
  }
  std::string Extract(bool all) {
    return RunToEnd(Concat("Manager.Instance:ExtractResource(heard, onEnd, ", all ? "true" : "false", ")"));
  }
  // The files in the update folder, but for the manifest.
  size_t ExtractedCount() { return ListFilesBelow(XAppVariant::AppUpdateDataPath()).size() - 1; }

  // Each entry holds its own name.
  void WriteZip(const std::string& file, const std::vector<std::string>& names) {
    // The map sorts the entries by name. The source files are numbered, because names such as
    // "../Escape" would not stay in their folder; the right side of the assignment is evaluated
    // first, so the numbers start at 0.
    std::map<std::string, std::string> entries;
    for (const std::string& name : names)
      entries[name] = scratch.Write(Concat("entries/", entries.size()), "<" + name + ">");
    Pack::WriteZip(scratch.Path(file), entries);
    Lua().Globals().Set("root", scratch.Path());
  }
};

class ExtractionThreadsOn : public ExtractionThreads, public testing::WithParamInterface<Platform> {};
INSTANTIATE_TEST_SUITE_P(Platforms, ExtractionThreadsOn,
                         testing::Values(Platform::Desktop, Platform::Android));

TEST_P(ExtractionThreadsOn, ScriptsAreExtractedOnceAndACutFileAgain) {
  StartOn(GetParam());
  EXPECT_THAT(Extract(true), EndsWith(kFinished));
  EXPECT_EQ(ExtractedCount(), 3u);
  EXPECT_FALSE(Manager().IsExtractResource());

  const std::string path = XDataFile::GetDataLocalPath("lua_a.jet");
  const Bytes whole = ReadFile(path);
  // One file is cut to 20 bytes and the manifest breaks off in the middle. The run restores the
  // file and logs one error.
  ReplaceFile(path, ByteSpan(whole).first(20));
  ReplaceFile(XAppVariant::AppUpdateDataPath() + "data.json", AsBytes("{\"files\":[{"));
  EXPECT_THAT(Extract(true), EndsWith(kFinished));
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(ReadFile(path), whole);
  EXPECT_EQ(Eval("return require 'A.x'"), "1");
}

TEST_P(ExtractionThreadsOn, TheOnDemandListCanRunTwiceAndRefusesNamesThatLeave) {
  StartOn(GetParam());
  Eval("Json.extracts[2] = XFrameWork.XDataJsonFileInfo.New() Json.extracts[2].name = 'g/../../x'");
  // The name that is refused counts as done, so that the progress reaches its total.
  EXPECT_EQ(Extract(false),
            Concat("1 2 ", XDataFile::BundleName2DataName("notes.jet"), "; 2 2 g/../../x; ", kFinished));
  // The notes are already there, so the refused name is all that is left to do.
  EXPECT_EQ(Extract(false), "1 2 g/../../x; 2 2 finish: extract no file!; " + kFinished);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("g/../../x"), HasSubstr("g/../../x")));

  // This name is allowed, but the package has no such file. The failure is told to the progress
  // callback and the end callback stays silent, so the test waits for the running state to end
  // instead.
  Eval("Json.extracts[2].name = 'a/lost' Manager.Instance:ExtractResource(heard, heard, false)");
  RunUntil([&] { return !Manager().IsExtractResource(); });
  EXPECT_EQ(Heard(), "0 2 error: save file not ok! filename:a/lost");
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(ExtractedCount(), 1u);
}

TEST_P(ExtractionThreadsOn, ACallbackMayBreakTheRunOrStartTheNext) {
  StartOn(GetParam());
  Eval("Util.ExtractResource(function() heard('once') Util.BreakExtractResource(true) end, heard, true)");
  RunFrames(10);
  // After the break neither callback is heard again, and the update folder is gone.
  EXPECT_EQ(Heard(), "once");
  EXPECT_FALSE(IsFolder(XAppVariant::AppUpdateDataPath()));

  // The second run starts inside the first one's end callback. In its own end callback a run still
  // counts as going on, hence "true".
  EXPECT_EQ(RunToEnd(R"(Util.ExtractResource(nil, function()
    Util.ExtractResource(nil, function() onEnd(Util.IsExtractResource()) end, false) end, true))"),
            "true");
  // Three scripts and the notes.
  EXPECT_EQ(ExtractedCount(), 4u);
}

TEST_F(ExtractionThreads, ALocalFileCountsOnlyOnceTheRunHasVouchedForIt) {
  StartOn(Platform::Desktop);
  // A file of the right name with the wrong content lies in the update folder. During the run the
  // find reads the packaged notes.
  scratch.Write(Updated("notes.jet"), "left over");
  Eval("Util.ExtractResource(nil, nil, true)");
  EXPECT_EQ(Eval("return Util.IsExtractResource(), Finder.Sync_FindTextAsset('Notes', 'One').text"),
            "true one");

  // With extraction switched off, the stated file count is reported as done and total at once.
  Eval("Util.SetExtractRes(false) Json.fileCount = 5");
  EXPECT_EQ(Extract(true), "5 5 finish: not extract res!; " + kFinished);
  Eval("Util.SetExtractRes(true) Json.fileCount = 0");
  EXPECT_EQ(Extract(true), "0 0 ; " + kFinished);
  EXPECT_TRUE(XDataFile::IsBundleInLocal("notes.jet"));
}

TEST_F(ExtractionThreads, ASplitPackageIsUsedAndABrokenOneFallsBackToCopying) {
  StartOn(Platform::Android);
  WriteZip("split.apk", {"assets/data/g/extra", "assets/data/h/other"});
  Eval("Util.SetSplitType(2, 'split.apk')");
  Extract(true);
  // The scripts are not copied, and of the split package's two entries one comes out.
  EXPECT_THAT(ListFilesBelow(XAppVariant::AppUpdateDataPath()), ElementsAre("data.json", "g/extra"));

  scratch.Write("split.apk", "no zip");
  Eval("Json.firstCount = 0");
  EXPECT_THAT(Extract(true), EndsWith(kFinished));
  // The entry from before and the three scripts, copied now that the split package cannot be read.
  EXPECT_EQ(ExtractedCount(), 4u);
}

TEST_F(ExtractionThreads, AZipIsReportedElevenNamesAFrameAndStaysInItsFolder) {
  Start();
  std::vector<std::string> names = {"+Link", "../Escape", "/Absolute", "Top/Kept"};
  for (int i = 10; i < 40; ++i) names.push_back(Concat("Top/Sub/File", i));
  WriteZip("a.zip", names);
  // The first entry's mode, in the directory at the end of the file, makes it a link.
  std::string zip = scratch.Read("a.zip");
  // "+Link" sorts before the other names, so its header is the first in the directory. The upper
  // half of the attributes starts at byte 40, and the bytes FF A1 read as 0xA1FF, octal 120777: a
  // link with full permissions.
  zip.replace(zip.find("PK\1\2") + 40, 2, "\xFF\xA1");
  scratch.Write("a.zip", zip);
  scratch.Write("out/Top/Kept", "old");
  const std::string heard = RunToEnd(R"(perFrame, most = {}, 0
    Util.ExtractZipFile(root .. 'a.zip', root .. 'out', false, function(name)
      local frame = Engine.Time.frameCount
      perFrame[frame] = (perFrame[frame] or 0) + 1
      most = math.max(most, perFrame[frame])
      heard(name)
    end, onEnd))");
  // Names are reported in lower case without their top folder. Top/Kept comes earlier in the
  // archive but is not reported, as the file exists and may not be overwritten.
  EXPECT_THAT(heard, testing::StartsWith("sub/file10; sub/file11; "));
  EXPECT_THAT(heard, EndsWith("sub/file39; " + scratch.Path("a.zip") + " true"));
  EXPECT_EQ(Eval("return most <= 11"), "true");
  EXPECT_EQ(scratch.Read("out/Top/Sub/File39"), "<Top/Sub/File39>");
  EXPECT_EQ(scratch.Read("out/Top/Kept"), "old");
  EXPECT_FALSE(Exists("Escape") || Exists("out/Absolute") || Exists("out/+Link"));
  // One each for the link, the path that climbs out and the absolute one; the run still ends with
  // true.
  EXPECT_EQ(TakeErrors().size(), 3u);
}

// 3.5 KB that unpack to 3 GiB: too much to read whole, and more than the room for one file that the test
// leaves the process. An entry that holds more than it states is damaged, whatever the room.
TEST_F(ExtractionThreads, AZipEntryThatUnpacksToMoreThanThereIsRoomForIsRefused) {
  Start();
  const std::string bomb = Testing::HostileInput("zip-entry-expands-to-3GiB.zip").string();
  EXPECT_THAT([&] { ZipArchive(bomb).Read("zeros.bin"); }, ThrowsMessage<IoError>(HasSubstr("1 GiB")));

  WriteZip("liar.zip", {"Liar"});
  std::string liar = scratch.Read("liar.zip");
  // The unpacked size stands at byte 22 of an entry's own header and at byte 24 of its directory
  // record. Both now say 1, while the entry holds the six bytes of "<Liar>". The length 4 is given
  // because the text contains zeros.
  for (const auto& [header, sizeAt] : {std::pair("PK\3\4", 22), {"PK\1\2", 24}})
    liar.replace(liar.find(header) + sizeAt, 4, std::string("\1\0\0\0", 4));
  scratch.Write("liar.zip", liar);

  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  // Lowers the soft limit to 1 GiB and keeps the hard one, so the old value can be set again. A
  // write past the limit would raise SIGXFSZ, which ends a process by default.
  const rlimit lowered{.rlim_cur = 1 << 30, .rlim_max = limit.rlim_max};
  setrlimit(RLIMIT_FSIZE, &lowered);
  for (const auto& [zip, reason] : {std::pair(bomb, "room"), {scratch.Path("liar.zip"), "stated size"}}) {
    EXPECT_EQ(RunToEnd(Concat("Util.ExtractZipFile('", zip, "', root .. 'out', true, heard, onEnd)")),
              zip + " false");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
  }
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_TRUE(std::filesystem::is_empty(scratch.Path("out")));
}

TEST_F(ExtractionThreads, ABadZipFailsWithoutLeavingAFileAndASecondRunReplacesTheFirst) {
  Start();
  WriteZip("good.zip", {"Name"});
  // The length stays the same, so the archive is still well formed but the checksum no longer
  // fits.
  scratch.Write("changed.zip", ReplaceAll(scratch.Read("good.zip"), "<Name>", "<Nome>"));
  // The first 50 bytes do not reach the directory's end record.
  scratch.Write("cut.zip", scratch.Read("good.zip").substr(0, 50));
  for (const char* zip : {"missing.zip", "cut.zip", "changed.zip"}) {
    EXPECT_EQ(RunToEnd(Concat("Util.ExtractZipFile(root .. '", zip, "', root .. 'out', true, heard, onEnd)")),
              scratch.Path(zip) + " false");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(zip)));
  }
  EXPECT_TRUE(std::filesystem::is_empty(scratch.Path("out")));

  WriteZip("first.zip", {"First"});
  // Neither the first archive's file nor its end is heard.
  EXPECT_EQ(RunToEnd("Util.ExtractZipFile(root .. 'first.zip', root .. 'out', true, heard, onEnd) "
                     "Util.ExtractZipFile(root .. 'good.zip', root .. 'out', true, heard, onEnd)"),
            "name; " + scratch.Path("good.zip") + " true");
}

}  // namespace
