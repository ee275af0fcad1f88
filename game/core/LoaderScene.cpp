/*
 * Builds the loading scene in code: a camera, the lasting services, a canvas with titles and a
 * progress bar, the script that fills the bar, and the consent panel. The pieces are wired in
 * order: the bar image goes to the script, and the script goes into the consent manager's
 * StopComponent list. The script therefore has to exist before the panel is set up.
 */
#include <cstdlib>
#include "engine/render/Light.h"
#include "engine/scene/Camera.h"
#include "game/core/GameContent.h"
#include "game/core/LoadSceneScript.h"
#include "game/core/Scenes.h"
#include "game/core/UiKit.h"

#include "game/core/SceneServices.h"
#include "game/services/ConsentPanel.h"
#include "game/services/GDPRManager.h"
#include "game/services/SystemBrowser.h"

namespace mischief {

void BuildLoaderScene(eng::World&) {
  eng::GameObject& cameraObject = eng::GameObject::Create("Main Camera");
  cameraObject.tag = "MainCamera";
  auto& camera = cameraObject.AddComponent<eng::Camera>();
  camera.backgroundColor = eng::Color(0.98f, 0.55f, 0.36f, 1.0f);

  // The configuration store and the ad service start here and survive every later scene load.
  SceneServices::AddSurviving();

  eng::GameObject& canvas = UiKit::CreateCanvas("LoaderCanvas", 0);
  eng::Image& background =
      UiKit::CreatePanel("Background", canvas, eng::Color(0.98f, 0.55f, 0.36f, 1), 0);
  background.gameObject().GetComponent<eng::RectTransform>()->FillScreen();

  eng::Text& title = UiKit::CreateText("Title", canvas, "Mischief", 190.0f);
  UiKit::Place(title.gameObject(), eng::Vec2(0.5f, 0.62f), eng::Vec2(0), eng::Vec2(1000, 260));
  title.outlineWidth = 14.0f;
  eng::Text& subtitle = UiKit::CreateText("Subtitle", canvas, "prank your way up", 64.0f,
                                          eng::Color(1.0f, 0.95f, 0.85f, 1.0f));
  // The subtitle is placed from the same point as the title, (0.5, 0.62), and set apart by its
  // offset of -190. Moving the title means changing both calls.
  UiKit::Place(subtitle.gameObject(), eng::Vec2(0.5f, 0.62f), eng::Vec2(0, -190),
               eng::Vec2(1000, 90));

  eng::Image& track =
      UiKit::CreatePanel("ProgressTrack", canvas, eng::Color(0.2f, 0.1f, 0.1f, 0.45f), 30);
  UiKit::Place(track.gameObject(), eng::Vec2(0.5f, 0.25f), eng::Vec2(0), eng::Vec2(760, 64));
  eng::Image& bar = UiKit::CreatePanel("_progressBar", track.gameObject(), UiKit::GOLD, 0);
  // The bar is a child of the track and stretches with it, so the 760 by 64 size is set in one
  // place.
  bar.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  bar.type = eng::Image::Type::Filled;
  bar.fillMethod = eng::Image::FillMethod::Horizontal;
  // Starts empty, so that no full bar shows before the script's first update.
  bar.fillAmount = 0.0f;

  eng::GameObject& loader = eng::GameObject::Create("LoadSceneScript");
  auto& script = loader.AddComponent<LoadSceneScript>();
  script._progressBar = &bar;

  // On the first start the consent panel holds the bar until the player agrees.
  // The addresses are settings; by default the pages the game ships.
  const std::string legal = GameContent::AssetsDirectory() + "/legal";
  SystemBrowser::AllowLocalPages(legal);
  ConsentPanelOptions consent;
  const char* terms = std::getenv("MISCHIEF_TERMS_URL");
  const char* privacy = std::getenv("MISCHIEF_PRIVACY_URL");
  // An unset variable and an empty one both select the shipped page.
  consent.termsOfUseUrl = terms && *terms ? terms : "file://" + legal + "/terms.html";
  consent.privacyPolicyUrl = privacy && *privacy ? privacy : "file://" + legal + "/privacy.html";
  GDPRManager& gdpr = AddConsentPanel(consent);
  gdpr.StopComponent.push_back(eng::Ref<eng::Component>(&script));
}

}  // namespace mischief
