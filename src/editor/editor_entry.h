#pragma once
// Where the menu hands over to the exercise editor.
namespace lx::tk {
class Form;
}

namespace lx {

// Opens the editor from `from` (the menu), which hides itself when this
// returns true; false when the program has no editor.
bool ShowEditor(tk::Form& from);

}  // namespace lx
