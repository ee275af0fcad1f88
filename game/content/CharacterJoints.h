#pragma once

namespace mischief {

// Paths of a built character's joints below its root, as clips and reach solvers address them.
// The root stands at the feet and faces +z; "Body" carries the whole-body motion (bobs, jumps,
// falls pivot at the feet) and rests at zero, so clips work for every size of character. R is
// the character's own right (+x). Joints carry no scale; their looks hang below them as
// children named "...Mesh" (the face is the mesh renderer on FACE itself).
namespace CharacterJoints {
inline constexpr const char* BODY = "Body";
inline constexpr const char* HIPS = "Body/Hips";
inline constexpr const char* BUTT = "Body/Hips/Butt";
inline constexpr const char* SPINE = "Body/Hips/Spine";
inline constexpr const char* HEAD = "Body/Hips/Spine/Head";
inline constexpr const char* FACE = "Body/Hips/Spine/Head/Face";
inline constexpr const char* ARM_L = "Body/Hips/Spine/ArmL";
inline constexpr const char* FOREARM_L = "Body/Hips/Spine/ArmL/ForearmL";
inline constexpr const char* HAND_L = "Body/Hips/Spine/ArmL/ForearmL/HandL";
inline constexpr const char* ARM_R = "Body/Hips/Spine/ArmR";
inline constexpr const char* FOREARM_R = "Body/Hips/Spine/ArmR/ForearmR";
inline constexpr const char* HAND_R = "Body/Hips/Spine/ArmR/ForearmR/HandR";
inline constexpr const char* LEG_L = "Body/Hips/LegL";
inline constexpr const char* SHIN_L = "Body/Hips/LegL/ShinL";
inline constexpr const char* FOOT_L = "Body/Hips/LegL/ShinL/FootL";
inline constexpr const char* LEG_R = "Body/Hips/LegR";
inline constexpr const char* SHIN_R = "Body/Hips/LegR/ShinR";
inline constexpr const char* FOOT_R = "Body/Hips/LegR/ShinR/FootR";

inline constexpr const char* ALL[] = {BODY,  HIPS,      BUTT,   SPINE, HEAD,      FACE,
                                      ARM_L, FOREARM_L, HAND_L, ARM_R, FOREARM_R, HAND_R,
                                      LEG_L, SHIN_L,    FOOT_L, LEG_R, SHIN_R,    FOOT_R};
}  // namespace CharacterJoints

// Lengths of the skeleton in the root's space, equal for every look (a child is the same
// skeleton with its root scaled by CharacterLook::CHILD_SCALE), so the clips fit everyone.
namespace CharacterSizes {
inline constexpr float ANKLE = 0.08f;  // foot joint above the sole
inline constexpr float SHIN = 0.32f;   // knee to ankle
inline constexpr float THIGH = 0.32f;  // hip to knee
inline constexpr float HIP_HEIGHT = ANKLE + SHIN + THIGH;
inline constexpr float HIP_WIDTH = 0.11f;    // each leg's joint off the middle
inline constexpr float SPINE_UP = 0.05f;     // spine joint above the hips
inline constexpr float SHOULDER_UP = 0.40f;  // shoulders above the spine joint
inline constexpr float SHOULDER_OUT = 0.27f;
inline constexpr float NECK_UP = 0.47f;  // head joint above the spine joint
inline constexpr float UPPER_ARM = 0.25f;
inline constexpr float FOREARM = 0.22f;
inline constexpr float HEAD_RADIUS = 0.26f;  // adult; the head's centre is one radius above
}  // namespace CharacterSizes

}  // namespace mischief
