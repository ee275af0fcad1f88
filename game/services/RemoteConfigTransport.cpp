/*
 * Gets the text of a configuration document from a web or file address and checks that it is
 * usable. ParseSourceAddress splits and vets the address; FetchSource then reads the file, or
 * sends one request at a time and passes each redirect through ResolveRedirect, which applies the
 * same vetting again. Failures travel as a TransportResult or a nullopt with a reason. The state
 * shared between threads is the TransportCancel, through which another thread can stop the request
 * in flight. The caller hands an Ok body to ParseConfigDocument and a throttled answer's header to
 * ParseRetryAfter.
 */
#include "game/services/RemoteConfigTransport.h"

#include <sys/stat.h>

#ifndef __EMSCRIPTEN__  // the browser build has no sockets: web/RemoteConfigFetchJob.cpp
#include <httplib.h>
#endif
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mischief {
namespace {

// Only s is folded to lower case, so the prefix must be given in lower case. The folding is plain
// ASCII and ignores the locale.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes %XX pairs and leaves every other character, '+' included, as it is: "%41" gives 4 * 16 +
// 1 = 65, the letter A. A cut-off or non-hexadecimal escape refuses the whole text.
std::optional<std::string> PercentDecode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    if (i + 2 >= s.size()) return std::nullopt;
    int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    char c = static_cast<char>(hi * 16 + lo);
    // The caller's check for control characters saw only the encoded text, so an escape such as
    // %00 or %0A has to be caught here.
    if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
    out += c;
    i += 2;
  }
  return out;
}

// Lets a parser leave with one return: stores the reason, if the caller wants one, and yields
// nullopt.
std::optional<SourceAddress> Fail(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

TransportResult Error(std::string why) {
  TransportResult r;
  r.kind = TransportResult::Kind::Error;
  r.why = std::move(why);
  return r;
}

// Whether the options let a file address read this path (links followed first, so a link inside
// an allowed folder cannot lead out of it).
bool FileAllowed(const std::string& path, const TransportOptions& options) {
  if (options.fileRoots.empty() && options.namedFiles.empty()) return true;
  namespace fs = std::filesystem;
  std::error_code ec;
  // canonical needs an existing path and resolves every link, so a path that cannot be resolved is
  // refused.
  const fs::path real = fs::canonical(path, ec);
  if (ec) return false;
  for (const std::string& named : options.namedFiles)
    if (fs::canonical(named, ec) == real && !ec) return true;
  for (const std::string& root : options.fileRoots) {
    const fs::path base = fs::canonical(root, ec);
    if (ec || base.empty()) continue;
    // Compares whole path components, so /home/ab does not count as inside /home/a. Something must
    // remain after the root: the root itself is not accepted.
    auto [b, r] = std::mismatch(base.begin(), base.end(), real.begin(), real.end());
    if (b == base.end() && r != real.end()) return true;
  }
  return false;
}

// Checks run from cheap to costly, and the file is opened only after its type, place and size have
// passed. An empty file is Ok here and is refused later by ParseConfigDocument.
TransportResult ReadFile(const SourceAddress& source, const TransportOptions& options) {
  struct stat st {};
  if (::stat(source.path.c_str(), &st) != 0) return Error("the file does not exist");
  if (!FileAllowed(source.path, options))
    return Error(
        "the file is neither in the home or data directory nor the one named on the command "
        "line");
  // A FIFO or device would block the worker or never end.
  if (!S_ISREG(st.st_mode)) return Error("not a regular file");
  if (static_cast<unsigned long long>(st.st_size) > options.maxDocumentBytes)
    return Error("larger than " + std::to_string(options.maxDocumentBytes) + " bytes");
  std::ifstream in(source.path, std::ios::binary);
  if (!in) return Error("the file cannot be read");
  std::string body;
  // Asks for one byte more than the cap, so a file that grew after stat still shows as too large:
  // with a cap of 1048576, reading 1048577 bytes means refusal.
  body.resize(options.maxDocumentBytes + 1);
  in.read(body.data(), static_cast<std::streamsize>(body.size()));
  // Reaching the end of the file early sets the stream's fail state, yet gcount still tells how
  // much arrived.
  body.resize(static_cast<size_t>(in.gcount()));
  if (body.size() > options.maxDocumentBytes)
    return Error("larger than " + std::to_string(options.maxDocumentBytes) + " bytes");
  TransportResult r;
  r.kind = TransportResult::Kind::Ok;
  r.body = std::move(body);
  return r;
}

}  // namespace

std::optional<SourceAddress> ParseSourceAddress(std::string_view url, std::string* why) {
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
      return Fail(why, "the address holds a space or control character");
  SourceAddress a;
  std::string_view rest;
  if (StartsWithNoCase(url, "http://")) {
    a.scheme = SourceAddress::Scheme::Http;
    rest = url.substr(7);
  } else if (StartsWithNoCase(url, "https://")) {
    a.scheme = SourceAddress::Scheme::Https;
    rest = url.substr(8);
  } else if (StartsWithNoCase(url, "file://")) {
    a.scheme = SourceAddress::Scheme::File;
    rest = url.substr(7);
  } else {
    return Fail(why, "the address is not http://, https:// or file://");
  }
  // The fragment goes first, since it is never sent and its text must not be taken for a path or
  // query.
  if (size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);

  if (a.scheme == SourceAddress::Scheme::File) {
    // Drops the nine letters of the host and keeps the slash: "localhost/a" becomes "/a". Another
    // host leaves no leading slash and fails the next test.
    if (StartsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/')
      return Fail(why, "a file address must name an absolute path on this machine");
    if (rest.find('?') != std::string_view::npos) return Fail(why, "a file address takes no query");
    auto decoded = PercentDecode(rest);
    if (!decoded) return Fail(why, "the file address has a bad percent escape");
    a.path = *decoded;
    // Keeps the still encoded form, while path holds the decoded one used to open the file.
    a.redacted = "file://" + std::string(rest);
    return a;
  }

  // With neither slash nor question mark, end is npos: the whole rest is the host and the target
  // becomes "/".
  size_t end = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, end);
  std::string_view target = end == std::string_view::npos ? "/" : rest.substr(end);
  if (authority.find('@') != std::string_view::npos)
    return Fail(why, "credentials in the address are not supported");
  if (authority.empty()) return Fail(why, "the address has no host");
  // Brackets and colons are let through for IPv6 literals and ports.
  for (char c : authority) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    if (!ok) return Fail(why, "the host holds a character that is not allowed");
  }
  std::string scheme = a.scheme == SourceAddress::Scheme::Https ? "https://" : "http://";
  a.origin = scheme + std::string(authority);
  a.target = target.front() == '?' ? "/" + std::string(target) : std::string(target);
  std::string_view path = a.target;
  path = path.substr(0, path.find('?'));
  a.redacted = a.origin + std::string(path);
  return a;
}

// The flag is set before the lock is taken, and Attach reads it under the lock. Whichever side
// gets the lock first, either Attach sees the flag and refuses or Cancel finds the client and
// stops it.
void TransportCancel::Cancel() {
  cancelled_ = true;
#ifdef __EMSCRIPTEN__
  (void)client_;
#else
  std::lock_guard<std::mutex> lock(mutex_);
  if (client_) client_->stop();  // makes a blocked read on the socket return at once
#endif
}

bool TransportCancel::Attach(httplib::Client* client) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (Cancelled()) return false;
  client_ = client;
  return true;
}

// Must run before the attached client is destroyed. Taking the lock also waits for a Cancel that
// is just using the pointer.
void TransportCancel::Detach() {
  std::lock_guard<std::mutex> lock(mutex_);
  client_ = nullptr;
}

namespace {

#ifdef __EMSCRIPTEN__
// The browser build has no sockets: it fetches network addresses through the page (FetchJob).
TransportResult FetchOnce(const SourceAddress&, const TransportOptions&, TransportCancel&,
                          std::string*) {
  return Error("the browser build fetches network addresses through the page (FetchJob)");
}
#else
bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// One request; a redirect comes back as an Error with its Location in `location`.
TransportResult FetchOnce(const SourceAddress& source, const TransportOptions& options,
                          TransportCancel& cancel, std::string* location) {
  httplib::Client client(source.origin);
  client.set_connection_timeout(options.connectTimeoutSeconds, 0);
  client.set_read_timeout(options.readTimeoutSeconds, 0);
  client.set_write_timeout(options.readTimeoutSeconds, 0);
  // Redirects are not followed by the library, so that each hop goes through ResolveRedirect and
  // its checks.
  client.set_follow_location(false);
  client.set_keep_alive(false);
  if (source.scheme == SourceAddress::Scheme::Https)
    client.enable_server_certificate_verification(true);
  // From here until Detach another thread may call stop on this client, so no return may come
  // between the two.
  if (!cancel.Attach(&client)) return Error("cancelled");
  int status = 0;
  std::string retryAfter, body;
  bool tooBig = false;
  auto res = client.Get(
      source.target,
      [&](const httplib::Response& r) {
        status = r.status;
        retryAfter = r.get_header_value("Retry-After");
        if (IsRedirect(r.status)) *location = r.get_header_value("Location").substr(0, 2048);
        // Returning false ends the request before its body is read. Get then reports an error even
        // though a status arrived, which is why status is examined before res below.
        return r.status == 200 && !cancel.Cancelled();
      },
      [&](const char* data, size_t length) {
        // Tested before appending, so body never grows past the cap, whatever length the server
        // announced.
        if (body.size() + length > options.maxDocumentBytes) {
          tooBig = true;
          return false;
        }
        body.append(data, length);
        return !cancel.Cancelled();
      });
  cancel.Detach();
  // Comes first because a cancelled request would otherwise look like a network error or a bad
  // status.
  if (cancel.Cancelled()) return Error("cancelled");
  if (tooBig) return Error("larger than " + std::to_string(options.maxDocumentBytes) + " bytes");
  if (status == 429) {
    TransportResult r;
    r.kind = TransportResult::Kind::Throttled;
    r.retryAfter = retryAfter.substr(0, 64);
    return r;
  }
  if (IsRedirect(status)) return Error("HTTP status " + std::to_string(status));
  location->clear();
  // A status of 0 means no response headers were seen; the reason then comes from res.
  if (status != 0 && status != 200) return Error("HTTP status " + std::to_string(status));
  if (!res) return Error(httplib::to_string(res.error()));
  TransportResult r;
  r.kind = TransportResult::Kind::Ok;
  r.body = std::move(body);
  return r;
}
#endif

}  // namespace

// Turns the Location into a full address and parses that like a first address. Only http and https
// forms are built, so a redirect cannot reach a local file.
std::optional<SourceAddress> ResolveRedirect(const SourceAddress& from, std::string_view location,
                                             std::string* why) {
  if (location.empty()) return Fail(why, "the redirect names no address");
  std::string url;
  if (StartsWithNoCase(location, "http://") || StartsWithNoCase(location, "https://")) {
    // This must be tested before the single slash, which it also starts with; it takes over the
    // scheme of the redirecting address.
    url = std::string(location);
  } else if (location.substr(0, 2) == "//") {
    url =
        (from.scheme == SourceAddress::Scheme::Https ? "https:" : "http:") + std::string(location);
  } else if (location.front() == '/') {
    url = from.origin + std::string(location);
  } else if (location.find("://") != std::string_view::npos) {
    return Fail(why, "a redirect may only lead to http:// or https://");
  } else {
    // Relative to the folder of the address that redirected.
    std::string_view path = from.target;
    // The query is cut before the search for the last slash, as it may hold slashes itself. From
    // "/a/b.json?v=1" the Location "c.json" leads to "/a/c.json".
    path = path.substr(0, path.find('?'));
    url = from.origin + std::string(path.substr(0, path.rfind('/') + 1)) + std::string(location);
  }
  std::optional<SourceAddress> to = ParseSourceAddress(url, why);
  if (!to) return std::nullopt;
  if (from.scheme == SourceAddress::Scheme::Https && to->scheme != SourceAddress::Scheme::Https)
    return Fail(why, "a redirect from https:// may not leave it");
  return to;
}

TransportResult FetchSource(const SourceAddress& source, const TransportOptions& options,
                            TransportCancel& cancel) {
  if (source.scheme == SourceAddress::Scheme::File) return ReadFile(source, options);
  SourceAddress current = source;
  for (int hop = 0;; ++hop) {
    std::string location;
    TransportResult r = FetchOnce(current, options, cancel, &location);
    // Only a redirect with a Location goes on. A redirect without one returns its plain HTTP
    // status error.
    if (location.empty() || r.kind != TransportResult::Kind::Error || cancel.Cancelled()) return r;
    // hop counts the redirects already followed, so with a limit of 3 at most four requests are
    // sent and the fourth may not redirect again.
    if (hop == MAX_REDIRECTS)
      return Error("more than " + std::to_string(MAX_REDIRECTS) + " redirects");
    std::string why;
    std::optional<SourceAddress> next = ResolveRedirect(current, location, &why);
    if (!next) return Error("redirect refused: " + why);
    current = std::move(*next);
  }
}

// Accepts an empty object; single values are not looked at here but when they are converted.
std::optional<nlohmann::json> ParseConfigDocument(std::string_view text, std::string* why) {
  if (text.empty()) {
    if (why) *why = "the document is empty";
    return std::nullopt;
  }
  std::string problem;
  std::optional<nlohmann::json> doc =
      eng::ParseJsonDocument(text, CONFIG_DOCUMENT_LIMITS, &problem);
  if (!doc) {
    if (why) *why = "the document is unusable: " + problem;
    return std::nullopt;
  }
  if (!doc->is_object()) {
    if (why) *why = "the document is not a JSON object of key -> value";
    return std::nullopt;
  }
  return doc;
}

// Nine digits at most keep the number within int. The whole header must be consumed, so the date
// form of Retry-After gives nullopt; "120" gives 120 and "90000" is above the limit.
std::optional<int> ParseRetryAfter(std::string_view header) {
  if (header.empty() || header.size() > 9) return std::nullopt;
  int v = 0;
  auto [end, ec] = std::from_chars(header.data(), header.data() + header.size(), v);
  if (ec != std::errc() || end != header.data() + header.size() || v < 0 || v > 86400)
    return std::nullopt;
  return v;
}

}  // namespace mischief
