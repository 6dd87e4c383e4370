#pragma once
// How a full-size window says goodbye when the program ends from it.
#include <QString>
#include <array>
#include <functional>

namespace lx::tk {
class Timer;
}

namespace lx {

using GoodbyeTimes = std::array<int, 4>;
inline constexpr GoodbyeTimes kMascotGoodbyeMs{1200, 1600, 3000, 1600};

// Draws n from 1 to 4; `show`, when the window has a mascot, gets the
// animation "Goodbye" & n & `suffix` & ".gif" to put in it; plays
// "goodbye" & n & ".wav" and starts `after` with times[n - 1]. Returns n.
int SayGoodbye(const std::function<void(const QString& gif)>& show, const QString& suffix, tk::Timer& after,
               const GoodbyeTimes& times);

// The close box of a full-size window: the closing prompt (label at
// TextSize), then in the immediate mode the goodbye, after which `end` ends
// the program, or else the end at once. False keeps the window: Cancel at
// the prompt, or a goodbye already under way.
bool CloseWithGoodbye(tk::Timer& end, const std::function<void(const QString& gif)>& show, const QString& suffix,
                      const GoodbyeTimes& times);

}  // namespace lx
