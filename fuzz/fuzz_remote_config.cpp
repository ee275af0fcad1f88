// Feeds arbitrary bytes to the remote configuration parsers: before the first NUL byte as a
// fetched document, after it as the kept last-good file. Whatever they hold, the store's entries
// must stay within their documented bounds once applied.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/scene/Log.h"
#include "engine/store/FileOps.h"
#include "game/services/DesktopRemoteConfigService.h"
#include "game/services/RemoteConfigDataStore.h"
#include "game/services/RemoteConfigTransport.h"

namespace {

using namespace mischief;

// Serves one parsed document as the current values.
class DocumentService : public RemoteConfigService {
 public:
  explicit DocumentService(nlohmann::json doc) : doc_(std::move(doc)) {}
  bool HasSource() const override { return true; }
  void CheckAndFixDependencies(const Context&, std::function<void(DependencyStatus)>) override {}
  void SetDefaults(std::map<std::string, nlohmann::json>) override {}
  void Fetch(std::chrono::seconds, const Context&, std::function<void()>) override {}
  RemoteConfigInfo Info() const override { return {}; }
  void Activate(const Context&, std::function<void(bool)>) override {}
  // A key the document lacks gives an empty ConfigValue, as does every key when the document is
  // not a JSON object, since find then returns end. The store therefore meets partial documents as
  // well as full ones.
  ConfigValue GetValue(std::string_view key) const override {
    auto it = doc_.find(key);
    return it == doc_.end() ? ConfigValue() : ConfigValue(*it);
  }
  bool ActivateLastGood(std::string*) override { return false; }

 private:
  nlohmann::json doc_;
};

// Aborts rather than throws, so a broken bound ends the process and the fuzzer keeps the input
// that caused it.
void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckBounds(const RemoteConfigDataStore& s) {
  Check(!s.StageIndexList.Value.empty() && s.StageIndexList.Value.size() <= 1024);
  Check(!s.PushHourList.Value.empty() && s.PushHourList.Value.size() <= 64);
  for (int h : s.PushHourList.Value) Check(h >= 0 && h <= 720);
  Check(!s.PushTextNumberList.Value.empty() && s.PushTextNumberList.Value.size() <= 64);
  for (int n : s.PushTextNumberList.Value) Check(n >= 1 && n <= 8);
  Check(s.PushTimeDecreasing.Value >= 0 && s.PushTimeDecreasing.Value <= 1440);
  // Infinity would pass the comparison with zero, so finiteness is tested too. The interval has no
  // upper bound here, while the two delays are also held to 60 below.
  for (float f : {s.InterstitialInterval.Value, s.ClearEffDelay.Value, s.ClearDelayAfterEff.Value})
    Check(std::isfinite(f) && f >= 0.0f);
  Check(s.ClearEffDelay.Value <= 60.0f && s.ClearDelayAfterEff.Value <= 60.0f);
  Check(IsPlainName(s.PushIcon.Value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The static's initializer runs on the first input only and silences the log for the rest of the
  // process.
  static bool once = (eng::SetLogSink([](std::string_view) {}), true);
  (void)once;
  std::string input(reinterpret_cast<const char*>(data), size);
  // Without a NUL, split is npos, so substr takes the whole input as the document and the
  // last-good part is skipped. The bytes "12", NUL, "{}" give the document "12" and the kept file
  // "{}".
  size_t split = input.find('\0');
  std::string document = input.substr(0, split);

  // The results are dropped: these calls look only for a crash or an escaping exception.
  ParseIntList(document);
  ParseRetryAfter(document);
  ParseSourceAddress(document, nullptr);

  // A refused document is a valid outcome; bounds are checked only for one that parses.
  if (auto doc = ParseConfigDocument(document, nullptr)) {
    RemoteConfigDataStore store;
    store.SetService(std::make_shared<DocumentService>(*doc));
    store.ApplyValues();
    CheckBounds(store);
  }

  if (split != std::string::npos) {
    // Declared before the service that is given its address, so it is destroyed after it.
    eng::MemoryFileOps fs;
    fs.files["d/last-good.json"] = input.substr(split + 1);
    DesktopRemoteConfigService::Options o;
    o.sourceUrl = "http://127.0.0.1:1/config.json";
    o.lastGoodPath = "d/last-good.json";
    o.fs = &fs;
    auto service = std::make_shared<DesktopRemoteConfigService>(std::move(o));
    std::string fetchedAt;
    if (service->ActivateLastGood(&fetchedAt)) {
      RemoteConfigDataStore store;
      store.SetService(service);
      store.ApplyValues();
      CheckBounds(store);
    }
  }
  return 0;
}
