#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/JsonDocument.h"

namespace httplib {
class Client;
}

namespace mischief {

// Where the configuration document comes from: an http://, https:// or file:// address.
struct SourceAddress {
  enum class Scheme { Http, Https, File };
  Scheme scheme = Scheme::Http;
  std::string origin;  // "http://host:port" (network schemes)
  std::string target;  // path and query sent in the request (network schemes)
  std::string path;    // the file (file scheme), percent-decoded
  // The address without query, fragment or credentials: what diagnostics and the last-good copy
  // name, so a token in a query never reaches a log or a file.
  std::string redacted;
};

// Refuses anything but the three schemes, credentials in the address, a file address that is not
// absolute or names another host, and control characters or spaces.
std::optional<SourceAddress> ParseSourceAddress(std::string_view url, std::string* why);

// What a configuration document may be: the transport's size cap, and no deeper nesting than a
// document of key -> value needs (values are scalars or short lists).
inline constexpr eng::JsonLimits CONFIG_DOCUMENT_LIMITS{size_t(1) << 20, 64};

struct TransportOptions {
  int connectTimeoutSeconds = 3;
  int readTimeoutSeconds = 10;
  size_t maxDocumentBytes = CONFIG_DOCUMENT_LIMITS.maxBytes;
  // The files a file:// address may read. With neither list set, any regular file; else only a
  // file that, once its links are followed, is one of namedFiles (named by the user on the
  // command line) or lies inside one of fileRoots (the home and the data directory).
  std::vector<std::string> fileRoots;
  std::vector<std::string> namedFiles;
};

struct TransportResult {
  enum class Kind { Ok, Throttled, Error };
  Kind kind = Kind::Error;
  std::string body;        // Ok: the document's text
  std::string retryAfter;  // Throttled: the server's Retry-After header, as sent (may be empty)
  std::string why;         // Error: what went wrong, for the diagnostic line
};

// Lets another thread stop a request in flight (the service shutting down).
class TransportCancel {
 public:
  void Cancel();
  bool Cancelled() const { return cancelled_.load(); }
  // The request in flight, which Cancel stops; false (attaching nothing) once cancelled.
  bool Attach(httplib::Client* client);
  void Detach();

 private:
  std::atomic<bool> cancelled_{false};
  std::mutex mutex_;
  httplib::Client* client_ = nullptr;
};

// Blocking: runs on a worker thread. An HTTP 200 is Ok, a 429 Throttled, anything else (other
// statuses, network errors, a document above maxDocumentBytes, a file that is not a regular file
// or not one the options allow) an Error. Redirects (301, 302, 303, 307, 308) are followed, at most
// MAX_REDIRECTS of them, to the same scheme or from http:// to https://, never from https:// to
// http://.
constexpr int MAX_REDIRECTS = 3;
TransportResult FetchSource(const SourceAddress& source, const TransportOptions& options,
                            TransportCancel& cancel);

// Where a redirect from `from` leads: its Location (an absolute address, an absolute path on the
// same host, or a path relative to the folder of `from`), checked as the first address is, and
// refused when it would go from https:// to http://.
std::optional<SourceAddress> ResolveRedirect(const SourceAddress& from, std::string_view location,
                                             std::string* why);

// One fetch of a source, running in the background. `done` gets the result once: on the job's
// worker thread (desktop, through FetchSource) or on the main thread from the browser's event
// loop (the browser build, through the page's fetch). Destroying the job stops the fetch and waits
// for its worker; `done` is not called after that. Cancel stops it without waiting.
class FetchJob {
 public:
  using Done = std::function<void(TransportResult)>;
  virtual ~FetchJob() = default;
  virtual void Cancel() = 0;
  static std::unique_ptr<FetchJob> Start(const SourceAddress& source,
                                         const TransportOptions& options, Done done);
};

// A configuration document is one JSON object of key -> value, within CONFIG_DOCUMENT_LIMITS.
// nullopt with the reason otherwise.
std::optional<nlohmann::json> ParseConfigDocument(std::string_view text, std::string* why);

// Seconds of a Retry-After header made of digits only, 0..86400; nullopt otherwise.
std::optional<int> ParseRetryAfter(std::string_view header);

}  // namespace mischief
