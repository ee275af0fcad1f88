#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/minigames/chatprank/CPAnswerBtn.h"
#include "game/minigames/chatprank/DialogueGraph.h"

namespace mischief::chatprank {

// The messenger screen: the other person in the header, the conversation in a scrolling list
// that grows, and the reply buttons under it.
class ChatPrankGameUI final : public eng::Component {
 public:
  static constexpr float SEEN_AFTER = 0.3f;
  static constexpr float TEXT_SIZE = 46.0f;
  static constexpr float BUBBLE_TEXT_WIDTH = 620.0f;

  eng::Ref<eng::RectTransform> chatRoot;  // the list's content
  eng::Ref<eng::GameObject> currentSeen;
  eng::Ref<eng::GameObject> guild;
  eng::Ref<eng::GameObject> typingTab;
  eng::Ref<eng::ScrollRect> chatScroll;
  eng::Ref<eng::GameObject> AnswerRoot;
  std::vector<eng::Ref<CPAnswerBtn>> AnswerList;
  eng::Ref<eng::Image> otherAvatar;
  eng::Ref<eng::Text> otherName;
  bool isShowedGuild = false;
  DialogueGraph* chatGraph = nullptr;  // the manager's, set when play starts
  // The clock the time stamps read: minutes of the day when the stage was made, plus game time.
  int clockStartMinutes = 18 * 60 + 30;

  void SetOtherPlayer(const CharacterInfo& info);
  void CreateChat(const DialogueNode& chat);
  void CreateTime();
  void CreateSeen();
  void CreateAnswer(const std::vector<AnswerBtnInfo>& answerList);
  void CreateAnswerWithCallback(const AnswerBtnInfo& answer, std::function<void()> callback);
  void ClearAnswer();
  void ShowGuild(bool isShow);
  void ShowTypingTab(bool isShow);
  std::string ClockText() const;

 protected:
  void Awake() override;

 private:
  eng::GameObject& AddRow(const std::string& name, float height);
  void ScrollToBottom();
  CPAnswerBtn& AddButton(const AnswerBtnInfo& info, size_t index);
  void OnTap(CPAnswerBtn& button, std::function<void()> action);
  double createdAt_ = 0.0;
  int rows_ = 0;
};

}  // namespace mischief::chatprank
