#pragma once

namespace Engine {

// clang-format off
#define ENGINE_KEYS                                                                                      \
  None, Backspace, Tab, Return, Escape, Space, Delete, Insert, KeypadEnter,                              \
  Home, End, PageUp, PageDown, LeftArrow, RightArrow, UpArrow, DownArrow,                                \
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,                        \
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,                          \
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,                                                     \
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, LeftCommand, RightCommand
// clang-format on

// A phone's back key is Escape.
enum class Key { ENGINE_KEYS };

}  // namespace Engine
