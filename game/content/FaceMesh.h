#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"

namespace mischief {

// The blend shapes of a character's face, in mesh order (weights 0..100). The first 26 follow
// the face-slider numbering the expression games use (13 is a spare "O" mouth), so a shape can
// be addressed by index as well as by name:
//   0 BrowRUp, 1 BrowRDown, 2 BrowLUp, 3 BrowLDown, 4 EyeRDownBlink, 5 EyeLDownBlink,
//   6 EyeRUpWide, 7 EyeLUpWide, 8 Smile, 9 Sad, 10 A, 11 M, 12 E, 13 O, 14 LipUp, 15 LipDown,
//   16 LookUp, 17 LookDown, 18 LookL, 19 LookR, 20 Disgust, 21 LookCross, 22 EyeRUpBlink,
//   23 EyeRDownWide, 24 EyeLUpBlink, 25 EyeLDownWide.
// Then whole expressions: 26 Surprised, 27 Angry, 28 Pain, 29 EyesClosed.
// Then lower-case aliases some face games look up: "look up", "look down", "look left",
// "look right", "EYERdown BLINK", "EYELdown BLINK", "EYERup BLINK", "EYELup BLINK".
// "DownBlink" is the upper lid coming down, "UpBlink" the lower lid coming up; both at 100
// close the eye. R and L are the character's own sides (its right is +x, it faces +z).
namespace FaceShapes {
inline constexpr std::array<std::string_view, 38> NAMES{"BrowRUp",
                                                        "BrowRDown",
                                                        "BrowLUp",
                                                        "BrowLDown",
                                                        "EyeRDownBlink",
                                                        "EyeLDownBlink",
                                                        "EyeRUpWide",
                                                        "EyeLUpWide",
                                                        "Smile",
                                                        "Sad",
                                                        "A",
                                                        "M",
                                                        "E",
                                                        "O",
                                                        "LipUp",
                                                        "LipDown",
                                                        "LookUp",
                                                        "LookDown",
                                                        "LookL",
                                                        "LookR",
                                                        "Disgust",
                                                        "LookCross",
                                                        "EyeRUpBlink",
                                                        "EyeRDownWide",
                                                        "EyeLUpBlink",
                                                        "EyeLDownWide",
                                                        "Surprised",
                                                        "Angry",
                                                        "Pain",
                                                        "EyesClosed",
                                                        "look up",
                                                        "look down",
                                                        "look left",
                                                        "look right",
                                                        "EYERdown BLINK",
                                                        "EYELdown BLINK",
                                                        "EYERup BLINK",
                                                        "EYELup BLINK"};
inline constexpr int SMILE = 8;
inline constexpr int SURPRISED = 26;
inline constexpr int ANGRY = 27;
inline constexpr int PAIN = 28;
inline constexpr int EYES_CLOSED = 29;
}  // namespace FaceShapes

struct FaceColours {
  eng::Color skin;
  eng::Color brows;
};

// The face of a round head of `headRadius` centred on the origin, looking along +z: eyes with
// pupils and lids, brows, mouth and cheeks in one vertex-coloured mesh (features stand a little
// off the head so they never fight its surface), with the blend shapes above.
std::shared_ptr<eng::Mesh> BuildFaceMesh(float headRadius, const FaceColours& colours);

}  // namespace mischief
