#pragma once
// The animated picture control: loads a GIF file and plays its frames.
#include <QString>
#include <QWidget>

namespace lx {

class ucAniGIF : public QWidget {
  Q_OBJECT
 public:
  explicit ucAniGIF(QWidget* parent = nullptr);
  ~ucAniGIF() override;

  // Drops what it showed, loads the file, shows frame 1, fits itself within
  // its present size and starts playing about 20 ms later. True when at
  // least one frame was loaded.
  bool LoadAnimatedGIF_File(const QString& fileName);
};

}  // namespace lx
