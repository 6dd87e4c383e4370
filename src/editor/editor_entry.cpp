#include "editor/editor_entry.h"

namespace lx {

bool ShowEditor(tk::Form& from) {
  (void)from;
  return false;
}

}  // namespace lx
