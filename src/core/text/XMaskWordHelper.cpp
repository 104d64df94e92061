/*
 * Masks listed words in a text by walking a tree of characters. Initialize makes the root, AddNode
 * hangs words below it, and Filter tries CheckWord where a word may begin. CheckWord leaves the
 * end of a match in the tree's own node, so Filter reads it before the next search.
 */
#include "core/text/XMaskWordHelper.h"

#include "engine/base/Unicode.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;
using Trie = XMaskWordHelper::Trie;

void Trie::SetSkipCharList(std::string_view str) { mSkipCharList = ToUtf16(str); }

void Trie::Initialize() {
  Root = std::make_unique<TreeNode>(u' ');
  mSkipChars = mSkipCharList;
}

// `mSkipCharList` stays, so the next Initialize brings the separators back.
void Trie::Clear() {
  Root.reset();
  mSkipChars.clear();
}

void Trie::AddNode(TreeNode& node, std::string_view word) {
  if (word.empty()) return;
  TreeNode* last = &node;
  for (const char16_t unit : ToUtf16(word)) last = &last->AddNode(unit);
  last->IsEnd = true;
}

std::string Trie::Filter(std::string_view filterWord) {
  std::u16string result = ToUtf16(filterWord);
  const std::u16string text = ToUtf16(ToLower(filterWord));
  for (int begin = 0; begin < std::ssize(text); ++begin) {
    const bool isLatin = IsEnglishChar(text[begin]);
    if (IsSkipChar(text[begin]) || (isLatin && !IsWordBegin(text, begin))) continue;
    const TreeNode* match = CheckWord(text, begin);
    if (!match || (isLatin && !IsWordEnd(text, match->WordEndAt))) continue;
    // WordEndAt is the last unit of the match, hence the 1. With "-" as a skip character and the
    // word "bad", "b-ad x" becomes "**** x".
    std::fill(result.begin() + begin, result.begin() + match->WordEndAt + 1, u'*');
    begin = match->WordEndAt;
  }
  return ToUtf8(result);
}

const TreeNode* Trie::CheckWord(std::u16string_view checkWord, int begin) {
  TreeNode* node = Require(Root, "the root of the word list").GetChild(At(checkWord, begin));
  TreeNode* match = nullptr;
  for (int at = begin + 1; node && at < std::ssize(checkWord); ++at) {
    const char16_t unit = checkWord[at];
    TreeNode* child = node->GetChild(unit);
    if (child) node = child;
    if (IsSkipChar(unit)) continue;
    // A repeated character is passed over, so "baad" matches "bad". In "badd" the second d finds
    // `match` set and moves its end from 2 to 3.
    const bool isDoubled = !child && unit == checkWord[at - 1];
    if (!child && !isDoubled) break;
    const bool endsWord = child && child->IsEnd;
    if (endsWord) match = child;
    if (match && (endsWord || isDoubled)) match->WordEndAt = at;
  }
  return match;
}

bool Trie::IsWordBegin(std::u16string_view word, int pos) const {
  return pos == 0 || (pos > 0 && pos < std::ssize(word) && IsBoundary(word[pos], word[pos - 1]));
}

bool Trie::IsWordEnd(std::u16string_view word, int pos) const {
  const int last = std::ssize(word) - 1;
  return pos == last || (pos >= 0 && pos < last && IsBoundary(word[pos], word[pos + 1]));
}

// For a Latin letter, a neighbour that is not one is enough: "bad" is a whole word in "bad1" but
// not in "badly".
bool Trie::IsBoundary(char16_t inside, char16_t outside) const {
  return (Separator(outside) && !Separator(inside)) || (IsEnglishChar(inside) && !IsEnglishChar(outside));
}

void XMaskWordHelper::Describe(Class<XMaskWordHelper>& c) {
  c.Publish("XFrameWork.XMaskWordHelper");
  c.Method<&XMaskWordHelper::Load>("Load");
  c.Method<&XMaskWordHelper::Clear>("Clear");
}
ENGINE_CLASS(XMaskWordHelper);

}  // namespace XFrameWork
