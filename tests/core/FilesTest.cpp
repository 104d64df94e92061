/*
 * Checks the file, path, digest and compression helpers on real files in a scratch folder. The
 * fixture lays out a small tree with a symbolic link that leads out of it. Tests then call the
 * helpers, mostly from Lua, and compare the returned text with what is on the disk. Failures
 * matter as much as results: some calls return false and log an error, while others throw, and the
 * tests fix which does which.
 */
#include "CoreTest.h"
#include "core/io/XFileUtil.h"
#include "core/io/XZlib.h"
#include "engine/base/Encoding.h"

namespace XFrameWork {
namespace {

namespace fs = std::filesystem;
using namespace Engine;
using namespace testing;
using namespace std::literals;

// Each file under src contains its own relative path, so its text tells where it came from after a
// copy or a move. The names cover special cases: no stem, no extension, brackets, and the same
// name in two folders.
class FileUtil : public Testing::CoreTest {
 protected:
  FileUtil() {
    for (const char* file : {"src/a.png", "src/a.txt", "src/.svn", "src/ui/a.png", "src/ui/big_icon.png",
                             "src/ui/old/c[1].png", "src/map/README"}) {
      scratch.Write(file, file);
    }
    fs::create_directory(scratch.Path("src/empty"));
    scratch.Write("outside/kept", "");
    fs::create_directory_symlink(scratch.Path("outside"), scratch.Path("src/link"));
    // names() joins a list and cuts the scratch folder and the first folder below it from each
    // path. The punctuation in dir is escaped since gsub reads it as a pattern, and the outer
    // parentheses drop gsub's second result, the count.
    Eval(
        "F = XFileUtil function names(list) return (table.concat(list, ' '):gsub(dir:gsub('%p', '%%%0') .. "
        "'%a+/', '')) end");
  }

  // Follows links, so it is also false for a link whose target is gone.
  bool Exists(std::string_view relative) const { return fs::exists(scratch.Path(relative)); }
};

TEST_F(FileUtil, WritesAndReadsTextInEachEncoding) {
  // The flag true puts a byte order mark at the start of a new file, and appending adds no second
  // one. So the log has 3 + 2 = 5 bytes, and its byte 255, which is not valid UTF-8, is read as
  // the replacement character.
  ExpectResults(
      {{"F.FileWriteText(dir .. 'new/deep/t', 'é', true), F.FileAppendText(dir .. 'new/deep/t', '!', true)",
        "true true"},
       {"F.FileWriteUnicode(dir .. 'wide', 'é😀'), F.FileReadText(dir .. 'wide')", "true é😀"},
       {"F.FileAppendText(dir .. 'log', 'a\\255', true), F.FileReadText(dir .. 'log'), F.GetFileSize(dir .. "
        "'log')",
        "true a\uFFFD 5"},
       {"F.FileReadText(dir .. 'none') == '', F.FileReadBytes(dir .. 'none') == nil", "true true"},
       {"F.FileExists(dir .. 'src'), F.GetFileSize(dir .. 'src'), F.DirectoryExists(dir .. 'src')",
        "false 0 true"}});
  EXPECT_EQ(scratch.Read("new/deep/t"), "\xEF\xBB\xBFé!");
  // The mark fffe and then little-endian UTF-16: e900 for é and the surrogate pair 3dd8 00de for
  // the emoji.
  EXPECT_EQ(HexEncode(AsBytes(scratch.Read("wide"))), "fffee9003dd800de");
  EXPECT_EQ(XFileUtil::FileReadText(scratch.Write("big", "\xFE\xFF\0a\0b"sv)), "ab");
}

TEST_F(FileUtil, WritersLogTheirFailures) {
  // The parent of this path is a file, so nothing can be created below it.
  const std::string file = scratch.Path("src/a.txt"), blocked = file + "/below";
  EXPECT_FALSE(XFileUtil::FileWriteText(blocked, "", false));
  EXPECT_FALSE(XFileUtil::FileCopy(scratch.Path("src/a.png"), file, false));
  // System calls end a path at a zero byte, so without a check this would write over a.txt itself,
  // whose content is compared below.
  EXPECT_FALSE(XFileUtil::FileWriteBytes(file + '\0' + ".tmp", {}));
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith(" | " + blocked), EndsWith("a.png -> " + file),
                                        HasSubstr("zero byte  at ")));
  EXPECT_EQ(scratch.Read("src/a.txt"), "src/a.txt");
  EXPECT_THROW(XFileUtil::DirectoryCreate(blocked), IoError);
}

TEST_F(FileUtil, AMoveNeverLosesTheFile) {
  const fs::path before = fs::current_path();
  // Relative names, some without a folder part, are the point here. The working folder belongs to
  // the whole process, so it is put back before the test ends.
  fs::current_path(scratch.Path("src"));
  scratch.Write("src/a.png.meta", "");
  // Moving a file onto itself by another spelling succeeds and must not delete it. The third move
  // fails because a.txt has become 'bare' by then.
  ExpectResults({{"F.FileMove('a.txt', 'ui/../a.txt'), F.FileMove('a.txt', 'bare'), F.FileMove('a.txt', 'x')",
                  "true true false"},
                 {"F.FileMove('bare', 'made/b'), F.FileMove('made/b', 'a.png'), F.FileReadText('a.png')",
                  "true true src/a.txt"}});
  ExpectErrors({{"F.FileMove('a.png', 'ui')", "cannot move"}});
  fs::current_path(before);
  // The failed move onto a folder leaves a.png in place, but the .meta beside it is gone by now.
  EXPECT_TRUE(Exists("src/a.png") && !Exists("src/a.png.meta"));
}

TEST_F(FileUtil, DeletingDoesNotFollowLinks) {
  scratch.Write("src.meta", "");
  fs::create_directory_symlink(scratch.Path("outside"), scratch.Path("alias"));
  // The closing slash makes the system resolve the link to its target, yet only the link may go.
  // outside/kept must survive this and the link inside src.
  XFileUtil::DirectoryDelete(scratch.Path("alias/"), false);
  // With true the folder is emptied but stays, together with its .meta file. With false, below,
  // both go.
  XFileUtil::DirectoryDelete(scratch.Path("src/"), true);
  EXPECT_TRUE(fs::is_empty(scratch.Path("src")) && Exists("src.meta"));
  XFileUtil::DirectoryDelete(scratch.Path("src"), false);
  EXPECT_FALSE(Exists("src") || Exists("src.meta") || Exists("alias"));
  EXPECT_TRUE(Exists("outside/kept"));
}

TEST_F(FileUtil, ListsAndCollectsThroughFilters) {
  Eval(
      "function collect(...) local list = {} F.FileCollectList(list, dir .. 'src', ...) return names(list) "
      "end");
  // Shows the two sort orders: the top file list ignores case and puts B last, while collecting
  // puts it before a.txt.
  scratch.Write("src/B", "");
  // Brackets in a pattern stand for themselves, and '*.*' also matches README, which has no dot.
  // An empty list of wanted extensions lets nothing through, while nil switches that filter off.
  // The file behind src/link is not collected, so linked folders are not entered.
  ExpectResults(
      {{"names(F.DirectoryTopFileList(dir .. 'src/', true))", ".svn a.png a.txt B"},
       {"names(F.FileFind(dir .. 'src', '?[1].*', SearchOption.AllDirectories))", "ui/old/c[1].png"},
       {"names(F.FileFind(dir .. 'src/map', '*.*', 0)), #F.FileFind(dir .. 'none', '*', 1)", "map/README 0"},
       {"collect({'.svn', '.png'})", "B a.txt map/README"},
       {"collect(nil, {'old'}, {'.png'}, nil, {'icon'})", "a.png ui/a.png"},
       {"collect(nil, nil, {'.png'}, {'old'})", "a.png"},
       {"collect(nil, nil, nil, nil, nil, {'big', 'i'})", "ui/big_icon.png"},
       {"collect(nil, nil, {})", ""},
       {"local d = {x = ''} return F.FileCollectDict(d, dir .. 'src', nil, nil, {'.png'}), "
        "names({d['a.png']})",
        "4 a.png"},
       {"F.FileCollect({'one'}, {}, dir .. 'src', false)", "1"}});
}

TEST_F(FileUtil, CopiesFoldersAndOwnsUpToFailures) {
  // With the flag true the target is cleared first, so this file must be gone from the listing
  // after the copy.
  scratch.Write("copy/stale", "");
  ExpectResults(
      {{"F.FolderCopy(dir .. 'src', dir .. 'copy', true, nil, {'.png'}, nil, nil, {'ui/ol'})", "true"},
       {"names(F.FileFind(dir .. 'copy', '*', 1))", "a.png ui/a.png ui/big_icon.png"}});
  EXPECT_TRUE(Exists("copy/empty"));

  // Makes blocked/a.png a folder, so that one file cannot be copied. The copy returns false but
  // still brings over the rest, such as map/README.
  scratch.Write("blocked/a.png/in the way", "");
  EXPECT_FALSE(XFileUtil::FolderCopy(scratch.Path("src/"), scratch.Path("blocked"), false));
  // Clearing the target src first would delete src/ui, the source, so the call is refused before
  // it touches anything.
  EXPECT_FALSE(XFileUtil::FolderCopy(scratch.Path("src/ui"), scratch.Path("src"), true));
  EXPECT_FALSE(XFileUtil::FolderCopy("none", scratch.Path("copy"), true));
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("a.png -> "), HasSubstr("delete the source"), "Missing srcPath: none"));
  EXPECT_TRUE(Exists("blocked/map/README") && Exists("src/ui/a.png"));
}

TEST_F(FileUtil, TakesPathTextsApart) {
  // Lengths count UTF-16 units and the longer text sorts first: 3 against 2 gives -1, and the
  // emoji has 2 units like 'ab', which gives 0. A file directly under the root keeps its slash and
  // has an empty folder.
  ExpectResults(
      {{R"(F.PathDelLastDirSection('a/b/c/'), F.PathDelLastDirSection('a\\b\\c'), F.PathDelLastDirSection('a/'))",
        "a/b/ a/b/ a"},
       {"F.PathGetLastDirSection('a/b/c/'), F.PathGetLastDirSection(nil), F.PathGetFirstDirSection('//a/b')",
        "c  a"},
       {"F.PathConcat('a', 'b'), F.PathAddDirSeparator('a/'), F.PathDelDirSeparator('a//')", "a/b a/ a/"},
       {"F.PathToFolderAndFile('ui/icon/x.png')", "ui/icon/ x.png"},
       {"local folder, file = F.PathToFolderAndFile('/x') return #folder, file", "0 /x"},
       {"F.SortStringLength('abc', '汉字'), F.SortStringLength('ab', '😀')", "-1 0"}});
  ExpectErrors({{"F.PathHavDirSeparator('')", "empty"}});
}

TEST_F(FileUtil, DigestsMatchThePublishedValues) {
  scratch.Write("million", std::string(1'000'000, 'a'));
  // The hex text may be in capitals, and what follows its 32 digits is ignored. Digests compared
  // as text do mind the case. A nil beside bytes is merely unequal, while beside text it raises an
  // error.
  ExpectResults(
      {{"XMd5.md5FromString('abc')", "900150983cd24fb0d6963f7d28e17f72"},
       {"XMd5.md5FromFile(dir .. 'million')", "7707d6ae4e027c70eea2a935c2296f21"},
       {"XMd5.md5Compare(XMd5.md5StringToBytes('D41D8CD98F00B204E9800998ECF8427E!'), "
        "XMd5.md5FromBytesToBytes(''))",
        "true"},
       {"XMd5.md5Compare('ab', 'AB'), XMd5.md5Compare('ab', 'ab'), XMd5.md5Compare(nil, Engine.Bytes.New(0))",
        "false true false"}});
  ExpectErrors({{"XMd5.md5FromFile(dir .. 'src')", "md5file() fail, error:"},
                {"XMd5.md5StringToBytes('00')", "32"},
                {"XMd5.md5Compare(nil, 'ab')", "missing"}});
}

TEST(XZlib, ReadsWhatOtherToolsWriteAndRefusesTheRest) {
  const Bytes gzip = HexDecode("1f8b0800000000000203cb48cdc9c9070086a6103605000000"),
              zlib = HexDecode("789ccb48cdc9c90700062c0215");
  EXPECT_EQ(XZlib::XZlib_Decompress(gzip, 1), ToBytes("hello"));
  // Fixes the exact bytes that are written, not only that they can be read back.
  EXPECT_EQ(XZlib::XZlib_Compress(AsBytes("hello"), 2), zlib);
  EXPECT_THROW(XZlib::XZlib_Decompress(gzip, 0), FormatError);
  EXPECT_THROW(XZlib::XZlib_Decompress(zlib, 1), FormatError);
  // Each proper prefix must be refused, from no bytes at all to a stream that lacks just its last
  // byte.
  for (size_t length = 0; length < gzip.size(); ++length) {
    EXPECT_THROW(XZlib::XZlib_Decompress(ByteSpan(gzip).first(length), 1), FormatError) << length;
  }
  Bytes noise(50'000);
  // A fixed seed makes the noise repeatable. It hardly shrinks, while the 300'000 zeros shrink to
  // very little, so the round trip meets both a large packed size and a large growth on unpacking.
  std::ranges::generate(noise, [state = 1u]() mutable { return (state = state * 69069 + 1) >> 24; });
  for (const Bytes& data : {Bytes(), Bytes(300'000), noise}) {
    EXPECT_EQ(XZlib::XZlib_Decompress(XZlib::XZlib_Compress(data, 1), 1), data);
  }
}

}  // namespace
}  // namespace XFrameWork
