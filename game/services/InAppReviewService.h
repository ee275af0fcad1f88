#pragma once
#include <memory>

namespace mischief {

enum class ReviewErrorCode { NoError, Error };

// One asynchronous step of the review flow; the service sets it done (on the main thread).
struct ReviewOperation {
  bool isDone = false;
  ReviewErrorCode Error = ReviewErrorCode::NoError;
};

// The store's in-app review service as the review prompt uses it.
class InAppReviewService {
 public:
  virtual ~InAppReviewService() = default;
  // Ends with an error code; without error the service holds what the launch needs.
  virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
  // Ends with an error code; whether a prompt is really shown is the service's decision.
  virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow() = 0;
};

}  // namespace mischief
