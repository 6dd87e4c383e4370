#include "editor/editor_entry.h"

#include "editor/editor.h"
#include "editor/editor_windows.h"

namespace lx {

bool ShowEditor(tk::Form& from) {
  Editor& e = editor::editorWindow();
  e.takeStateFrom(from);
  // The set-up timer resets the editor once it is on screen.
  e.Timer1.setEnabled(true);
  e.ShowModeless();
  return true;
}

}  // namespace lx
