/*
 * Builds the messenger screen's contents while a conversation runs. Messages, time stamps and the
 * seen mark are rows added under chatRoot, and each addition resizes the list and scrolls it to
 * its end. Replies are buttons under AnswerRoot; a tap goes through OnTap, which may ask for an
 * advertisement first, then clears the buttons and moves the graph on or runs the given callback.
 * The scene references and chatGraph are filled from outside, and AnswerRoot must be set before
 * replies are created.
 */
#include "game/minigames/chatprank/ChatPrankGameUI.h"

#include <cstdio>

#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "game/core/UiKit.h"
#include "game/services/RemoteConfigDataStore.h"
#include "game/services/RewardIntegrator.h"
#include "game/toolkit/MyExtension.h"

namespace mischief::chatprank {
namespace {
using eng::Color;
using eng::Vec2;

constexpr float BUBBLE_PAD_X = 34.0f;
constexpr float BUBBLE_PAD_Y = 24.0f;
constexpr float AVATAR = 96.0f;
const Color OTHER_BUBBLE{1.0f, 1.0f, 1.0f, 1.0f};
const Color PLAYER_BUBBLE{0.0f, 0.475f, 1.0f, 1.0f};
const Color INK{0.13f, 0.14f, 0.18f, 1.0f};
const Color QUIET{0.45f, 0.48f, 0.55f, 1.0f};

eng::Text& Label(const std::string& name, eng::GameObject& parent, const std::string& text,
                 float size, Color colour, bool bold = false) {
  eng::Text& t = UiKit::CreateText(name, parent, text, size, colour, bold);
  t.outlineWidth = 0.0f;
  return t;
}

eng::RectTransform& RectOf(eng::GameObject& go) {
  return *go.GetComponent<eng::RectTransform>();
}

eng::Sprite SpriteOf(const std::shared_ptr<eng::Texture>& tex) {
  eng::Sprite s;
  s.texture = tex;
  return s;
}
}  // namespace

// The clock's zero point is taken here, and the hint and typing dots start hidden until they are
// called for.
void ChatPrankGameUI::Awake() {
  createdAt_ = world().clock.Time();
  if (guild) guild->SetActive(false);
  if (typingTab) typingTab->SetActive(false);
}

// One minute passes per 60 seconds of game time. From the default start of 1110 minutes, 125
// seconds later gives 1112, shown as 18:32; the hours wrap to 00 after 23:59.
std::string ChatPrankGameUI::ClockText() const {
  const int minutes =
      clockStartMinutes + static_cast<int>((world().clock.Time() - createdAt_) / 60.0);
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", minutes / 60 % 24, minutes % 60);
  return buf;
}

// The running number keeps row names distinct. The height set here is what ScrollToBottom later
// adds up, so a row must get its full height now.
eng::GameObject& ChatPrankGameUI::AddRow(const std::string& name, float height) {
  eng::GameObject& row =
      eng::CreateUiObject(name + std::to_string(rows_++), chatRoot->gameObject());
  RectOf(row).SetSize(Vec2(0.0f, height));
  // The typing dots stay last while they show.
  if (typingTab && typingTab->activeSelf()) typingTab->transform().SetAsLastSibling();
  return row;
}

// Sums the list's height from the active rows, the vertical padding and the gaps between rows.
// With the template's padding of 20 + 20 and spacing of 22, rows of 96 and 60 give 96 + 60 + 40 +
// 22 = 218. The size has to be written before scrolling, or the end would be that of the shorter
// list.
void ChatPrankGameUI::ScrollToBottom() {
  if (!chatRoot) return;
  float height = 0.0f;
  if (auto* layout = chatRoot->gameObject().GetComponent<eng::VerticalLayoutGroup>()) {
    int shown = 0;
    for (eng::Transform* c : chatRoot->transform().children()) {
      if (!c->gameObject().activeSelf()) continue;
      height += RectOf(c->gameObject()).sizeDelta.y;
      ++shown;
    }
    height +=
        layout->padding.z + layout->padding.w + layout->spacing * float(std::max(0, shown - 1));
  }
  chatRoot->sizeDelta.y = height;
  if (chatScroll) MyExtension::ScrollToBottom(*chatScroll);
}

void ChatPrankGameUI::SetOtherPlayer(const CharacterInfo& info) {
  if (otherAvatar) otherAvatar->sprite = SpriteOf(info.avatar);
  if (otherName) otherName->text = info.displayName.empty() ? info.name : info.displayName;
}

void ChatPrankGameUI::CreateChat(const DialogueNode& chat) {
  // Without a graph the writer is unknown, and the message is laid out as the other person's, with
  // no picture.
  const CharacterInfo* who = chatGraph ? &chatGraph->CharacterOf(chat) : nullptr;
  const bool mine = who && who->isPlayer;
  eng::Font& font = *eng::Font::Default();
  const Vec2 size = eng::MeasureText(font, chat.text, TEXT_SIZE, BUBBLE_TEXT_WIDTH);
  // The 4 extra units keep the text area slightly wider than the measured text, so it does not
  // wrap again. Text measuring 300 by 50 gets a bubble of 372 by 98, whose padding leaves 304 for
  // the words.
  const Vec2 bubble(std::min(size.x, BUBBLE_TEXT_WIDTH) + 2 * BUBBLE_PAD_X + 4.0f,
                    size.y + 2 * BUBBLE_PAD_Y);
  eng::GameObject& row = AddRow(mine ? "PlayerChat" : "OtherChat", std::max(bubble.y, AVATAR));
  // Serves as both anchor and pivot, so the player's row mirrors the other's: right edge for 1,
  // left edge for 0.
  const float side = mine ? 1.0f : 0.0f;
  eng::Image& avatar = UiKit::CreatePanel("avatar", row, Color(1.0f), AVATAR * 0.5f);
  if (who) avatar.sprite = SpriteOf(who->avatar);
  UiKit::Place(avatar.gameObject(), Vec2(side, 1.0f), Vec2(mine ? -10.0f : 10.0f, 0.0f),
               Vec2(AVATAR), Vec2(side, 1.0f));
  eng::Image& body = UiKit::CreatePanel("Bubble", row, mine ? PLAYER_BUBBLE : OTHER_BUBBLE, 40.0f);
  // The avatar covers 10 to 106 from the side, so starting the bubble at 126 leaves a gap of 20.
  UiKit::Place(body.gameObject(), Vec2(side, 1.0f),
               Vec2(mine ? -(AVATAR + 30.0f) : AVATAR + 30.0f, 0.0f), bubble, Vec2(side, 1.0f));
  eng::Text& text =
      Label("chatContent", body.gameObject(), chat.text, TEXT_SIZE, mine ? Color(1.0f) : INK);
  text.hAlign = eng::HAlign::Left;
  RectOf(text.gameObject()).Stretch();
  RectOf(text.gameObject()).sizeDelta = Vec2(-2 * BUBBLE_PAD_X, -2 * BUBBLE_PAD_Y);
  ScrollToBottom();
}

void ChatPrankGameUI::CreateTime() {
  eng::GameObject& row = AddRow("Time", 60.0f);
  eng::Text& t = Label("timeText", row, ClockText(), 34.0f, QUIET, true);
  RectOf(t.gameObject()).Stretch();
  ScrollToBottom();
}

void ChatPrankGameUI::CreateSeen() {
  // Only the newest mark stays. The old one is hidden as well as destroyed because ScrollToBottom
  // skips inactive rows and would otherwise still count it.
  if (currentSeen) {
    currentSeen->SetActive(false);
    eng::Destroy(*currentSeen);
  }
  eng::GameObject& row = AddRow("Seen", 50.0f);
  eng::Text& t = Label("seenText", row, "Seen", 32.0f, QUIET);
  t.hAlign = eng::HAlign::Right;
  RectOf(t.gameObject()).Stretch();
  RectOf(t.gameObject()).sizeDelta = Vec2(-40.0f, 0.0f);
  currentSeen = eng::Ref<eng::GameObject>(&row);
  ScrollToBottom();
}

// Hiding does not reset isShowedGuild, so the hint comes up with the first set of replies and not
// with later ones.
void ChatPrankGameUI::ShowGuild(bool isShow) {
  if (guild) guild->SetActive(isShow);
  if (isShow) isShowedGuild = true;
}

void ChatPrankGameUI::ShowTypingTab(bool isShow) {
  if (!typingTab) return;
  typingTab->SetActive(isShow);
  if (isShow) typingTab->transform().SetAsLastSibling();
  // Needed when hiding too, since the dots' row counts towards the list's height only while
  // active.
  ScrollToBottom();
}

void ChatPrankGameUI::ClearAnswer() {
  // Hidden now, destroyed at the end of the frame: a button may be clearing itself from its own
  // click.
  for (auto& b : AnswerList)
    if (b) {
      b->gameObject().SetActive(false);
      eng::Destroy(b->gameObject());
    }
  // Emptied at once, so that code walking the list, such as the autoplay, meets only the next
  // replies.
  AnswerList.clear();
}

CPAnswerBtn& ChatPrankGameUI::AddButton(const AnswerBtnInfo& info, size_t index) {
  eng::Button& button =
      UiKit::CreateButton("AnswerBtn" + std::to_string(index), *AnswerRoot, info.text, info.color);
  RectOf(button.gameObject()).SetSize(Vec2(0.0f, 130.0f));
  auto& answer = button.gameObject().AddComponent<CPAnswerBtn>();
  answer.btn = eng::Ref<eng::Button>(&button);
  // The label is found by name, so this has to match the name CreateButton gives it. If it is not
  // found, answer.text stays unset and the autoplay passes over the button.
  auto* label = button.gameObject().transform().Find("AnswerBtn" + std::to_string(index) + "Label");
  if (label) {
    eng::Text* t = label->gameObject().GetComponent<eng::Text>();
    t->fontSize = 44.0f;
    t->bestFit = true;
    t->minSize = 30.0f;
    RectOf(label->gameObject()).sizeDelta = Vec2(-60.0f, -20.0f);
    answer.text = eng::Ref<eng::Text>(t);
  }
  UiKit::AddRewardMark(button);
  answer.adMark = eng::Ref<eng::GameObject>(&button.transform().Find("RewardMark")->gameObject());
  answer.SetInfo(info);
  // Without a config store a rewarded reply needs its advertisement; with one, MinigameReward
  // decides. When that is off, even a rewarded reply counts as already paid and its mark is
  // hidden.
  const bool paid =
      !RemoteConfigDataStore::Instance() || RemoteConfigDataStore::Instance()->MinigameReward.Value;
  answer._adTapped = !(info.isRewarded && paid);
  answer.adMark->SetActive(!answer._adTapped);
  AnswerList.emplace_back(&answer);
  return answer;
}

// A free reply acts at once; a paid one after its advertisement's reward (and is free from
// then on). A reply whose advertisement is not watched to the end stays and nothing moves on.
void ChatPrankGameUI::OnTap(CPAnswerBtn& button, std::function<void()> action) {
  if (button._adTapped) {
    action();
    return;
  }
  RewardIntegrator* ads = RewardIntegrator::Instance();
  // With no advertisement service a paid reply does nothing when tapped, and the buttons stay up.
  if (!ads) return;
  // The reward may arrive after the button has gone, so the callback holds a Ref and checks it
  // before acting.
  eng::Ref<CPAnswerBtn> b(&button);
  ads->ShowReward(
      [b, action] {
        if (!b) return;
        b->_adTapped = true;
        if (b->adMark) b->adMark->SetActive(false);
        action();
      },
      button);
}

void ChatPrankGameUI::CreateAnswer(const std::vector<AnswerBtnInfo>& answerList) {
  ClearAnswer();
  if (!isShowedGuild) ShowGuild(true);
  eng::Ref<ChatPrankGameUI> self(this);
  for (size_t k = 0; k < answerList.size(); ++k) {
    CPAnswerBtn& b = AddButton(answerList[k], k);
    eng::Ref<CPAnswerBtn> ref(&b);
    b.btn->onClick.AddListener(
        [self, ref] {
          if (!self || !ref) return;
          // Copied before the action runs, because the action's first step, ClearAnswer, gives up
          // the button that holds it.
          const int port = ref->port;
          self->OnTap(*ref, [self, port] {
            if (!self) return;
            self->ClearAnswer();
            if (self->chatGraph) self->chatGraph->AnswerQuestion(port);
            self->ShowGuild(false);
          });
        },
        b.LifeToken());
  }
}

// Offers a single button whose tap runs the callback instead of answering through the graph; the
// manager uses it for the player's opening line. The line can still require an advertisement, as
// it goes through OnTap too.
void ChatPrankGameUI::CreateAnswerWithCallback(const AnswerBtnInfo& answer,
                                               std::function<void()> callback) {
  ClearAnswer();
  if (!isShowedGuild) ShowGuild(true);
  CPAnswerBtn& b = AddButton(answer, 0);
  eng::Ref<ChatPrankGameUI> self(this);
  eng::Ref<CPAnswerBtn> ref(&b);
  b.btn->onClick.AddListener(
      [self, ref, callback] {
        if (!self || !ref) return;
        self->OnTap(*ref, [self, callback] {
          if (!self) return;
          // Cleared first: the callback may put up the next replies.
          self->ClearAnswer();
          self->ShowGuild(false);
          if (callback) callback();
        });
      },
      b.LifeToken());
}

}  // namespace mischief::chatprank
