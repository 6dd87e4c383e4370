#pragma once

namespace lx::player {

// No font of the player's screens shrinks below this size to make a text
// fit: a text longer even then overflows instead.
inline constexpr double kFontFloor = 6;

}  // namespace lx::player
