/*
 * Builds the consent dialog in code as a tree of UI objects: a canvas root holds a full-screen
 * cover and a centred card, and the card holds two texts and three buttons. The file-local helpers
 * create and position the parts. The manager component goes on the root last, takes its addresses
 * and debug flag from the options, and receives the clicks of all three buttons. The whole tree is
 * built under one deferral of Awake, and the caller gets the manager back to finish its setup.
 */
#include "game/services/ConsentPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace mischief {

namespace {

const eng::Color COVER{0.04f, 0.05f, 0.10f, 0.78f};
const eng::Color CARD{0.98f, 0.97f, 0.94f, 1.0f};
const eng::Color INK{0.12f, 0.13f, 0.20f, 1.0f};
const eng::Color LINK{0.25f, 0.58f, 0.95f, 1.0f};
const eng::Color OK_GREEN{0.30f, 0.78f, 0.36f, 1.0f};

// With both anchors on one point, size is the full size and offset runs from that point to the
// rectangle's centre. The title, anchored to the card's top edge with offset -110 and height 120,
// covers 50 to 170 units below that edge. The object must already have a RectTransform, since the
// pointer is used unchecked.
eng::RectTransform& Place(eng::GameObject& go, eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size) {
  auto& rt = *go.GetComponent<eng::RectTransform>();
  rt.anchorMin = rt.anchorMax = anchor;
  rt.pivot = eng::Vec2(0.5f);
  rt.anchoredPosition = offset;
  rt.sizeDelta = size;
  return rt;
}

eng::Text& Label(const std::string& name, eng::GameObject& parent, const std::string& text,
                 float size, eng::Color color, bool bold) {
  eng::GameObject& go = eng::CreateUiObject(name, parent);
  auto& label = go.AddComponent<eng::Text>();
  label.text = text;
  label.fontSize = size;
  label.color = color;
  label.bold = bold;
  return label;
}

// The label is a child stretched over the button, so it follows whatever size the caller later
// gives the button through Place. White text with a dark outline keeps it readable on either fill
// colour.
eng::Button& PanelButton(const std::string& name, eng::GameObject& parent, const std::string& text,
                         eng::Color color, float fontSize) {
  eng::GameObject& go = eng::CreateUiObject(name, parent);
  auto& body = go.AddComponent<eng::Image>();
  body.color = color;
  body.cornerRadius = 44.0f;
  auto& button = go.AddComponent<eng::Button>();
  eng::Text& label = Label(name + "Label", go, text, fontSize, eng::Color(1.0f), true);
  label.outlineColor = eng::Color(0.05f, 0.05f, 0.10f, 0.6f);
  label.outlineWidth = 3.0f;
  label.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  return button;
}

}  // namespace

GDPRManager& AddConsentPanel(const ConsentPanelOptions& options) {
  // Lives until the function returns, so the manager's fields below are set while Awake is still
  // held back.
  eng::World::DeferAwake defer(eng::World::Current());
  eng::GameObject& root = eng::GameObject::Create("ConsentPanel");
  auto& canvas = root.AddComponent<eng::Canvas>();
  canvas.sortOrder = options.sortOrder;
  canvas.SetAdaptive();

  eng::GameObject& cover = eng::CreateUiObject("ConsentCover", root);
  cover.GetComponent<eng::RectTransform>()->FillScreen();
  cover.AddComponent<eng::Image>().color = COVER;  // takes the touches meant for the game

  eng::GameObject& card = eng::CreateUiObject("ConsentCard", root);
  Place(card, eng::Vec2(0.5f), eng::Vec2(0.0f), eng::Vec2(900.0f, 1080.0f));
  auto& cardImage = card.AddComponent<eng::Image>();
  cardImage.color = CARD;
  cardImage.cornerRadius = 56.0f;

  Place(Label("ConsentTitle", card, ConsentTexts::TITLE, 80.0f, INK, true).gameObject(),
        eng::Vec2(0.5f, 1.0f), eng::Vec2(0.0f, -110.0f), eng::Vec2(800.0f, 120.0f));
  Place(Label("ConsentBody", card, ConsentTexts::BODY, 46.0f, INK, false).gameObject(),
        eng::Vec2(0.5f, 1.0f), eng::Vec2(0.0f, -380.0f), eng::Vec2(780.0f, 380.0f));

  // The link buttons sit 205 units either side of the centre and are 380 wide, so they cover -395
  // to -15 and 15 to 395: a gap of 30, inside the card's half width of 450.
  eng::Button& terms = PanelButton("ConsentTerms", card, ConsentTexts::TERMS_BUTTON, LINK, 46.0f);
  Place(terms.gameObject(), eng::Vec2(0.5f, 0.0f), eng::Vec2(-205.0f, 330.0f),
        eng::Vec2(380.0f, 140.0f));
  eng::Button& privacy =
      PanelButton("ConsentPrivacy", card, ConsentTexts::PRIVACY_BUTTON, LINK, 46.0f);
  Place(privacy.gameObject(), eng::Vec2(0.5f, 0.0f), eng::Vec2(205.0f, 330.0f),
        eng::Vec2(380.0f, 140.0f));
  eng::Button& ok = PanelButton("ConsentOK", card, ConsentTexts::OK_BUTTON, OK_GREEN, 64.0f);
  Place(ok.gameObject(), eng::Vec2(0.5f, 0.0f), eng::Vec2(0.0f, 140.0f), eng::Vec2(560.0f, 160.0f));

  auto& manager = root.AddComponent<GDPRManager>();
  manager.TermsOfUseURL = options.termsOfUseUrl;
  manager.PrivacyPolicyURL = options.privacyPolicyUrl;
  manager.debug = options.debug;
  // The listeners hold a Ref and test it before each call, so a click after the manager is gone
  // does nothing.
  eng::Ref<GDPRManager> ref(&manager);
  const auto life = manager.LifeToken();
  ok.onClick.AddListener(
      [ref] {
        if (ref) ref->OKOnClick();
      },
      life);
  terms.onClick.AddListener(
      [ref] {
        if (ref) ref->TermsOfUseOnClick();
      },
      life);
  privacy.onClick.AddListener(
      [ref] {
        if (ref) ref->PrivacyPolicyOnClick();
      },
      life);
  return manager;
}

}  // namespace mischief
