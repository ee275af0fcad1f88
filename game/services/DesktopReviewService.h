#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "game/services/InAppReviewService.h"

namespace mischief {

class ReviewDialog;

// The desktop stand-in of the store's review service: the launch shows a small in-game dialog in
// place of the store's rating sheet, and ends when the player closes it.
class DesktopReviewService final : public InAppReviewService {
 public:
  // Shows the prompt and calls `closed` once when it has gone. Null: the built-in ReviewDialog.
  using Presenter = std::function<void(std::function<void()> closed)>;
  explicit DesktopReviewService(Presenter present = nullptr) : present_(std::move(present)) {}

  std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
  std::shared_ptr<ReviewOperation> LaunchReviewFlow() override;

  // The dialog on screen, if any (tests and automation press its buttons).
  ReviewDialog* Dialog() const { return dialog_.Get(); }

 private:
  Presenter present_;
  eng::Ref<ReviewDialog> dialog_;
};

}  // namespace mischief
