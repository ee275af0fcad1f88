#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Image.h"

namespace mischief {

// The game's emoji faces, drawn in code: a round face and an expression each. They are pictures
// of the resources store (eng::Sprites) under "emoji/<Name>", e.g. "emoji/Laugh", so stage data
// names them by path; each is drawn once, on first use.
namespace EmojiPictures {
inline constexpr const char* PREFIX = "emoji/";
inline constexpr int PIXELS = 256;  // each picture is square

// Registers every face's path (idempotent).
void Register();
// The face names in a fixed order: Smile, Laugh, Wink, Love, Cool, Sad, Cry, Angry, Surprised,
// Sleepy, Tongue, Kiss, Scared, Sick, Devil, Dizzy.
const std::vector<std::string>& Names();
// "emoji/<name>".
std::string PathOf(std::string_view name);
// Draws the face of that name (without the store's cache); an empty sprite for an unknown name.
eng::Sprite Draw(std::string_view name);
}  // namespace EmojiPictures

}  // namespace mischief
