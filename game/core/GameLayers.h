#pragma once
#include <array>
#include <string_view>

namespace eng {
class World;
}

namespace mischief {

// The named object layers the kinds share and the pairs of them whose bodies pass through each
// other. Every layer here is named in this order when a game world is made, so its number is the
// same in every run whatever kind claims it first; queries (rays, overlaps) pick layers by mask
// and are not affected by the rules.
namespace GameLayers {
inline constexpr std::string_view PLAYER = "Player";  // what a tool paints or touches
inline constexpr std::string_view BOARD = "Board";    // surfaces only probes look at
inline constexpr std::string_view FOAM = "Foam";      // soft things sprays pass through

inline constexpr std::array<std::string_view, 3> NAMES{PLAYER, BOARD, FOAM};

struct Apart {
  std::string_view a, b;
};
// A probe surface is there for rays alone: nothing bumps into it; foam sits on bodies without
// pushing them.
inline constexpr std::array<Apart, 4> APART{
    {{BOARD, "Default"}, {BOARD, PLAYER}, {BOARD, BOARD}, {FOAM, "Default"}}};

// The layer of a name in the table (or any other name, claimed on first use); -1 when full.
int Layer(std::string_view name);
// Names the table's layers and sets its rules in `world`'s physics.
void Apply(eng::World& world);
}  // namespace GameLayers

}  // namespace mischief
