#pragma once
#include <string>

#include "engine/scene/Templates.h"

namespace mischief {

class RetryScreen;

// Hands out the screens a mini-game may put up by itself. The templates live in the resources
// store and are loaded once, on first use.
namespace ScreenLoader {

inline const std::string RETRY_SCREEN_PATH = "UI/RetryScreen";

// A fresh copy of the retry screen under the first canvas in the scene (at the root if none).
RetryScreen& RetryScreen();

// The retry screen's template (registered in the resources store if nobody has yet).
const eng::Template& RetryScreenTemplate();

}  // namespace ScreenLoader
}  // namespace mischief
