/*
 * Converts input scripts between text, one JSON object per line, and ScriptStep values. Loading
 * reads the file, splits it into lines and checks each object against the action table; the first
 * mistake throws a ScriptError naming file and line, so a caller never gets a half-parsed script.
 * Screenshot paths stay as written until ResolveOutputFiles is run on the parsed script.
 * StepToJson goes the other way, for one step at a time.
 */
#include "game/automation/InputScript.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <set>

#include "engine/store/FileOps.h"
#include "engine/store/JsonDocument.h"

namespace mischief {
namespace {

struct ActionInfo {
  StepAction action;
  const char* name;
  std::set<std::string> fields;  // the fields it takes beyond the trigger
};

// The one place that ties an action to its name and fields: parsing, the error's list of valid
// names and StepActionName all read it. A new action needs a row here and a case in the switches
// of ParseStep and StepToJson.
const std::vector<ActionInfo>& Actions() {
  static const std::vector<ActionInfo> actions = {
      {StepAction::Down, "down", {"x", "y", "id"}},
      {StepAction::Move, "move", {"x", "y", "id"}},
      {StepAction::Up, "up", {"x", "y", "id"}},
      {StepAction::Cancel, "cancel", {"x", "y", "id"}},
      {StepAction::Tap, "tap", {"x", "y"}},
      {StepAction::Drag, "drag", {"path", "duration"}},
      {StepAction::Press, "press", {"ui"}},
      {StepAction::DumpUi, "dump_ui", {}},
      {StepAction::Autoplay, "autoplay", {"on"}},
      {StepAction::Background, "background", {}},
      {StepAction::Foreground, "foreground", {}},
      {StepAction::Screenshot, "screenshot", {"file"}},
      {StepAction::Quit, "quit", {"reason"}},
      {StepAction::Answer, "answer", {"what"}},
  };
  return actions;
}

// Builds the "file:line: field 'x': ..." messages of one line.
struct LineContext {
  // Held by reference, so a context must not outlive the file name it was made with.
  const std::string& file;
  int line;
  [[noreturn]] void Fail(const std::string& what) const {
    throw ScriptError{file + ":" + std::to_string(line) + ": " + what};
  }
  [[noreturn]] void FailField(const std::string& field, const std::string& what) const {
    Fail("field '" + field + "': " + what);
  }
};

// The field must exist, since `at` throws the JSON library's own exception rather than a
// ScriptError; callers check `contains` first. Both bounds are inclusive.
double Number(const LineContext& ctx, const nlohmann::json& j, const std::string& field, double min,
              double max) {
  const nlohmann::json& v = j.at(field);
  if (!v.is_number()) ctx.FailField(field, "expected a number, got " + v.dump());
  const double d = v.get<double>();
  // The finite test has to be explicit, because a NaN compares false against both bounds and would
  // pass.
  if (!std::isfinite(d) || d < min || d > max)
    ctx.FailField(field, "expected a number from " + nlohmann::json(min).dump() + " to " +
                             nlohmann::json(max).dump() + ", got " + v.dump());
  return d;
}

// As with Number, the field must be present. Refusing empty text here lets an empty `on` in a step
// mean that it has no event trigger.
std::string String(const LineContext& ctx, const nlohmann::json& j, const std::string& field) {
  const nlohmann::json& v = j.at(field);
  if (!v.is_string() || v.get<std::string>().empty())
    ctx.FailField(field, "expected a non-empty string, got " + v.dump());
  return v.get<std::string>();
}

// A line is one small object (a drag path is the longest); a script a long session's recording.
constexpr eng::JsonLimits LINE_LIMITS{size_t(64) << 10, 8};
constexpr size_t MAX_SCRIPT_BYTES = size_t(256) << 20;

// Reference coordinates may sit somewhat outside the screen (a drag that leaves it), not wildly.
constexpr double COORD_LIMIT = 100000.0;

// Looks for both keys before reading either, so a missing one is reported as a script error with
// its line.
eng::Vec2 Point(const LineContext& ctx, const nlohmann::json& j) {
  for (const char* f : {"x", "y"})
    if (!j.contains(f)) ctx.FailField(f, "missing");
  return {static_cast<float>(Number(ctx, j, "x", -COORD_LIMIT, COORD_LIMIT)),
          static_cast<float>(Number(ctx, j, "y", -COORD_LIMIT, COORD_LIMIT))};
}

// The action is settled first because it decides which other fields are legal; the trigger comes
// next and the action's own fields last. Any failure leaves by exception.
ScriptStep ParseStep(const LineContext& ctx, const nlohmann::json& j) {
  if (!j.is_object()) ctx.Fail("expected a JSON object, got " + j.dump());
  if (!j.contains("do")) ctx.FailField("do", "missing");
  if (!j["do"].is_string()) ctx.FailField("do", "expected a string, got " + j["do"].dump());
  const std::string name = j["do"].get<std::string>();
  const ActionInfo* info = nullptr;
  for (const ActionInfo& a : Actions())
    if (name == a.name) info = &a;
  if (!info) {
    std::string valid;
    for (const ActionInfo& a : Actions())
      valid += (valid.empty() ? "" : ", ") + std::string(a.name);
    ctx.FailField("do", "unknown action '" + name + "' (valid: " + valid + ")");
  }

  // Unknown keys are errors, so a misspelt `duration` is reported instead of quietly leaving the
  // default. The check is per action: `id` is accepted on a `down` but refused on a `tap`.
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const bool trigger =
        key == "do" || key == "at" || key == "on" || key == "delay" || key == "tick";
    if (!trigger && !info->fields.count(key)) ctx.FailField(key, "not a field of '" + name + "'");
  }

  ScriptStep step;
  step.line = ctx.line;
  step.action = info->action;
  // Autoplay's own `on` is its switch (a boolean); a string `on` is the trigger as elsewhere.
  const bool onIsTrigger =
      j.contains("on") && !(step.action == StepAction::Autoplay && j["on"].is_boolean());
  // Only `at` and `on` exclude each other; `tick` may accompany either. For autoplay, {"at": 5,
  // "on": false} is fine because that `on` is the switch, while {"at": 5, "on": "level_start"} is
  // refused.
  if (j.contains("at") && onIsTrigger) ctx.FailField("on", "a step has either 'at' or 'on'");
  if (j.contains("at")) step.at = Number(ctx, j, "at", 0.0, 1e9);
  if (onIsTrigger) step.on = String(ctx, j, "on");
  // A fractional tick is rounded to the nearest whole one, halves upward, so 2.5 becomes 3. The
  // upper bound of 1e12 keeps the result well inside int64_t.
  if (j.contains("tick"))
    step.tick = static_cast<int64_t>(std::llround(Number(ctx, j, "tick", 0.0, 1e12)));
  // A tick alone is enough of a trigger; `delay` alone is not.
  if (!step.at && step.on.empty() && !step.tick) ctx.FailField("at", "missing ('at' or 'on')");
  if (j.contains("delay")) step.delay = Number(ctx, j, "delay", 0.0, 1e9);

  switch (step.action) {
    case StepAction::Down:
    case StepAction::Move:
    case StepAction::Up:
    case StepAction::Cancel:
      step.position = Point(ctx, j);
      if (j.contains("id")) {
        const nlohmann::json& id = j["id"];
        // The type test refuses 3.0 as well as 3.5, since the JSON library keeps both as floating
        // point. The range is checked in 64 bits, before the value is narrowed to int.
        if (!id.is_number_integer() || id.get<int64_t>() < 0 || id.get<int64_t>() > 1000)
          ctx.FailField("id", "expected a whole number from 0 to 1000, got " + id.dump());
        step.id = id.get<int>();
      }
      break;
    case StepAction::Tap:
      step.position = Point(ctx, j);
      break;
    case StepAction::Drag: {
      if (!j.contains("path")) ctx.FailField("path", "missing");
      const nlohmann::json& path = j["path"];
      if (!path.is_array() || path.size() < 2)
        ctx.FailField("path", "expected at least two points [[x,y],...], got " + path.dump());
      for (const nlohmann::json& p : path) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
          ctx.FailField("path", "expected a point [x,y], got " + p.dump());
        // Range is tested on the doubles, before narrowing to float. The limit applies to each
        // coordinate separately, on both sides of zero.
        const double x = p[0].get<double>(), y = p[1].get<double>();
        if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > COORD_LIMIT ||
            std::abs(y) > COORD_LIMIT)
          ctx.FailField("path", "point out of range: " + p.dump());
        step.path.emplace_back(static_cast<float>(x), static_cast<float>(y));
      }
      if (j.contains("duration")) step.duration = Number(ctx, j, "duration", 0.0, 3600.0);
      break;
    }
    case StepAction::Press:
      if (!j.contains("ui")) ctx.FailField("ui", "missing");
      step.ui = String(ctx, j, "ui");
      break;
    case StepAction::Autoplay:
      // When `on` is an event name there is no room for the switch, so `autoplayOn` keeps its
      // default.
      if (!onIsTrigger && j.contains("on")) step.autoplayOn = j["on"].get<bool>();
      break;
    case StepAction::Screenshot:
      if (!j.contains("file")) ctx.FailField("file", "missing");
      step.file = String(ctx, j, "file");
      break;
    case StepAction::Quit:
      if (j.contains("reason")) step.reason = String(ctx, j, "reason");
      break;
    case StepAction::Answer:
      if (j.contains("what")) step.what = String(ctx, j, "what");
      break;
    case StepAction::DumpUi:
    case StepAction::Background:
    case StepAction::Foreground:
      break;
  }
  return step;
}

// The shortest decimal that reads back as the same float: recordings stay readable and replay
// the very same positions.
double ShortFloat(float v) {
  // The fewest significant digits that read back as v (std::to_chars of a float would do, but
  // not every standard library the game builds with has it).
  char buf[32];
  // Nine significant digits are enough to identify any finite float, so the loop ends with a
  // match. For 0.1f one digit already reads back the same, and the result is the double 0.1, not
  // 0.10000000149.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  return std::strtod(buf, nullptr);
}

}  // namespace

// The name points at a string literal in the table, so callers may keep it without copying. An
// action with no row gives "?", which ParseStep would reject as unknown.
const char* StepActionName(StepAction action) {
  for (const ActionInfo& a : Actions())
    if (a.action == action) return a.name;
  return "?";
}

bool InputScript::NeedsScreenshots() const {
  for (const ScriptStep& s : steps)
    if (s.action == StepAction::Screenshot) return true;
  return false;
}

bool InputScript::PacesAnswers() const {
  for (const ScriptStep& s : steps)
    if (s.action == StepAction::Answer) return true;
  return false;
}

InputScript ParseInputScript(std::string_view text, const std::string& fileName) {
  InputScript script;
  script.fileName = fileName;
  int lineNumber = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    // The carriage return counts as blank, so empty lines in a file with Windows line endings are
    // skipped too.
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) {
      if (end == text.size()) break;
      continue;
    }
    const LineContext ctx{fileName, lineNumber};
    std::string why;
    std::optional<nlohmann::json> j = eng::ParseJsonDocument(line, LINE_LIMITS, &why);
    if (!j) ctx.Fail(why);
    script.steps.push_back(ParseStep(ctx, *j));
    if (end == text.size()) break;
  }
  return script;
}

// A failed read can show up as an exception or as an empty result; both become a ScriptError, so
// callers need to handle one type for reading and parsing alike. The path doubles as the file name
// in parse messages.
InputScript LoadInputScript(const std::string& path) {
  std::optional<std::string> text;
  try {
    text = eng::PosixFileOps::Shared().Read(path, MAX_SCRIPT_BYTES);
  } catch (const std::exception& e) {
    throw ScriptError{path + ": cannot read the file (" + e.what() + ")"};
  }
  if (!text) throw ScriptError{path + ": cannot read the file"};
  return ParseInputScript(*text, path);
}

// Rewrites the steps in place and is meant to run once per script: with a relative `outDir` of
// "shots", a second run would turn shots/a.png into shots/shots/a.png. A refused path throws,
// leaving earlier steps already rewritten.
void ResolveOutputFiles(InputScript& script, const std::string& outDir, bool allowAnyPath) {
  for (ScriptStep& step : script.steps) {
    if (step.action != StepAction::Screenshot) continue;
    const LineContext ctx{script.fileName, step.line};
    const std::filesystem::path file(step.file);
    if (!allowAnyPath) {
      if (file.is_absolute())
        ctx.FailField("file", "an absolute path is not allowed here, got '" + step.file + "'");
      // Compares whole path components, so "a..b.png" passes while "a/../b.png" is refused even
      // though it would stay inside. This must come before the join below, where normalizing would
      // fold the ".." away.
      for (const auto& part : file)
        if (part == "..")
          ctx.FailField("file",
                        "a path out of the output folder is not allowed, got '" + step.file + "'");
    }
    // An absolute path gets this far only when any path is allowed, and is kept as it is.
    // Normalizing works on the text alone: "out" and "./a.png" give "out/a.png".
    if (!file.is_absolute()) step.file = (std::filesystem::path(outDir) / file).lexically_normal();
  }
}

// Writes the field names ParseStep reads, leaving out triggers the step does not have. `at` is
// rounded to milliseconds, so 1.23456 becomes 1.235, whereas positions go through ShortFloat and
// keep their exact float value.
nlohmann::json StepToJson(const ScriptStep& step) {
  nlohmann::json j = nlohmann::json::object();
  if (step.at) j["at"] = std::round(*step.at * 1000.0) / 1000.0;
  if (!step.on.empty()) j["on"] = step.on;
  if (step.tick) j["tick"] = *step.tick;
  if (step.delay > 0.0) j["delay"] = step.delay;
  j["do"] = StepActionName(step.action);
  switch (step.action) {
    case StepAction::Down:
    case StepAction::Move:
    case StepAction::Up:
    case StepAction::Cancel:
      j["x"] = ShortFloat(step.position.x);
      j["y"] = ShortFloat(step.position.y);
      j["id"] = step.id;
      break;
    case StepAction::Tap:
      j["x"] = ShortFloat(step.position.x);
      j["y"] = ShortFloat(step.position.y);
      break;
    case StepAction::Drag: {
      nlohmann::json path = nlohmann::json::array();
      for (eng::Vec2 p : step.path) path.push_back({ShortFloat(p.x), ShortFloat(p.y)});
      j["path"] = path;
      j["duration"] = step.duration;
      break;
    }
    case StepAction::Press:
      j["ui"] = step.ui;
      break;
    case StepAction::Autoplay:
      // The trigger and the switch share the key `on`. With an event trigger the key already holds
      // the event name, and writing the switch would overwrite it.
      if (step.on.empty()) j["on"] = step.autoplayOn;
      break;
    case StepAction::Screenshot:
      j["file"] = step.file;
      break;
    case StepAction::Quit:
      j["reason"] = step.reason;
      break;
    case StepAction::Answer:
      // An empty `what` is left out because ParseStep refuses empty strings; a missing one is
      // accepted.
      if (!step.what.empty()) j["what"] = step.what;
      break;
    case StepAction::DumpUi:
    case StepAction::Background:
    case StepAction::Foreground:
      break;
  }
  return j;
}

}  // namespace mischief
