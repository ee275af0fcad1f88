#pragma once
#include <string>
#include <vector>

namespace mischief::graffiti {

// The graffiti sets the catalogue can name, each a template of pieces registered as
// "Graffiti/<Set>": "Graffiti/Lol", "Graffiti/Smile", "Graffiti/Heart".
namespace GraffitiArt {
void Register();
const std::vector<std::string>& SetNames();
}  // namespace GraffitiArt

}  // namespace mischief::graffiti
