#pragma once

#include <string>

#include "core/text/TreeNode.h"
#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {

class XMaskWordHelper {
 public:
  using TreeNode = XFrameWork::TreeNode;
  class Trie;

  static void Describe(Engine::Class<XMaskWordHelper>& c);

  // Scripts may call these, to no effect: the framework keeps no word list.
  static void Load() {}
  static void Clear() {}
};

// Replaces forbidden words by asterisks. Positions count UTF-16 units.
class XMaskWordHelper::Trie {
 public:
  // The characters that separate words, and are passed over inside one. It holds from the next Initialize.
  void SetSkipCharList(std::string_view str);
  void Initialize();
  void Clear();
  // Words are given in lower case. One of a single character is never masked.
  void AddNode(TreeNode& node, std::string_view word);

  // Ignores case. A word that starts with a Latin letter matches only as a whole word.
  std::string Filter(std::string_view filterWord);
  // The node of the longest word that starts at `begin`, with its WordEndAt set; null when there is none.
  const TreeNode* CheckWord(std::u16string_view checkWord, int begin);

  bool IsSkipChar(char16_t c) const { return mSkipChars.find(c) != mSkipChars.npos; }
  bool Separator(char16_t ch) const { return IsSkipChar(ch); }
  static bool IsEnglishChar(char16_t ch) { return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z'); }
  bool IsWordBegin(std::u16string_view word, int pos) const;
  bool IsWordEnd(std::u16string_view word, int pos) const;

  // Null until Initialize.
  std::unique_ptr<TreeNode> Root;

 private:
  bool IsBoundary(char16_t inside, char16_t outside) const;

  std::u16string mSkipCharList;
  std::u16string mSkipChars;
};

}  // namespace XFrameWork
