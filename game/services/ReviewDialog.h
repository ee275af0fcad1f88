#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class Button;
}

namespace mischief {

// The in-game rating prompt of the desktop build: a dimmed screen with a panel, a line of text
// and two buttons, above every other canvas. Either button closes it.
class ReviewDialog : public eng::Component {
 public:
  static constexpr const char* MESSAGE = "Enjoying Mischief?\nTell us what you think!";
  static constexpr const char* RATE_LABEL = "Rate";
  static constexpr const char* LATER_LABEL = "Not now";

  // Builds the dialog on a new object of the current scene; `closed` runs once with "rate" or
  // "later" (or "gone" if the dialog is destroyed unanswered).
  static ReviewDialog& Open(std::function<void(const std::string& choice)> closed);

  eng::Button* RateButton() const { return rate_; }
  eng::Button* LaterButton() const { return later_; }

 protected:
  void OnDestroy() override;

 private:
  void Close(const std::string& choice);
  std::function<void(const std::string&)> closed_;
  eng::Button* rate_ = nullptr;
  eng::Button* later_ = nullptr;
};

}  // namespace mischief
