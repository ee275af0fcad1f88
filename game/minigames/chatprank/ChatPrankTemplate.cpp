/*
 * Builds the chat stage in code: a root with the game manager, a camera, and a canvas holding the
 * backdrop, header, message list and reply area. ChatPrankGameUI is added to the canvas first,
 * because the three Build helpers then store the objects they create in its references. Those
 * references, together with gameUI on the manager, are how the running game reaches the screen.
 * The list and the reply area share the layout constants, so moving one shifts the other's bounds.
 */
#include "game/minigames/chatprank/ChatPrankTemplate.h"

#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/UiKit.h"
#include "game/minigames/chatprank/ChatPrankGameManager.h"
#include "game/minigames/chatprank/ChatScripts.h"

namespace mischief::chatprank {
namespace {
using eng::Color;
using eng::Vec2;

const Color BACKDROP{0.90f, 0.93f, 0.98f, 1.0f};
const Color HEADER{1.0f, 1.0f, 1.0f, 1.0f};
const Color INK{0.13f, 0.14f, 0.18f, 1.0f};
// Reference units, from the top (y down) and the bottom: the header under the level's own
// heading, the conversation, the replies above the banner.
constexpr float HEADER_TOP = 330.0f;
constexpr float HEADER_HEIGHT = 150.0f;
// Comes to 330 + 150 + 20 = 500 units below the canvas top.
constexpr float LIST_TOP = HEADER_TOP + HEADER_HEIGHT + 20.0f;
constexpr float ANSWERS_BOTTOM = 215.0f;
constexpr float ANSWERS_HEIGHT = 450.0f;
// Comes to 215 + 450 + 30 = 695 units above the canvas bottom.
constexpr float LIST_BOTTOM = ANSWERS_BOTTOM + ANSWERS_HEIGHT + 30.0f;

eng::RectTransform& RectOf(eng::GameObject& go) {
  return *go.GetComponent<eng::RectTransform>();
}

eng::Text& Label(const std::string& name, eng::GameObject& parent, const std::string& text,
                 float size, Color colour, bool bold) {
  eng::Text& t = UiKit::CreateText(name, parent, text, size, colour, bold);
  t.outlineWidth = 0.0f;
  return t;
}

void BuildHeader(eng::GameObject& canvas, ChatPrankGameUI& ui) {
  eng::Image& header = UiKit::CreatePanel("Header", canvas, HEADER, 36.0f);
  // Anchored to the top edge, where y counts upwards, so the distance down is negative.
  UiKit::Place(header.gameObject(), Vec2(0.5f, 1.0f), Vec2(0, -HEADER_TOP),
               Vec2(1020, HEADER_HEIGHT), Vec2(0.5f, 1.0f));
  eng::Image& avatar = UiKit::CreatePanel("otherAvatar", header.gameObject(), Color(1.0f), 55.0f);
  UiKit::Place(avatar.gameObject(), Vec2(0.0f, 0.5f), Vec2(30, 0), Vec2(110), Vec2(0.0f, 0.5f));
  ui.otherAvatar = eng::Ref<eng::Image>(&avatar);
  // Left empty here; SetOtherPlayer writes the name when play starts.
  eng::Text& name = Label("otherName", header.gameObject(), "", 56.0f, INK, true);
  name.hAlign = eng::HAlign::Left;
  UiKit::Place(name.gameObject(), Vec2(0.0f, 0.5f), Vec2(170, 14), Vec2(800, 70), Vec2(0.0f, 0.5f));
  ui.otherName = eng::Ref<eng::Text>(&name);
  eng::Text& online = Label("onlineText", header.gameObject(), "online", 34.0f,
                            Color(0.25f, 0.7f, 0.35f, 1.0f), false);
  online.hAlign = eng::HAlign::Left;
  UiKit::Place(online.gameObject(), Vec2(0.0f, 0.5f), Vec2(172, -40), Vec2(400, 44),
               Vec2(0.0f, 0.5f));
}

void BuildList(eng::GameObject& canvas, ChatPrankGameUI& ui) {
  eng::GameObject& view = eng::CreateUiObject("chatScroll", canvas);
  eng::RectTransform& v = RectOf(view);
  v.anchorMin = Vec2(0.0f, 0.0f);
  v.anchorMax = Vec2(1.0f, 1.0f);
  // With stretched anchors, sizeDelta is added to the parent's size and the position shifts the
  // centre. On a canvas 1920 high the view is 1920 - 1195 = 725 tall with its centre raised by
  // 97.5, which leaves exactly 500 above and 695 below.
  v.sizeDelta = Vec2(-40.0f, -(LIST_TOP + LIST_BOTTOM));
  v.anchoredPosition = Vec2(0.0f, (LIST_BOTTOM - LIST_TOP) * 0.5f);
  view.AddComponent<eng::Mask>().showMaskGraphic = false;
  auto& scroll = view.AddComponent<eng::ScrollRect>();
  ui.chatScroll = eng::Ref<eng::ScrollRect>(&scroll);

  eng::GameObject& content = eng::CreateUiObject("chatRoot", view);
  eng::RectTransform& c = RectOf(content);
  c.anchorMin = Vec2(0.0f, 1.0f);
  c.anchorMax = Vec2(1.0f, 1.0f);
  // Pinned at its top edge, the content grows downwards as ScrollToBottom raises its height from
  // zero.
  c.pivot = Vec2(0.5f, 1.0f);
  c.sizeDelta = Vec2(0.0f, 0.0f);
  auto& layout = content.AddComponent<eng::VerticalLayoutGroup>();
  // The last two values are the vertical padding, which ScrollToBottom adds to the height it
  // computes.
  layout.padding = eng::Vec4(10, 10, 20, 20);
  layout.spacing = 22.0f;
  scroll.content = eng::Ref<eng::RectTransform>(&c);
  ui.chatRoot = eng::Ref<eng::RectTransform>(&c);

  // The other person typing: three dots in a bubble, kept last in the list while shown.
  eng::GameObject& typing = eng::CreateUiObject("typingTab", content);
  // The row needs a height of its own, since it counts in the list's height while shown.
  RectOf(typing).SetSize(Vec2(0.0f, 90.0f));
  eng::Image& bubble = UiKit::CreatePanel("TypingBubble", typing, Color(1.0f), 40.0f);
  // 126 is where the other person's bubbles start as well (avatar 96 + 30), so the dots line up
  // with the messages.
  UiKit::Place(bubble.gameObject(), Vec2(0.0f, 0.5f), Vec2(126, 0), Vec2(170, 80),
               Vec2(0.0f, 0.5f));
  for (int i = 0; i < 3; ++i) {
    eng::Image& dot =
        UiKit::CreatePanel("Dot", bubble.gameObject(), Color(0.6f, 0.63f, 0.7f, 1.0f), 12.0f);
    UiKit::Place(dot.gameObject(), Vec2(0.5f), Vec2(-44.0f + 44.0f * i, 0), Vec2(24));
    // Each dot swells to 1.35 and back without end. Starts at 0, 0.15 and 0.3 seconds make the
    // movement run from left to right, and the link ties the tween to its dot.
    eng::Tweens::Scale(dot.transform(), 1.35f, 0.3f)
        .SetDelay(0.15f * i)
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetLink(dot.gameObject());
  }
  ui.typingTab = eng::Ref<eng::GameObject>(&typing);
}

void BuildAnswers(eng::GameObject& canvas, ChatPrankGameUI& ui) {
  eng::GameObject& root = eng::CreateUiObject("AnswerRoot", canvas);
  // Sized for three replies: buttons of 130 with gaps of 18 under a padding of 20 take 20 + 390 +
  // 36 = 446 of the 450 units. A fourth would need 594.
  UiKit::Place(root, Vec2(0.5f, 0.0f), Vec2(0, ANSWERS_BOTTOM), Vec2(960, ANSWERS_HEIGHT),
               Vec2(0.5f, 0.0f));
  auto& layout = root.AddComponent<eng::VerticalLayoutGroup>();
  layout.spacing = 18.0f;
  layout.padding = eng::Vec4(0, 0, 20, 0);
  ui.AnswerRoot = eng::Ref<eng::GameObject>(&root);

  eng::Image& hint = UiKit::CreatePanel("guild", canvas, UiKit::PANEL_DARK, 30.0f);
  // Sits 10 units above the reply area, at 675 from the bottom.
  UiKit::Place(hint.gameObject(), Vec2(0.5f, 0.0f), Vec2(0, ANSWERS_BOTTOM + ANSWERS_HEIGHT + 10),
               Vec2(560, 70), Vec2(0.5f, 0.0f));
  eng::Text& text =
      Label("guildText", hint.gameObject(), "Pick a reply!", 40.0f, UiKit::GOLD, true);
  RectOf(text.gameObject()).Stretch();
  ui.guild = eng::Ref<eng::GameObject>(&hint.gameObject());
}
}  // namespace

eng::GameObject& BuildChatPrankTemplate() {
  eng::GameObject& root = eng::GameObject::Create("ChatPrankStage");
  auto& game = root.AddComponent<ChatPrankGameManager>();
  const auto names = ChatScripts::Names();
  // The first script is only a fallback: the manager uses it when Init has set no conversation.
  // With no scripts at all it stays null, and a stage without its own conversation does not begin
  // play.
  if (!names.empty()) game.defaultScript = ChatScripts::Find(names.front());

  eng::GameObject& camGo = eng::GameObject::Create("MainCamera", &root.transform());
  auto& cam = camGo.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  cam.backgroundColor = BACKDROP;

  eng::GameObject& canvas = UiKit::CreateCanvas("ChatPrankCanvas", 4);
  // Under the root, the canvas belongs to the stage and goes wherever the root goes.
  canvas.transform().SetParent(&root.transform(), false);
  eng::Image& backdrop = UiKit::CreatePanel("Backdrop", canvas, BACKDROP, 0.0f);
  RectOf(backdrop.gameObject()).Stretch();
  // A full-screen panel would otherwise be a target for touches; this one is only there to be
  // seen.
  backdrop.raycastTarget = false;
  auto& ui = canvas.AddComponent<ChatPrankGameUI>();
  BuildHeader(canvas, ui);
  BuildList(canvas, ui);
  BuildAnswers(canvas, ui);
  game.gameUI = eng::Ref<ChatPrankGameUI>(&ui);
  return root;
}

}  // namespace mischief::chatprank
