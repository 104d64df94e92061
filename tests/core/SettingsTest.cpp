/*
 * Checks configuration from four sides: platform paths, settings stored in files, serialized
 * dictionaries and XML read into groups. Most expectations are scripts whose results are joined by
 * spaces and compared as one text. The path settings are static, so tests set root and platform
 * first and call Reset to have paths built anew. The XML tests share one document, opened by their
 * fixture, and print groups in a compact notation. Later ones use hostile documents to fix the
 * limits of the group reader.
 */
#include "CoreTest.h"
#include "core/config/XEditorSetting.h"
#include "core/config/XGameSettings.h"
#include "core/containers/XSerializeDictionary.h"
#include "core/xml/XXmlConf.h"
#include "engine/base/Strings.h"
#include "engine/host/Platform.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using namespace testing;
using Settings = Testing::CoreTest;

TEST_F(Settings, EachPlatformHasItsIdentityAndFolders) {
  // Each text lists the seven values in the order the script returns them, with ~ for the root
  // folder. The editor has an empty OSName, hence the two spaces after -1.
  const std::pair<Platform, const char*> cases[] = {
      {Platform::Desktop, "3 win 3 ~/Streamingassets/data/ ~/Tolvo/assets/data/ ~/Tolvo/_appcache/ ~"},
      {Platform::Android,
       "1 android 3 jar:file://~/base.apk!/assets/data/ ~/Persistent/Tolvo/assets/data/ ~/Cache/ "
       "jar:file://~/base.apk!/assets/"},
      {Platform::Ios, "2 ios 3 ~/Streamingassets/data/ ~/Persistent/Tolvo/assets/data/ ~/Cache/ ~/Raw/"},
      {Platform::Other,
       "0 unknown 3 ~/Streamingassets/data/ ~/Persistent/Tolvo/assets/data/ ~/Persistent/Tolvo/_appcache/ ~"},
      {Platform::Editor,
       "-1  1 ~/Streamingassets/data/ ~/Persistent/Tolvo/assets/data/ ~/Persistent/Tolvo/_appcache/ "
       "~/Assets"}};
  Folders::SetRoot("/games/one");
  for (const auto& [platform, facts] : cases) {
    SetPlatform(platform);
    // Paths stay as they were first built, so without a reset the values of the previous platform
    // could still be returned.
    XAppVariant::Reset();
    EXPECT_EQ(Eval("local V = XAppVariant return V.OSId, V.OSName, V.ResMode, V.AppDataPath, "
                   "V.AppUpdateDataPath, V.AppCachePath, V.AppContentPath"),
              ReplaceAll(facts, "~", "/games/one"));
  }
  // The loop ends on the editor, so these values belong to that platform. The work path is the
  // root with its slashes turned into underscores.
  ExpectResults({{"XAppVariant.LocalBundlesRoot, XAppVariant.LocalLogPath, XAppVariant.AppCurrentWorkPath",
                  "/games/publish/sys_/bundles/ /games/one/Assets/../XLog/ _games_one"}});
}

TEST_F(Settings, SettersLeaveBuiltPathsAloneAndLogTheModes) {
  // Reading AppUpdateCachePath builds it from 'first', and the later change no longer reaches it;
  // AppUpdateAssetPath is read only afterwards and so starts with 'second'. V is a global that the
  // next scripts go on using. In Res mode, setting AutoUpdate to 1 leaves it at 0.
  ExpectResults(
      {{"V = XAppVariant V.AppDocumentPath = 'first' local _ = V.AppUpdateCachePath V.AppDocumentPath = "
        "'second'"
        "return V.AppUpdateCachePath, V.AppUpdateAssetPath",
        "firstcaches/ secondassets/"},
       {"V.AutoUpdate = 1 return V.AutoUpdate, V.IsDevelopMode()", "1 false"},
       {"V.ResMode = XResMode.Res V.AutoUpdate = 1 return V.AutoUpdate, V.IsDevelopMode()", "0 true"},
       {"XAppConst.GameFrameRate = 30 return XAppConst.GameFrameRate, XAppConst.IgnoreFolder[1], "
        "XAppConst.BundleExt, XNetRet.Message",
        "30 .svn .jet 101"}});
  // The log shows the value that took effect, so the last request for 1 appears as 0.
  EXPECT_THAT(TakeLines(LogType::Warning),
              ElementsAre("set AutoUpdate = 1", "set ResMode = Res", "set AutoUpdate = 0"));
  ExpectErrors({{"XAppConst.BundleExt = '.zip'", "BundleExt"}});
}

TEST(SettingsThread, PathsCanBeReadWhileTheyAreSet) {
  // The reader is joined when the test's scope ends. Whatever moment it hits, it must see a
  // complete path and never one that is half reset.
  const std::jthread reader([] {
    for (int i = 0; i < 200; ++i) EXPECT_THAT(XAppVariant::AppUpdateDataPath(), EndsWith("assets/data/"));
  });
  for (int i = 0; i < 200; ++i) XAppVariant::Reset();
}

TEST_F(Settings, EditorSettingsSurviveInTheirFile) {
  SetPlatform(Platform::Editor);
  std::string text = "stale";
  int number = 0;
  // Both calls must return false for the second to run at all. For a missing key the text becomes
  // empty, not "default", while the number takes its default 7.
  EXPECT_FALSE(XEditorSetting::ReadEditorSetting("resMode", text, "default") ||
               XEditorSetting::ReadEditorSettingInt("resMode", number, 7));
  EXPECT_EQ(Concat(text, number), "7");
  // Unless these characters are escaped, the next write could not parse the file it has to extend.
  // The third write replaces the value but keeps the attribute in first place.
  XEditorSetting::WriteEditorSetting("resMode", "<&");
  XEditorSetting::WriteEditorSetting("empty", "");
  XEditorSetting::WriteEditorSetting("resMode", -2);
  EXPECT_EQ(scratch.Read("XLog/XEditorSetting.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n  <xeditor resMode=\"-2\" empty=\"\" "
            "/>\n</root>\n");
  // A key stored with an empty value counts as present, yet the text reader hands out the default
  // for it. The integer reader throws in that case, as the check after next shows.
  EXPECT_TRUE(XEditorSetting::ReadEditorSetting("empty", text, "default") &&
              XEditorSetting::ReadEditorSettingInt("resMode", number, 7));
  EXPECT_EQ(Concat(text, number), "default-2");
  EXPECT_THROW(XEditorSetting::ReadEditorSettingInt("empty", number, 7), FormatError);

  // A damaged file makes the write throw and stays byte for byte as it was, so whatever it holds
  // is not overwritten.
  scratch.Write("XLog/XEditorSetting.xml", "<root");
  EXPECT_THROW(XEditorSetting::WriteEditorSetting("resMode", 1), FormatError);
  EXPECT_EQ(scratch.Read("XLog/XEditorSetting.xml"), "<root");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Settings, StoredFormsAreReadBack) {
  const Handle<XGameSettings> settings = NewAsset<XGameSettings>();
  FromJson(R"({"showFps": true, "gameSettingVars": [{"varName": "a", "varVal": "b"}]})", *settings);
  EXPECT_EQ(Concat(settings->showFps, settings->gameSettingVars.at(0).varVal), "Trueb");

  using Maps = std::vector<XSerializeDictionary<float, std::string>>;
  // The keys are deliberately not in ascending order: the round trip must keep the order of
  // insertion. A _count that differs from the lists, or a key that occurs twice, is a format
  // error.
  const std::string json = R"([{"_keyList":[2.5,1.5],"_valList":["a","b"],"_count":2}])";
  EXPECT_EQ(ToJson(XXml::Clone(FromJson<Maps>(json))), json);
  EXPECT_THAT([&] { FromJson<Maps>(ReplaceAll(json, ":2}", ":3}")); },
              ThrowsMessage<FormatError>(HasSubstr("float failed to serialize.")));
  EXPECT_THROW(FromJson<Maps>(ReplaceAll(json, "1.5", "2.5")), FormatError);
}

class Xml : public Testing::CoreTest {
 protected:
  // Holds one case of each kind: a number after a space, an empty and a non-numeric attribute, two
  // siblings of one name, a default item, a comment, plain text, and an element with both a val
  // and a child.
  static constexpr const char* kText = R"(<r n=" 12" e="" bad="x">
    <set><item_sword-default><hp val="1"/></item_sword-default><!-- note --></set>
    <set><dir val="Map"><under/></dir>text</set></r>)";

  // Leaves X, doc, root and show as script globals. show writes name=value, then the children in
  // brackets; a group without a child list ends in ";", one whose list is empty in "()".
  Xml() {
    Eval(Concat("X = XXml doc = X.XmlOpen([[", kText, "]], true) root = X.XmlGetSingleNode(doc, '/r')", R"(
      function show(groups)
        local text = ''
        for _, g in ipairs(groups) do
          text = text .. g.strName .. (g.strVal and '=' .. g.strVal or '') .. (g.childGroup and '(' .. show(g.childGroup) .. ')' or ';')
        end
        return text
      end)"));
  }
};

TEST_F(Xml, ReadsAttributesAndGroups) {
  // ReadXmlGroup gives each set the children of both sets and does not descend into dir, which has
  // a val. ReadXmlMultiGroup keeps the children of each set apart and also lists under and the
  // text. An empty attribute yields the default, and a last argument of 2 leaves out the default
  // item.
  ExpectResults(
      {{"X.XmlGetNodeAttribInt(root, 'n', 5), X.XmlGetNodeAttribInt(root, 'e', 5), "
        "X.XmlGetNodeAttribString(root, 'e', 'd')",
        "12 5 d"},
       {"X.XmlNodeHasAttrib(root, 'e'), X.XmlNodeHasAttrib(doc, 'e'), X.XmlGetNodeList(doc, '/*')[1] == root",
        "true false true"},
       {"g = {} X.ReadXmlGroup(g, doc, '/r', 0) return show(g)",
        "set(item_sword-default(hp=1;)dir=Map;)set(item_sword-default(hp=1;)dir=Map;)"},
       {"g = g[1].childGroup[1] return g.strKey, g.isDefault, g.xpath",
        "sword-default true /r/set/item_sword-default"},
       {"g = {} X.ReadXmlGroup(g, doc, '/r/set', 2) return show(g)", "dir=Map;"},
       {"g = {} X.ReadXmlMultiGroup(g, doc, '/r/set', true) return show(g)",
        "set(item_sword-default(hp=1()))set(dir=Map(under())#text())"}});
  ExpectErrors({{"X.XmlGetNodeAttribInt(root, 'bad', 5)", "number"},
                {"X.XmlGetNodeList(doc, '/[')", "XPath"},
                {"X.CreateElement(doc, root, 'a><b')", "name"}});
}

// Siblings of one name each read the children of them all, so these few hundred bytes would make millions
// of groups, and the long paths of the last would hold gigabytes before there are too many.
TEST_F(Xml, GroupsThatGrowWithoutBoundAreRefused) {
  for (const char* name : {"xml-groups-nested-20.xml", "xml-groups-nested-24.xml", "xml-groups-found.xml",
                           "xml-groups-long-paths.xml"}) {
    Eval(Concat("path = '", Testing::HostileInput(name).string(), "'"));
    EXPECT_THAT(ErrorOf("g = {} X.ReadXmlGroup(g, X.XmlOpen(path, false), '', 0)"),
                HasSubstr("groups: siblings of one name"))
        << name;
    // g was assigned before the call failed, so its zero length shows that a refusal hands over no
    // partial result.
    EXPECT_EQ(Eval("return #g"), "0") << name;
  }
  // Fewer groups than that, each of which keeps a path of 12 KB.
  Eval(R"(
    local names = {}
    for i = 1, 200 do names[i] = string.char(97 + i % 26):rep(60) end
    local text = {'<r><', table.concat(names, '><'), '>', ('<a/><a>'):rep(13), ('</a>'):rep(13)}
    for i = 200, 1, -1 do text[#text + 1] = '</' .. names[i] .. '>' end
    doc = X.XmlOpen(table.concat(text) .. '</r>', true))");
  // Each of 13 levels doubles the groups, 2 + 4 + ... + 8192 = 16382 in all. With paths of about
  // 12,200 bytes that makes some 200 MB, over the limit of 128 MiB.
  EXPECT_THAT(ErrorOf("g = {} X.ReadXmlGroup(g, doc, '', 0)"),
              HasSubstr("groups whose paths hold more than 128 MiB: siblings of one name"));
  EXPECT_EQ(Eval("return #g"), "0");
  // Such siblings that nest a few levels are read, and so are many that share one path.
  Eval("doc = X.XmlOpen('<r>' .. ('<a><b/></a>'):rep(3) .. '<a><a><b/></a><a/></a></r>', true)");
  // The fourth a lists the children of all four: three b from the first three, and two a of its
  // own.
  EXPECT_EQ(Eval("g = {} X.ReadXmlGroup(g, doc, '', 0) return #g[1].childGroup[4].childGroup"), "5");
  Eval("doc = X.XmlOpen('<r>' .. ('<a>' .. ('<b/>'):rep(50000) .. '</a>'):rep(2) .. '</r>', true)");
  EXPECT_EQ(Eval("g = {} X.ReadXmlGroup(g, doc, '', 0) return #g[1].childGroup[2].childGroup"), "100000");
}

TEST_F(Xml, OpensAndSavesWithoutRaising) {
  ExpectResults({{"X.XmlOpen(nil, false) == nil, X.XmlOpen(dir .. 'none', false) == nil", "true true"},
                 {"X.XmlOpen('<a>', true) or X.XmlOpen('<a/><b/>', true) or X.XmlOpen(('<a>'):rep(1e5) .. "
                  "('</a>'):rep(1e5), true)",
                  "nil"}});
  // Exactly three errors, one per bad text: the nil and the absent file above return nil without
  // logging.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("bad XML"), HasSubstr("one root"), HasSubstr("too deeply")));
  Eval(
      "doc = X.XmlOpen('<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><é/>', true)"
      "X.CreateElement(doc, X.XmlGetSingleNode(doc, '/*'), 'b') X.XmlSave(doc, dir .. 'saved', true)");
  // The declaration is rewritten to the encoding really used, and a UTF-8 byte order mark comes
  // first.
  EXPECT_EQ(scratch.Read("saved"),
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<é>\n  <b />\n</é>");
}

TEST_F(Xml, AConfigurationAnswersWithTopGroupsAndMergesCopies) {
  const XmlNode::Ptr doc = XXml::XmlOpen(kText, true);
  XXmlConf conf, defaults;
  XXml::ReadXmlMultiGroup(conf.groupList, *doc, "/r/set", false);
  XXml::ReadXmlGroup(defaults.groupList, *doc, "/r/set", 1);
  // The searches ignore case and return the top group, not the match inside it. The second one
  // answers with the group holding Map, although 1 is also a value deeper in the first. The
  // default item is not at the top here, so FindDefaultGroup finds none.
  EXPECT_EQ(conf.FindTopGroupByName("HP"), conf.groupList[0].get());
  EXPECT_EQ(conf.FindTopGroupByValInPath("data/MAP/1"), conf.groupList[1].get());
  EXPECT_EQ(conf.FindDefaultGroup(), nullptr);

  conf.MergeDefault(defaults);
  // The first group already had this item, so merging adds no second one.
  EXPECT_THAT(*conf.groupList[0]->childGroup, SizeIs(1));
  // Changing the source after the merge proves that the second group received a deep copy.
  Require(defaults.FindDefaultGroup(), "the default").childGroup->at(0)->strVal = "changed";
  EXPECT_EQ(Require(conf.groupList[1]->FindChildByName("hp"), "the copy").childGroup->at(0)->strVal, "1");
}

}  // namespace
}  // namespace XFrameWork
