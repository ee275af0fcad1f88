#pragma once

namespace mischief {

// The screen shape (width / height) every play view is framed for: a 9:16 phone. On a taller,
// narrower phone a camera with this as its minAspect shows more above and below instead of
// losing the sides; a wider screen shows more at the sides.
inline constexpr float PLAY_VIEW_ASPECT = 9.0f / 16.0f;

}  // namespace mischief
