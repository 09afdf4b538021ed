#include "port/glfw3/set1-scancode.hpp"

#include <array>
#include <utility>

#include "engine/input/keys-info.hpp"

namespace port {
namespace {

// X11 numbers the evdev key codes from 8; evdev numbers the main block as set 1 does.
constexpr int x11_offset = 8;
constexpr int last_main_block_code = 88; // F12
constexpr int unmapped_base = 512;
constexpr int last_x11_code = 255;
static_assert(unmapped_base + last_x11_code == max_scancode);

// Extended keys: evdev code and set-1 scancode (0xE0 prefix as 0x100).
constexpr std::array<std::pair<int, int>, 32> extended{{
    {96, 0x11C},  // keypad Enter
    {97, 0x11D},  // right Control
    {98, 0x135},  // keypad /
    {99, 0x137},  // Print Screen
    {100, 0x138}, // right Alt
    {102, 0x147}, // Home
    {103, 0x148}, // up
    {104, 0x149}, // Page Up
    {105, 0x14B}, // left
    {106, 0x14D}, // right
    {107, 0x14F}, // End
    {108, 0x150}, // down
    {109, 0x151}, // Page Down
    {110, 0x152}, // Insert
    {111, 0x153}, // Delete
    {119, 0x146}, // Pause
    {125, 0x15B}, // left Super
    {126, 0x15C}, // right Super
    {127, 0x15D}, // Menu
    {183, 0x064}, // F13
    {184, 0x065}, {185, 0x066}, {186, 0x067}, {187, 0x068}, {188, 0x069},
    {189, 0x06A}, {190, 0x06B}, {191, 0x06C}, {192, 0x06D}, {193, 0x06E}, // F23
    {194, 0x076},                                                         // F24
    {117, 0x059},                                                         // keypad =
}};

} // namespace

int set1_from_x11(int x11_code) {
  if (x11_code < 0)
    return x11_code;
  const int evdev = x11_code - x11_offset;
  if (evdev >= 1 && evdev <= last_main_block_code)
    return evdev;
  for (const auto& [code, scancode] : extended)
    if (code == evdev)
      return scancode;
  return unmapped_base + x11_code;
}

int x11_from_set1(int scancode) {
  if (scancode < 0)
    return scancode;
  if (scancode >= unmapped_base)
    return scancode - unmapped_base;
  if (scancode >= 1 && scancode <= last_main_block_code)
    return scancode + x11_offset;
  for (const auto& [code, set1] : extended)
    if (set1 == scancode)
      return code + x11_offset;
  return -1;
}

} // namespace port
