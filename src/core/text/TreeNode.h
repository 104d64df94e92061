#pragma once

#include <map>
#include <memory>

namespace XFrameWork {

// One character on the way through the forbidden words.
struct TreeNode {
  explicit TreeNode(char16_t character) : Char(character) {}

  bool ContainChar(char16_t ch) const { return NodeDict.contains(ch); }
  TreeNode* GetChild(char16_t c) const {
    const auto found = NodeDict.find(c);
    return found == NodeDict.end() ? nullptr : found->second.get();
  }
  // The child for the character, made when there is none.
  TreeNode& AddNode(char16_t ch) {
    std::unique_ptr<TreeNode>& child = NodeDict[ch];
    if (!child) child = std::make_unique<TreeNode>(ch);
    return *child;
  }

  char16_t Char;
  bool IsEnd = false;
  // Where the last match through this node ended, in the text being filtered.
  int WordEndAt = 0;
  std::map<char16_t, std::unique_ptr<TreeNode>> NodeDict;
};

}  // namespace XFrameWork
