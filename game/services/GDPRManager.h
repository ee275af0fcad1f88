#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace eng {
class KeyValueStore;
}

namespace mischief {

// The consent panel of the first start. Until the player presses OK, the listed scene objects
// are switched off and the listed components disabled; OK records consent for good (the key
// "GDPR_OK" in the save store) and lets them run. On every later start the panel lets them run
// and hides itself at once. Its two link buttons open the documents in the system browser.
// Without consent it keeps the world's ConsentGate closed until OK, so nothing that sends data
// off the device starts before.
class GDPRManager final : public eng::Component {
 public:
  static constexpr const char* GDPR_OK_KEY = "GDPR_OK";

  std::string TermsOfUseURL;
  std::string PrivacyPolicyURL;
  // Shows the panel even when consent was given.
  bool debug = false;
  std::vector<eng::Ref<eng::GameObject>> StopGameObjects;
  std::vector<eng::Ref<eng::Component>> StopComponent;

  void OKOnClick();
  void TermsOfUseOnClick();
  void PrivacyPolicyOnClick();

  // True once the save store holds the consent key.
  static bool ConsentGiven();

  // How the panel reaches the save store (the game's typed store lives above the services); the
  // app sets it once, e.g. to [] { return &SaveStore(); }. Without one consent cannot be kept:
  // the panel shows on every start, with one diagnostic line.
  static void SetSaveStore(std::function<eng::KeyValueStore*()> provider);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetBlocked(bool blocked);
  void HidePanel();
};

}  // namespace mischief
