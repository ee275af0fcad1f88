#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace eng {

// An HTTP request made through the page's own fetch (the browser build, which has no sockets).
// The browser follows redirects itself and applies its cross-origin rules.
struct BrowserRequest {
  std::string method = "GET";
  std::string url;  // absolute, or relative to the page
  std::string body;
  std::string contentType;  // sent with a body
  int timeoutSeconds = 10;
  size_t maxBodyBytes = size_t(1) << 20;
};

struct BrowserResponse {
  int status = 0;  // 0: no answer, see error
  std::string body;
  std::string retryAfter;  // the Retry-After header, as sent
  std::string error;       // why there is no answer, or the body was refused
};

// A request in flight. Dropping the handle (or Cancel) aborts it: `done` is then never called.
class BrowserFetchHandle {
 public:
  virtual ~BrowserFetchHandle() = default;
  virtual void Cancel() = 0;
};

// Starts the request and returns at once; `done` runs later on the main thread, from the
// browser's event loop. Part of the browser build only (engine/platform/web).
std::unique_ptr<BrowserFetchHandle> BrowserFetch(BrowserRequest request,
                                                 std::function<void(BrowserResponse)> done);

}  // namespace eng
