#pragma once
#include <string>

#include "game/services/GDPRManager.h"

namespace mischief {

struct ConsentPanelOptions {
  std::string termsOfUseUrl;
  std::string privacyPolicyUrl;
  bool debug = false;
  int sortOrder = 27000;  // above the game's canvases, below the ad cover
};

// Texts of the consent panel.
namespace ConsentTexts {
inline constexpr const char* TITLE = "Your privacy";
inline constexpr const char* BODY =
    "We use data from this device to show ads and to make the game better. Please read our "
    "Terms of Use and Privacy Policy. Press OK to agree and start playing.";
inline constexpr const char* TERMS_BUTTON = "Terms of Use";
inline constexpr const char* PRIVACY_BUTTON = "Privacy Policy";
inline constexpr const char* OK_BUTTON = "OK";
}  // namespace ConsentTexts

// Builds the consent panel at the scene root: a full-screen cover that takes every touch, a card
// with the texts, the two link buttons ("ConsentTerms", "ConsentPrivacy") and OK ("ConsentOK").
// Fill StopGameObjects / StopComponent on the returned manager in the same frame; the panel
// decides in its Start whether to show.
GDPRManager& AddConsentPanel(const ConsentPanelOptions& options = {});

}  // namespace mischief
