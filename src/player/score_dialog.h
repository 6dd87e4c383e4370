#pragma once
// The score dialogs ScoreForm12, ScoreForm14, ScoreForm16 and ScoreForm18,
// as the other windows set them.

namespace lx {

// " See the note" of the four score dialogs (the menu, when it opens an
// exercise, enables it exactly when the exercise has a note).
void SetScoreNoteOption(bool enabled);

// Selects " Try again" in the four score dialogs (a reading or review screen
// closing back to its exercise screen).
void SelectTryAgain();

}  // namespace lx
