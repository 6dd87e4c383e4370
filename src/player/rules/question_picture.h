#pragma once
// Where a question picture stands in its picture frame (Picture1, 3255 x
// 2295 with its border): stretched over the inner area, or at its own size,
// centred when smaller than the area and cut at the right and bottom when
// larger. Twips, in the frame's own coordinates.
#include <QRect>
#include <QSize>

namespace lx {

inline constexpr int kPictureAreaWidth = 3225;
inline constexpr int kPictureAreaHeight = 2265;
inline constexpr int kPictureInset = 15;  // the frame's border

// The image's place in the frame for a picture of `size` twips.
QRect PlaceQuestionPicture(QSize size, bool stretch);

}  // namespace lx
