#pragma once
// The editor's windows, each loaded on first use and kept.
#include <array>
#include <memory>

namespace lx {
class Editor;
class SaveBox;
class SetupDialog;
}  // namespace lx

namespace lx::editor {

struct EditorWindows {
  EditorWindows();
  ~EditorWindows();
  std::unique_ptr<Editor> editor;
  std::unique_ptr<SaveBox> saveBox;
  std::array<std::unique_ptr<SetupDialog>, 5> setup;  // 1..4
};

Editor& editorWindow();
bool editorLoaded();
SaveBox& saveBox();
// Setup1..Setup4.
SetupDialog& setupDialog(int n);

}  // namespace lx::editor
