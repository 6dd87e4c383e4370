#pragma once
// Where a question picture stands in its picture frame: stretched over the
// whole area, or at its own size, centred when smaller than the area and
// cut at the right and bottom when larger. Twips.
#include <QRect>
#include <QSize>

namespace lx {

inline constexpr int kPictureAreaWidth = 3225;
inline constexpr int kPictureAreaHeight = 2265;

// The image's place in the frame for a picture of `size` twips.
QRect PlaceQuestionPicture(QSize size, bool stretch);

}  // namespace lx
