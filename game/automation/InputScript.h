#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Math.h"

namespace mischief {

// What a script step does. Pointer positions are in the reference space (ReferenceSpace.h).
enum class StepAction {
  Down,
  Move,
  Up,
  Cancel,
  Tap,
  Drag,
  Press,
  DumpUi,
  Autoplay,
  Background,
  Foreground,
  Screenshot,
  Quit,
  Answer,
};

const char* StepActionName(StepAction action);

// One line of an input script. Steps run in file order: a step waits for the one before it to
// finish, then for its own trigger:
//  - `at`: the game time (the log's `t`) has reached this value;
//  - `on`: an event of this name was logged after the previous step finished;
//  - `tick`: the runner's frame count (frames while the clock stands still included) has reached
//    this value; recordings carry it so replays land on the very same frames. It overrides `at`.
// `delay` then waits that many more session seconds (which, unlike game time, also pass while the
// clock is stopped: in the background, behind an ad).
// `answer` steps are written by the recorder: the frame on which the answer to an outside request
// (the remote configuration) came in, so a replay lets it in on the same frame.
struct ScriptStep {
  int line = 0;
  std::optional<double> at;
  std::string on;
  double delay = 0.0;
  std::optional<int64_t> tick;
  StepAction action = StepAction::Tap;
  eng::Vec2 position{0.0f};     // down, move, up, cancel, tap
  int id = 0;                   // pointer id of down, move, up, cancel
  std::vector<eng::Vec2> path;  // drag
  double duration = 0.5;        // drag
  std::string ui;               // press
  bool autoplayOn = true;       // autoplay
  std::string file;             // screenshot
  std::string reason = "quit";  // quit (recordings keep the original end reason)
  std::string what;             // answer: the outside request whose answer comes in here
};

struct InputScript {
  std::string fileName;
  std::vector<ScriptStep> steps;
  bool NeedsScreenshots() const;
  // Holds answer steps: outside answers come in only on their recorded frames.
  bool PacesAnswers() const;
};

// A malformed script or one that cannot be read. The message names the file, the line and the
// field: "moves.jsonl:3: field 'x': expected a number".
struct ScriptError {
  std::string message;
};

// Blank lines are skipped. Throws ScriptError; a line past its size or nesting limit, or a file
// that is not a regular file (a directory), is an error too.
InputScript ParseInputScript(std::string_view text, const std::string& fileName);
InputScript LoadInputScript(const std::string& path);

// Gives every screenshot step its file under outDir. Unless allowAnyPath (a hand-written script
// whose author asked for it), an absolute path or one with a ".." part is an error naming the
// line: a script or recording from someone else must not write anywhere else.
void ResolveOutputFiles(InputScript& script, const std::string& outDir, bool allowAnyPath);

// One step as a script line (the recorder's output), `at` rounded to the log's 3 decimals.
nlohmann::json StepToJson(const ScriptStep& step);

}  // namespace mischief
