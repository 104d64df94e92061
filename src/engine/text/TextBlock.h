#pragma once

#include "engine/text/Typesetter.h"

namespace Engine {

// What the UI's texts and the world's have in common: the string, its font and its style.
class TextBlock {
 public:
  const std::string& GetText() const { return mText; }
  void SetText(std::string text) { SetContent(mText, std::move(text)); }
  // The one that was set while it lives, or else the default of the active settings, which may be none.
  Handle<FontAsset> GetFont() const;
  void SetFont(const Handle<FontAsset>& font) { SetContent(mFont, font); }
  // The height of an em.
  float FontSize() const { return mFontSize; }
  void SetFontSize(float size) { SetContent(mFontSize, size); }
  bool IsRichText() const { return mRichText; }
  void SetRichText(bool rich) { SetContent(mRichText, rich); }

  HorizontalAlignment GetHorizontalAlignment() const { return mHorizontalAlignment; }
  void SetHorizontalAlignment(HorizontalAlignment alignment) { SetStyle(mHorizontalAlignment, alignment); }
  VerticalAlignment GetVerticalAlignment() const { return mVerticalAlignment; }
  void SetVerticalAlignment(VerticalAlignment alignment) { SetStyle(mVerticalAlignment, alignment); }
  TextOverflow GetOverflow() const { return mOverflow; }
  void SetOverflow(TextOverflow overflow) { SetStyle(mOverflow, overflow); }
  bool Wraps() const { return mWraps; }
  void SetWraps(bool wraps) { SetStyle(mWraps, wraps); }
  // Left, top, right, bottom.
  Vector4 Margin() const { return mMargin; }
  void SetMargin(Vector4 margin) { SetStyle(mMargin, margin); }
  float LineSpacing() const { return mLineSpacing; }
  void SetLineSpacing(float spacing) { SetStyle(mLineSpacing, spacing); }

  // Both are worked out on demand and include the margins: the width without wrapping, and the height at the
  // present width.
  float PreferredWidth();
  float PreferredHeight();
  // As of the last regeneration, so possibly stale or empty. The object stays the same.
  const TextInfo& Info() const { return *mInfo; }

 protected:
  TextBlock() = default;
  ~TextBlock() = default;

  virtual Rect TextBox() const = 0;
  // After any change that moves glyphs.
  virtual void OnTextChanged() = 0;

  void GenerateInfo(const Typesetter::Ink& ink);
  const std::shared_ptr<TextInfo>& SharedInfo() const { return mInfo; }
  // In TextBlockScripting.h.
  template <class T, class Base>
  static void DescribeText(Class<T, Base>& c);

  bool mRichText = true;
  bool mWraps = true;
  HorizontalAlignment mHorizontalAlignment = HorizontalAlignment::Left;
  VerticalAlignment mVerticalAlignment = VerticalAlignment::Top;

 private:
  template <class T>
  void SetContent(T& field, T value) {
    mIsLoaded &= field == value;
    SetStyle(field, std::move(value));
  }
  template <class T>
  void SetStyle(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    OnTextChanged();
  }
  TextStyle Style() const;
  Typesetter& Loaded();

  std::string mText;
  Handle<FontAsset> mFont;
  float mFontSize = 24;
  TextOverflow mOverflow = TextOverflow::Overflow;
  Vector4 mMargin;
  float mLineSpacing = 0;

  Typesetter mTypesetter;
  bool mIsLoaded = false;
  std::shared_ptr<TextInfo> mInfo = std::make_shared<TextInfo>();
};

}  // namespace Engine
