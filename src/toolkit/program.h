#pragma once
// Ending the program. Tests install their own handler to see the call.
#include <functional>

namespace lx::tk {

void EndProgram();
void setEndHandler(std::function<void()> handler);

// Qt objects the program keeps outside its windows, such as the sound
// channel, must go while the application object still stands: Qt parts they
// hold (Qt Multimedia's sample cache, say) die with it, and a static that
// outlived them would touch freed memory at exit. Each asks here to be
// released; the program's end releases them, last asked first.
void ReleaseAtEnd(std::function<void()> release);
void ReleaseAll();

// The Qt objects made through the toolkit that are still alive: windows,
// timers, the sound channel and the drag controller. None may be left once
// the application object is gone.
int LiveQtObjects();

// A class that derives from it is counted by LiveQtObjects.
class LiveCount {
 protected:
  LiveCount();
  LiveCount(const LiveCount&);
  LiveCount& operator=(const LiveCount&) = default;
  ~LiveCount();
};

}  // namespace lx::tk
