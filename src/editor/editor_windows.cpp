#include "editor/editor_windows.h"

#include "editor/editor.h"
#include "editor/instruction_form.h"
#include "editor/question_boxes.h"
#include "editor/save_box.h"
#include "editor/setup_dialog.h"
#include "windows/forms.h"

namespace lx::editor {
namespace {

template <class T, class... Args>
T& load(std::unique_ptr<T>& slot, Args... args) {
  if (!slot) slot = std::make_unique<T>(args...);
  return *slot;
}

}  // namespace

EditorWindows::EditorWindows() = default;
EditorWindows::~EditorWindows() = default;

Editor& editorWindow() { return load(forms::editorWindows().editor); }
bool editorLoaded() { return forms::editorWindows().editor != nullptr; }
SaveBox& saveBox() { return load(forms::editorWindows().saveBox); }
SetupDialog& setupDialog(int n) { return load(forms::editorWindows().setup.at(n), n); }
NewQuestionBox& newQuestionBox() { return load(forms::editorWindows().newQuestionBox); }
MoveQuestionBox& moveQuestionBox() { return load(forms::editorWindows().moveQuestionBox); }
InstructionForm& instructionForm() { return load(forms::editorWindows().instructionForm); }

}  // namespace lx::editor

namespace lx::forms {
namespace {

std::unique_ptr<editor::EditorWindows>& editorSlot() {
  static std::unique_ptr<editor::EditorWindows> w;
  return w;
}

}  // namespace

editor::EditorWindows& editorWindows() {
  if (!editorSlot()) {
    UnloadAtQuit();
    editorSlot() = std::make_unique<editor::EditorWindows>();
  }
  return *editorSlot();
}

void unloadEditorWindows() { editorSlot().reset(); }

}  // namespace lx::forms
