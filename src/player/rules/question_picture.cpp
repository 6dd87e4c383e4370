#include "player/rules/question_picture.h"

namespace lx {

QRect PlaceQuestionPicture(QSize size, bool stretch) {
  if (stretch) return {kPictureInset, kPictureInset, kPictureAreaWidth, kPictureAreaHeight};
  const int left = size.width() >= kPictureAreaWidth ? 0 : (kPictureAreaWidth - size.width()) / 2;
  const int top = size.height() >= kPictureAreaHeight ? 0 : (kPictureAreaHeight - size.height()) / 2;
  return {kPictureInset + left, kPictureInset + top, size.width(), size.height()};
}

}  // namespace lx
