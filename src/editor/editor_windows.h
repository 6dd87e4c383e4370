#pragma once
// The editor's windows, each loaded on first use and kept.
#include <array>
#include <memory>

namespace lx {
class Editor;
class SaveBox;
class SetupDialog;
class NewQuestionBox;
class MoveQuestionBox;
class InstructionForm;
}  // namespace lx

namespace lx::editor {

struct EditorWindows {
  EditorWindows();
  ~EditorWindows();
  std::unique_ptr<Editor> editor;
  std::unique_ptr<SaveBox> saveBox;
  std::array<std::unique_ptr<SetupDialog>, 5> setup;  // 1..4
  std::unique_ptr<NewQuestionBox> newQuestionBox;
  std::unique_ptr<MoveQuestionBox> moveQuestionBox;
  std::unique_ptr<InstructionForm> instructionForm;
};

Editor& editorWindow();
bool editorLoaded();
SaveBox& saveBox();
// Setup1..Setup4.
SetupDialog& setupDialog(int n);
NewQuestionBox& newQuestionBox();
MoveQuestionBox& moveQuestionBox();
InstructionForm& instructionForm();

}  // namespace lx::editor

namespace lx::forms {

// The editor and its dialogs, made on first use.
editor::EditorWindows& editorWindows();
void unloadEditorWindows();

}  // namespace lx::forms
