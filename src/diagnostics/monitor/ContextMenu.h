#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace XApp {

// An entry of a component's context menu in the editor, which finds it by its label.
template <class T>
struct ContextMenuEntry {
  std::string_view label;
  void (T::*run)();
};

// Runs the entry with that label; false when there is none.
template <class T>
bool RunContextMenuEntry(T& target, std::span<const ContextMenuEntry<T>> entries, std::string_view label) {
  const auto found = std::ranges::find(entries, label, &ContextMenuEntry<T>::label);
  if (found == entries.end()) return false;
  (target.*found->run)();
  return true;
}

}  // namespace XApp
