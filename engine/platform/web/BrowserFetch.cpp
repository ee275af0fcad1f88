/*
 * Runs one HTTP request through Emscripten's fetch API and hands the outcome to a callback.
 * BrowserFetch builds a Request, starts it and returns the handle that owns it. Success and error
 * both arrive in Finished, which turns the fetch into a BrowserResponse, closes it and then calls
 * done. The caller must keep the handle until then, because destroying it cancels the request.
 */
#include "engine/platform/BrowserFetch.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <string_view>
#include <vector>

namespace eng {
namespace {

// The Retry-After value from the raw "name: value\r\n" header block.
std::string RetryAfter(emscripten_fetch_t* fetch) {
  const size_t length = emscripten_fetch_get_response_headers_length(fetch);
  if (length == 0) return {};
  std::string headers(length + 1, '\0');
  emscripten_fetch_get_response_headers(fetch, headers.data(), headers.size());
  // Built from c_str(), so the view stops at the first null and leaves out the spare byte added
  // for the terminator.
  std::string_view rest(headers.c_str());
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    const size_t colon = line.find(':');
    // "retry-after" has 11 characters, so a colon anywhere else rules the line out before the
    // compare. "Retry-After: 120\r" passes, leaves " 120\r" after the colon and is trimmed to
    // "120".
    if (colon == std::string_view::npos || colon != 11) continue;
    if (strncasecmp(line.data(), "retry-after", 11) != 0) continue;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
      value.remove_prefix(1);
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.remove_suffix(1);
    return std::string(value.substr(0, 64));
  }
  return {};
}

class Request final : public BrowserFetchHandle {
 public:
  Request(BrowserRequest request, std::function<void(BrowserResponse)> done)
      : request_(std::move(request)), done_(std::move(done)) {}
  ~Request() override { Cancel(); }

  void Start() {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, request_.method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(request_.timeoutSeconds) * 1000ul;
    attr.userData = this;
    attr.onsuccess = &Request::Finished;
    attr.onerror = &Request::Finished;
    if (!request_.contentType.empty()) {
      // These are raw pointers into request_, ended by the null the API looks for. Both are
      // members so that they outlast Start.
      headers_ = {"Content-Type", request_.contentType.c_str(), nullptr};
      attr.requestHeaders = headers_.data();
    }
    if (!request_.body.empty()) {
      attr.requestData = request_.body.data();
      attr.requestDataSize = request_.body.size();
    }
    fetch_ = emscripten_fetch(&attr, request_.url.c_str());
  }

  void Cancel() override {
    if (!fetch_) return;
    emscripten_fetch_t* fetch = fetch_;
    fetch_ = nullptr;
    emscripten_fetch_close(fetch);  // aborts a request in flight; its callbacks never run
  }

 private:
  static void Finished(emscripten_fetch_t* fetch) {
    auto* self = static_cast<Request*>(fetch->userData);
    BrowserResponse response;
    response.status = fetch->status;
    // Status 0 means no HTTP answer came. A 404 or 429 also comes through onerror, but has a
    // status and so keeps its body and Retry-After value.
    if (fetch->status == 0) {
      response.error = fetch->statusText[0] ? fetch->statusText : "no answer (network error)";
    } else if (fetch->numBytes > self->request_.maxBodyBytes) {
      response.error = "larger than " + std::to_string(self->request_.maxBodyBytes) + " bytes";
    } else {
      response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
      response.retryAfter = RetryAfter(fetch);
    }
    // Cleared before done runs, so a destructor triggered by the callback finds nothing to cancel.
    // The body was copied above because the close frees the fetch's data.
    self->fetch_ = nullptr;
    emscripten_fetch_close(fetch);
    // The callback may drop the handle, and with it this object: nothing of it is used after.
    std::function<void(BrowserResponse)> done = std::move(self->done_);
    if (done) done(std::move(response));
  }

  BrowserRequest request_;
  std::function<void(BrowserResponse)> done_;
  std::vector<const char*> headers_;
  emscripten_fetch_t* fetch_ = nullptr;
};

}  // namespace

std::unique_ptr<BrowserFetchHandle> BrowserFetch(BrowserRequest request,
                                                 std::function<void(BrowserResponse)> done) {
  auto r = std::make_unique<Request>(std::move(request), std::move(done));
  r->Start();
  return r;
}

}  // namespace eng
