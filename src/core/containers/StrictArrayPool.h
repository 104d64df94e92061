/*
 * Hands out arrays from stacks kept per length and takes them back for reuse. Rent pops the array
 * returned last, or allocates one when that length has none waiting. Return resets the elements
 * before it files the array, which is why Rent hands a reused one out without clearing it.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Error.h"

namespace XApp {

// Arrays for reuse, kept by their exact length. Main thread only.
template <class T>
class StrictArrayPool {
 public:
  struct Array {
    T& operator[](int index) const { return elements[index]; }

    std::unique_ptr<T[]> elements;
    int length = 0;
  };

  // Every element has its default value.
  static Array Rent(int size) {
    if (size < 0)
      throw Engine::ArgumentError("size",
                                  Engine::Concat("the length of an array must not be negative, got ", size));
    std::vector<Array>& stack = Pools()[size];
    if (stack.empty()) return {std::make_unique<T[]>(size), size};
    Array array = std::move(stack.back());
    stack.pop_back();
    return array;
  }

  static void Return(Array array) {
    // Moving an Array empties its pointer but leaves its length, so the pointer is what tells.
    if (!array.elements) throw Engine::ArgumentError("array", "there is no array to return");
    std::generate_n(array.elements.get(), array.length, [] { return T{}; });
    Pools()[array.length].push_back(std::move(array));
  }

  static void Clear() { Pools().clear(); }

 private:
  static auto& Pools() {
    static std::unordered_map<int, std::vector<Array>> pools;
    return pools;
  }
};

}  // namespace XApp
