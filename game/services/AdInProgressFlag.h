#pragma once

namespace mischief {

// The notification manager's "_IsAd": an advertisement is being requested or shown, so going to
// the background and back is the ad's doing and schedules no reminders. The pacing sets it before
// every request and clears it whenever a request ends; the notification manager reads it.
struct AdInProgressFlag {
  static inline bool _IsAd = false;
};

}  // namespace mischief
