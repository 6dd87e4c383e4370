#include "anigif/ucanigif.h"

namespace lx {

ucAniGIF::ucAniGIF(QWidget* parent) : QWidget(parent) {}
ucAniGIF::~ucAniGIF() = default;

bool ucAniGIF::LoadAnimatedGIF_File(const QString&) { return false; }

}  // namespace lx
