/*
 * Consent is the mere presence of a key in the save store, and two things depend on it: the
 * world's ConsentGate and whether the listed objects and components run. Awake closes the gate
 * when the key is missing; Start then either blocks the scene and leaves the panel up, or unblocks
 * it and hides the panel. OKOnClick stores the key, opens the gate and lifts the block.
 */
#include "game/services/GDPRManager.h"

#include "engine/scene/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/automation/EventLog.h"
#include "game/services/ConsentGate.h"
#include "game/services/SystemBrowser.h"

namespace mischief {

namespace {
std::function<eng::KeyValueStore*()>& Provider() {
  static std::function<eng::KeyValueStore*()> provider;
  return provider;
}
eng::KeyValueStore* Store() {
  eng::KeyValueStore* store = Provider() ? Provider()() : nullptr;
  if (!store) eng::LogLine("Consent panel: no save store, consent is not remembered");
  return store;
}
}  // namespace

void GDPRManager::SetSaveStore(std::function<eng::KeyValueStore*()> provider) {
  Provider() = std::move(provider);
}

bool GDPRManager::ConsentGiven() {
  eng::KeyValueStore* store = Store();
  return store && store->HasKey(GDPR_OK_KEY);
}

void GDPRManager::Awake() {
  // Before anything of the scene starts: no data leaves the device until OK.
  if (!ConsentGiven()) ConsentGate::Of(world()).Close();
}

void GDPRManager::Start() {
  // With debug set and consent stored, the scene is blocked although Awake did not close the gate.
  if (!ConsentGiven() || debug) {
    SetBlocked(true);
    LogEvent("consent", {{"what", "shown"}});
    return;
  }
  SetBlocked(false);
  HidePanel();
}

void GDPRManager::OKOnClick() {
  if (eng::KeyValueStore* store = Store()) {
    // The 0 is no refusal: ConsentGiven tests only that the key exists, so any value records
    // consent.
    store->SetInt(GDPR_OK_KEY, 0);
    store->Save();
  }
  LogEvent("consent", {{"what", "accepted"}});
  ConsentGate::Of(world()).Open();
  SetBlocked(false);
  HidePanel();
}

void GDPRManager::TermsOfUseOnClick() {
  SystemBrowser::Open(TermsOfUseURL);
}
void GDPRManager::PrivacyPolicyOnClick() {
  SystemBrowser::Open(PrivacyPolicyURL);
}

void GDPRManager::SetBlocked(bool blocked) {
  for (const auto& ref : StopGameObjects)
    if (eng::GameObject* go = ref.Get()) go->SetActive(!blocked);
  for (const auto& ref : StopComponent)
    if (eng::Component* c = ref.Get()) c->SetEnabled(!blocked);
}

void GDPRManager::HidePanel() {
  gameObject().SetActive(false);
}

}  // namespace mischief
