#pragma once
// Sound and quoting helpers shared by every window.
#include <QString>

class QWidget;

namespace lx {

// Plays SoundPath + name without waiting; a sound still playing is cut off.
void PlayWave(const QString& name);
// Plays the file at `path` the same way, only if it can be opened.
void PlayWaveFile(const QString& path);
// "Mistake.wav", then a message box with one OK button.
void MistakeBox(const QString& text, QWidget* owner = nullptr, const QString& title = QStringLiteral("Lexavo"));

// Double quotes become character 165, then blanks at both ends are removed.
// The result is left in G.ConvertedText and returned.
QString EncodeQuotes(const QString& text);
// Character 165 becomes a double quote; nothing is trimmed.
QString DecodeQuotes(const QString& text);

}  // namespace lx
