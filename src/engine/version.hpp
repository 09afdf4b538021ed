// What this build is: the version the player sees and the build it came from.
#pragma once

namespace ryx {

struct Build_info {
  const char* version;
  const char* date;
  const char* time;
  const char* preset;
  const char* author;
  const char* system; // the system the build runs on
  const char* arch;
};

inline constexpr Build_info build_info{"v0.273.3.0", "24.10.2026", "15:22", "stable-x64",
                                       "R.Y.X team", "Linux",      "x64"};

} // namespace ryx
