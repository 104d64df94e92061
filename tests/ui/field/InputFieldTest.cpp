/*
 * Feeds keys, text, taps and a scripted soft keyboard to an XUIInputField, then checks the stored
 * text, the shown label, the caret mesh and the script events. The fixture exposes the field to
 * Lua and has listeners append name:text entries to the shared table heard. A test sets properties
 * through Focus or Eval, feeds input, and lets frames run so that the field takes it up. Heard
 * empties the log that it returns, so a check covers just what came since the previous one.
 */
#include "engine/events/EventSystem.h"
#include "engine/host/Clipboard.h"
#include "engine/host/InputFeed.h"
#include "engine/host/Platform.h"
#include "support/FixedFont.h"
#include "support/ScriptedKeyboard.h"
#include "support/UITest.h"
#include "ui/field/XUIInputField.h"

namespace XFrameWork {
namespace {

using namespace Engine;
using namespace Testing;

// Characters are 10 wide and lines 20 high, in a view of 100 by 40 at the screen's origin.
class InputFieldTest : public UITest {
 public:
  InputFieldTest() {
    UseFixedFont();
    label->SetFontSize(20);
    label->GetRectTransform().FillParent();
    field->SetTextComponent(label);
    Expose("field", field);
    Expose("view", view);
    Expose("hint", hint);
    Eval(R"(
      Base, heard = XUIInputFieldBase, {}
      field.textViewport, field.placeholder = view, hint
      for _, name in ipairs{"onSubmit", "onEndEdit", "onDeselect"} do
        field[name]:Add(function(text) heard[#heard + 1] = name .. ":" .. text end)
      end)");
  }
  // Some tests switch to Android; without this reset, later tests would run with a phone's
  // behaviour.
  ~InputFieldTest() override { SetPlatform(Platform::Desktop); }

  // Settings go in before the activation, so that options which matter while focus is gained, such
  // as onFocusSelectAll, are already in place.
  void Focus(std::string_view settings = "") {
    Eval(settings);
    field->ActivateInputField();
    RunFrames();
  }
  void Type(std::string text) {
    InputFeed::Text(std::move(text));
    RunFrames();
  }
  // The modifier goes down first so that it is held when the key arrives. The release gets frames
  // of its own, so a second Hit of the same key counts as a new press.
  void Hit(Key key, Key modifier = Key::None) {
    if (modifier != Key::None) InputFeed::KeyDown(modifier);
    InputFeed::KeyDown(key);
    RunFrames();
    InputFeed::ReleaseAll();
    RunFrames();
  }
  std::string Heard() { return Eval("local all = table.concat(heard, ' ') heard = {} return all"); }
  std::string Selection() { return Eval("return field.selectionStringAnchorPosition, field.stringPosition"); }
  std::span<const Vertex> Drawn() {
    return view->GetComponentInChildren<SelectionCaret>()->GetRenderer().GetMesh().Vertices();
  }
  // The first vertex is in the label's own space. Transforming it takes in how far the label has
  // been scrolled, so the result compares directly with the view's 0 to 100.
  float CaretX() {
    const std::span<const Vertex> mesh = Drawn();
    return label->GetTransform()->TransformPoint(At(mesh, 0).position).x;
  }

  // Members are built in this order, each inside an earlier one, so field and view must stay ahead
  // of what they contain.
  Handle<XUIInputField> field = Add<XUIInputField>(AddImage(*canvas, {0, 0, 100, 40}));
  Handle<RectTransform> view = AddRect(*field, {0, 0, 100, 40});
  Handle<UIText> hint = Add<UIText>(AddRect(*view, {0, 0, 100, 40}));
  Handle<UIText> label = Add<UIText>(AddRect(*view, {0, 0, 100, 40}));
};

TEST_F(InputFieldTest, WhatIsTypedPassesTheRulesAndTheLimit) {
  // Settings pile up from row to row on one field. The inputValidator row still runs under
  // CustomValidator; its function replaces the text, so a gives xy and b gives xyxy. In the last
  // row the limit counts UTF-16 units: after two characters the emoji needs two more, passes 3 and
  // is dropped whole, while the exclamation mark still fits.
  const std::array<const char*, 3> cases[] = {
      {"field.contentType = Base.ContentType.IntegerNumber", "--1a-2.", "-12"},
      {"field.contentType = Base.ContentType.DecimalNumber", "3.1.4,", "3.14"},
      {"field.contentType = Base.ContentType.Alphanumeric", "a é_9", "a9"},
      {"field.contentType = Base.ContentType.Name", "john  o'ne'il", "John O'neil"},
      {"field.contentType = Base.ContentType.EmailAddress", "a..b+@@c d", "a.b+@cd"},
      {"field.contentType = Base.ContentType.Pin", "-1x2", "12"},
      {"field.characterValidation = Base.CharacterValidation.CustomValidator", "ab", ""},
      {"field.inputValidator = Base.InputValidator.New(function(t, i, c) return c, t .. 'xy', i + 2 end)",
       "ab", "xyxy"},
      {"field.onValidateInput = Base.OnValidateInput.New(function(_, _, c) return c + 1 end)", "ab", "bc"},
      {"field.onValidateInput = nil field.contentType = 0 field.characterLimit = 3", "你好😀!?", "你好!"}};
  Focus();
  for (const auto& [settings, typed, expected] : cases) {
    field->SetText("");
    Eval(settings);
    Type(typed);
    EXPECT_EQ(field->GetText(), expected) << settings;
  }
}

TEST_F(InputFieldTest, TheContentTypeSetsTheRulesAndTheLineType) {
  Eval("field.contentType = Base.ContentType.Pin");
  EXPECT_EQ(
      Eval("return field.lineType == Base.LineType.SingleLine, field.inputType == Base.InputType.Password,"
           "field.characterValidation == Base.CharacterValidation.Digit, field.lineLimit"),
      "true true true 0");
  EXPECT_FALSE(label->Wraps());
  // Text set from a script is not held to Pin's digits, so the letter stays. The limit of 5
  // becomes 1 because the field has a single line.
  Eval("field.text = 'a😀' field.lineLimit = 5");
  EXPECT_EQ(label->GetText(), "***\u200B") << "one mask for each UTF-16 unit";
  EXPECT_EQ(Eval("return field.lineLimit"), "1");

  Eval("field.lineType = Base.LineType.MultiLineNewline");
  EXPECT_EQ(Eval("return field.contentType == Base.ContentType.Custom"), "true");
  EXPECT_TRUE(label->Wraps());
  Eval("field.contentType = Base.ContentType.Standard field.lineType = Base.LineType.SingleLine");
  EXPECT_EQ(Eval("return field.contentType == Base.ContentType.Standard, field.inputType, "
                 "field.characterValidation"),
            "true 0 0");
}

TEST_F(InputFieldTest, KeysMoveAndEditByShownCharacters) {
  Focus("field.text = 'one <b>t😀o</b>' field.onFocusSelectAll = false");
  // The caret starts at the end. One step left passes the shown o, not just the closing tag, and
  // Backspace then removes both UTF-16 units of the emoji at once.
  Hit(Key::LeftArrow);
  Hit(Key::Backspace);
  EXPECT_EQ(field->GetText(), "one <b>to</b>");
  Hit(Key::Home);
  Hit(Key::Delete);
  Hit(Key::RightArrow, Key::LeftShift);
  Hit(Key::RightArrow, Key::LeftShift);
  Hit(Key::X, Key::LeftControl);
  EXPECT_EQ(Clipboard::Text(), "ne");
  Hit(Key::End);
  Hit(Key::V, Key::LeftControl);
  EXPECT_EQ(field->GetText(), " <b>to</b>ne");
  Hit(Key::A, Key::LeftControl);
  Type("hello world");
  // The word step goes from the end, 11, back to the start of world, 6.
  Hit(Key::LeftArrow, Key::LeftControl);
  EXPECT_EQ(Selection(), "6 6");
}

TEST_F(InputFieldTest, ReturnSubmitsAndEscapeRestores) {
  Focus();
  EXPECT_FALSE(hint->IsEnabled());
  Type("a");
  // No frame runs between the key and the text, so both arrive together, and what follows Return
  // must not reach the field.
  InputFeed::KeyDown(Key::Return);
  Type("late");
  InputFeed::ReleaseAll();
  RunFrames(2);
  EXPECT_EQ(Heard(), "onSubmit:a onEndEdit:a");
  EXPECT_FALSE(field->IsFocused());
  Focus("field.text = ''");
  Type("b");
  // Escape brings back the text from when focus began, here empty, and reports that instead of b.
  Hit(Key::Escape);
  EXPECT_EQ(Heard(), "onEndEdit:");
  EXPECT_TRUE(hint->IsEnabled());
}

TEST_F(InputFieldTest, ReturnBreaksTheLineOnlyWhereTheLineTypeSaysSo) {
  Focus("field.lineType = Base.LineType.MultiLineNewline");
  Hit(Key::Return);
  Hit(Key::Return, Key::LeftShift);
  EXPECT_EQ(field->GetText(), "\n\v");
  EXPECT_TRUE(field->IsFocused());
  Eval("field.lineType = Base.LineType.MultiLineSubmit");
  Hit(Key::Return);
  EXPECT_EQ(Heard(), "onSubmit:\n\v onEndEdit:\n\v");
  EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, ACompositionIsShownButNeverStored) {
  Focus();
  Type("a");
  InputFeed::Composition("ni");
  RunFrames();
  EXPECT_EQ(label->GetText(), "a<u>ni</u>\u200B");
  // One stored character and two composed ones make 3 times 10. Once 你 replaces the composition,
  // two characters put the caret at 20.
  EXPECT_FLOAT_EQ(CaretX(), 30);
  EXPECT_EQ(Keyboard::CompositionCursor(), Vector2(10, 20)) << "the candidates stay at its start";
  Type("你");
  EXPECT_EQ(field->GetText(), "a你");
  EXPECT_FLOAT_EQ(CaretX(), 20);
}

TEST_F(InputFieldTest, TheLineLimitCutsTheTextAndNotItsMask) {
  Focus(
      "field.lineType = Base.LineType.MultiLineNewline field.inputType = Base.InputType.Password "
      "field.lineLimit = 1");
  Type("0123456789abc");
  EXPECT_EQ(field->GetText(), "0123456789");
  EXPECT_EQ(label->GetText(), "**********\u200B");
}

TEST_F(InputFieldTest, TheCaretBlinksAndStaysInView) {
  Focus();
  Type("0123456789abcde");
  // Fifteen characters reach 150, so the label shifts until the caret stands just inside the edge
  // at 100. With eight left the text fits again and the caret is at 8 times 10.
  EXPECT_FLOAT_EQ(CaretX(), 99);
  for (int i = 0; i < 7; ++i) Hit(Key::Backspace);
  EXPECT_FLOAT_EQ(CaretX(), 80);
  RunSeconds(0.7f);
  EXPECT_TRUE(Drawn().empty());
  RunSeconds(0.6f);
  EXPECT_EQ(Drawn().size(), 4);
}

TEST_F(InputFieldTest, ThePointerPlacesAndSelects) {
  field->SetText("one two three four");
  // The first tap focuses and selects everything. The pause keeps the next one from counting as a
  // double click; 52 is nearest to the boundary at 50, index 5. The quick third tap takes the word
  // two, 4 to 7.
  Tap({52, 30});
  EXPECT_EQ(Selection(), "18 0");
  RunSeconds(1);
  Tap({52, 30});
  EXPECT_EQ(Selection(), "5 5");
  Tap({52, 30});
  EXPECT_EQ(Selection(), "4 7");
  RunSeconds(1);
  Press({12, 30});
  // Held beyond the right edge, the pointer makes the view scroll during the wait, so the
  // selection runs on to the end at 18.
  MoveTo({105, 30}, 3);
  RunSeconds(1);
  Release();
  EXPECT_EQ(Selection(), "1 18");
}

TEST_F(InputFieldTest, SeveralLinesAreWalkedHighlightedAndScrolled) {
  const auto bar = Add<Scrollbar>(AddRect(*canvas, {200, 0, 10, 40}));
  field->SetVerticalScrollbar(bar);
  Focus(R"(field.lineType = Base.LineType.MultiLineNewline field.text = 'abc\ndef\nghi\njkl')");
  // Focusing selects all: four lines with a quad of four vertices each. The view shows 40 of 80 in
  // height, hence the bar's 0.5, and the bar's far end lifts the label by the other 40.
  EXPECT_EQ(Drawn().size(), 16);
  EXPECT_FLOAT_EQ(bar->Size(), 0.5f);
  Eval("field.caretPosition = 1");
  Hit(Key::DownArrow);
  EXPECT_EQ(Selection(), "5 5");
  bar->SetValue(1);
  EXPECT_FLOAT_EQ(AreaOf(*label).y, 40);
  Hit(Key::Escape);
  EXPECT_EQ(Heard(), "");
  EventSystem::Current()->SetSelected(nullptr);
  RunFrames();
  EXPECT_THAT(Heard(), testing::HasSubstr("onEndEdit"));
}

TEST_F(InputFieldTest, ASoftKeyboardsTextIsJudgedAlsoWhenItCloses) {
  SetPlatform(Platform::Android);
  const auto keyboard = ScriptedKeyboard::Install();
  Focus("field.contentType = Base.ContentType.IntegerNumber field.characterLimit = 3 field.text = '77'");
  EXPECT_EQ(keyboard->selection, (SoftKeyboard::Range{0, 2}));
  // The inner minus is dropped and the limit cuts 1234 to 123, which is written back to the
  // keyboard. The next text arrives together with Done and is still filtered before the events:
  // --5x678 becomes -5678, then -56.
  keyboard->SetText("1-234");
  RunFrames();
  EXPECT_EQ(field->GetText(), "123");
  EXPECT_EQ(keyboard->text, "123");
  keyboard->SetText("--5x678");
  keyboard->status = SoftKeyboard::Status::Done;
  RunFrames();
  EXPECT_EQ(Heard(), "onSubmit:-56 onEndEdit:-56 onDeselect:-56");
}

TEST_F(InputFieldTest, APhoneOpensNoKeyboardForAReadOnlyFieldAndSubmitsOnALineFeed) {
  SetPlatform(Platform::Android);
  const auto keyboard = ScriptedKeyboard::Install();
  Focus("field.readOnly = true field.text = 'ab'");
  RunFrames();
  EXPECT_EQ(keyboard->timesOpened, 0);
  EXPECT_EQ(Heard(), "onEndEdit:ab onDeselect:ab");
  Focus("field.readOnly = false field.lineType = Base.LineType.MultiLineSubmit");
  // The line feed acts as the submit key: what precedes it is reported and cd is dropped.
  keyboard->SetText("ab\ncd");
  RunFrames();
  EXPECT_EQ(Heard(), "onSubmit:ab onEndEdit:ab onDeselect:ab");
}

TEST_F(InputFieldTest, TheWindowsFieldShowsItsHintWhileUnfocusedAndCallsEveryListener) {
  Focus(
      "field.onFocusSelectAll = false field.text = 'ab' seen = {}"
      "for i = 1, 2 do field:SetOnChangeEvent(function(text) seen[#seen + 1] = i .. text end) end");
  EXPECT_EQ(Selection(), "2 2") << "the caret goes to the end";
  Type("c");
  EXPECT_EQ(Eval("return table.concat(seen, ' ')"), "1abc 2abc");
  Eval("field.text = ''");
  EXPECT_FALSE(hint->IsEnabled());
  Hit(Key::Return);
  EXPECT_TRUE(hint->IsEnabled());

  Eval("field:SetPlaceHolderText('name')");
  EXPECT_EQ(hint->GetText(), "name");
  Expose("image", field->GetComponent<UIImage>());
  for (const char* placeholder : {"image", "nil"}) {
    EXPECT_THAT(ErrorOf(Concat("field.placeholder = ", placeholder, " field:SetPlaceHolderText('name')")),
                testing::Not(testing::IsEmpty()))
        << placeholder;
  }
}

TEST_F(InputFieldTest, AListenerMayDestroyTheField) {
  // DestroyNow takes effect inside the callback, so the typing code returns to a field that is
  // already gone. The handle then reads as false.
  Focus(
      "field.onValueChanged = Base.OnChangeEvent.New()"
      "field:SetOnChangeEvent(function() Engine.DestroyNow(field.sceneObject) end)");
  Type("abc");
  EXPECT_FALSE(field);
}

}  // namespace
}  // namespace XFrameWork
