/*
 * Feeds JSON-lines text to the script parser and checks what comes out: typed steps for good
 * input, a ScriptError whose message names file, line and field for bad input. Parsing reads text
 * alone, while output paths are resolved in a second pass that edits the parsed steps in place and
 * can raise the same error. Loading from disk adds failures that name only the path. The last test
 * goes the other way, from a step to JSON and back, because a recording has to replay with the
 * same coordinates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/automation/InputScript.h"

namespace mischief {
namespace {

// Turns a thrown ScriptError into plain text so that table rows can search it. Text that parses
// gives "(no error)", which contains none of the expected fragments, so a bad line that slips
// through fails its row.
std::string ErrorOf(const std::string& text) {
  try {
    ParseInputScript(text, "s.jsonl");
  } catch (const ScriptError& e) {
    return e.message;
  }
  return "(no error)";
}

TEST(InputScript, ReadsEveryActionWithItsFieldsAndTriggers) {
  const InputScript s = ParseInputScript(
      "{\"at\":1.5,\"do\":\"down\",\"x\":10,\"y\":20,\"id\":2}\n"
      "\n"
      "{\"on\":\"clear_shown\",\"delay\":0.25,\"do\":\"press\",\"ui\":\"_clearCoinBtn\"}\n"
      "{\"at\":2,\"do\":\"drag\",\"path\":[[0,0],[100,50],[100,200]],\"duration\":1}\n"
      "{\"at\":3,\"do\":\"autoplay\",\"on\":false}\n"
      "{\"on\":\"level_start\",\"do\":\"autoplay\"}\n"
      "{\"tick\":40,\"at\":0.5,\"do\":\"quit\",\"reason\":\"seconds\"}\n"
      "{\"at\":4,\"do\":\"screenshot\",\"file\":\"a.png\"}\r\n",
      "s.jsonl");
  ASSERT_EQ(s.steps.size(), 7u);
  EXPECT_EQ(s.steps[0].action, StepAction::Down);
  EXPECT_EQ(s.steps[0].position, eng::Vec2(10, 20));
  EXPECT_EQ(s.steps[0].id, 2);
  EXPECT_DOUBLE_EQ(*s.steps[0].at, 1.5);
  // Blank lines still count, so messages point at the right line.
  EXPECT_EQ(s.steps[1].line, 3);
  EXPECT_EQ(s.steps[1].on, "clear_shown");
  EXPECT_DOUBLE_EQ(s.steps[1].delay, 0.25);
  EXPECT_EQ(s.steps[1].ui, "_clearCoinBtn");
  EXPECT_EQ(s.steps[2].path.size(), 3u);
  EXPECT_DOUBLE_EQ(s.steps[2].duration, 1.0);
  // Autoplay's boolean `on` is its switch; a string `on` is the trigger.
  EXPECT_FALSE(s.steps[3].autoplayOn);
  EXPECT_TRUE(s.steps[3].on.empty());
  EXPECT_TRUE(s.steps[4].autoplayOn);
  EXPECT_EQ(s.steps[4].on, "level_start");
  // This step carries both `tick` and `at`. The two may stand together, unlike `at` and a string
  // `on`, which the parser rejects as a pair.
  EXPECT_EQ(*s.steps[5].tick, 40);
  EXPECT_EQ(s.steps[5].reason, "seconds");
  EXPECT_TRUE(s.NeedsScreenshots());
}

TEST(InputScript, OutputFilesStayInTheOutputFolderUnlessAllowed) {
  const InputScript script = ParseInputScript(
      "{\"at\":1,\"do\":\"screenshot\",\"file\":\"a.png\"}\n"
      "{\"at\":1,\"do\":\"screenshot\",\"file\":\"sub/./b.png\"}\n",
      "s.jsonl");
  // Resolving rewrites the file fields in place, so it works on a copy of the parsed script.
  InputScript inside = script;
  ResolveOutputFiles(inside, "/out", false);
  EXPECT_EQ(inside.steps[0].file, "/out/a.png");
  EXPECT_EQ(inside.steps[1].file, "/out/sub/b.png");

  struct Case {
    const char* file;
    bool allowAny;
    std::string expected;  // the resolved file, or the error
  };
  // In "a/../../x.png" the first ".." only cancels "a" and the second leaves the folder, so the
  // check has to follow the whole path, not just its start. With allowAny, "/out" joined with
  // "../x.png" comes out as "/x.png", while an absolute path stays as it is.
  const Case cases[] = {
      {"/etc/x.png", false, "s.jsonl:1: field 'file': an absolute path is not allowed"},
      {"../x.png", false, "s.jsonl:1: field 'file': a path out of the output folder"},
      {"a/../../x.png", false, "s.jsonl:1: field 'file': a path out of the output folder"},
      {"/etc/x.png", true, "/etc/x.png"},
      {"../x.png", true, "/x.png"},
  };
  for (const Case& c : cases) {
    InputScript one = ParseInputScript(
        std::string("{\"at\":1,\"do\":\"screenshot\",\"file\":\"") + c.file + "\"}", "s.jsonl");
    std::string got;
    try {
      ResolveOutputFiles(one, "/out", c.allowAny);
      got = one.steps[0].file;
    } catch (const ScriptError& e) {
      got = e.message;
    }
    // A match at position 0 means "starts with", so a message may say more after the expected
    // text.
    EXPECT_EQ(got.rfind(c.expected, 0), 0u) << c.file << " -> " << got;
  }
}

TEST(InputScript, ADirectoryIsNoScript) {
  try {
    LoadInputScript("/tmp");
    ADD_FAILURE() << "read a directory";
  } catch (const ScriptError& e) {
    EXPECT_NE(e.message.find("/tmp: cannot read the file"), std::string::npos) << e.message;
  }
}

TEST(InputScript, MalformedLinesNameFileLineAndField) {
  struct Case {
    std::string text, expected;
  };
  // The first row puts a good line before the broken one to prove the count reaches 2. The last
  // three rows are about limits: 1e400 does not fit a double, 5000 open brackets pass the depth of
  // 8, and 70000 characters pass the 65536 bytes.
  const std::vector<Case> cases = {
      {"{\"at\":1,\"do\":\"tap\",\"x\":1,\"y\":2}\n{nope", "s.jsonl:2: not valid JSON"},
      {"[1,2]", "s.jsonl:1: expected a JSON object"},
      {"{\"at\":1}", "s.jsonl:1: field 'do': missing"},
      {"{\"at\":1,\"do\":\"jump\"}", "field 'do': unknown action 'jump'"},
      {"{\"at\":1,\"do\":\"tap\",\"x\":1,\"y\":2,\"z\":3}", "field 'z': not a field of 'tap'"},
      {"{\"at\":1,\"on\":\"ui\",\"do\":\"dump_ui\"}", "field 'on': a step has either"},
      {"{\"do\":\"dump_ui\"}", "field 'at': missing"},
      {"{\"at\":-1,\"do\":\"dump_ui\"}", "field 'at': expected a number from 0"},
      {"{\"at\":1,\"do\":\"tap\",\"x\":\"1\",\"y\":2}", "field 'x': expected a number"},
      {"{\"at\":1,\"do\":\"tap\",\"y\":2}", "field 'x': missing"},
      {"{\"at\":1,\"do\":\"down\",\"x\":1,\"y\":2,\"id\":-1}", "field 'id': expected a whole"},
      {"{\"at\":1,\"do\":\"drag\",\"path\":[[1,2]]}", "field 'path': expected at least two"},
      {"{\"at\":1,\"do\":\"drag\",\"path\":[[1,2],[3]]}", "field 'path': expected a point"},
      {"{\"at\":1,\"do\":\"press\"}", "field 'ui': missing"},
      {"{\"at\":1,\"do\":\"press\",\"ui\":\"\"}", "field 'ui': expected a non-empty string"},
      {"{\"at\":1,\"do\":\"screenshot\"}", "field 'file': missing"},
      {"{\"on\":\"\",\"do\":\"quit\"}", "field 'on': expected a non-empty string"},
      {"{\"at\":1e400,\"do\":\"quit\"}", "s.jsonl:1: a number out of range"},
      {"{\"at\":1,\"do\":\"drag\",\"path\":" + std::string(5000, '[') + std::string(5000, ']') +
           "}",
       "s.jsonl:1: nested deeper than 8 levels"},
      {"{\"at\":1,\"do\":\"press\",\"ui\":\"" + std::string(70000, 'x') + "\"}",
       "s.jsonl:1: larger than 65536 bytes"},
  };
  // The fragment may sit anywhere in the message, which is why many rows leave out the
  // "s.jsonl:1:" prefix.
  for (const Case& c : cases)
    EXPECT_NE(ErrorOf(c.text).find(c.expected), std::string::npos)
        << c.text << " -> " << ErrorOf(c.text);
}

TEST(InputScript, UnreadableFileNamesThePath) {
  try {
    LoadInputScript("/nonexistent/dir/steps.jsonl");
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.message, "/nonexistent/dir/steps.jsonl: cannot read the file");
  }
}

TEST(InputScript, WrittenStepsReadBackToTheSameFloats) {
  ScriptStep down;
  down.action = StepAction::Down;
  down.at = 1.23456;
  down.tick = 77;
  // Neither value has a short exact decimal form as a float, so writing too few digits would
  // change the bits on the way back.
  down.position = {1.0f / 3.0f, 1919.99f};
  down.id = 3;
  const std::string line = StepToJson(down).dump();
  // Time is rounded to three decimals, 1.23456 to 1.235; only the position has to survive exactly.
  EXPECT_NE(line.find("\"at\":1.235"), std::string::npos) << line;
  const InputScript back = ParseInputScript(line, "r.jsonl");
  ASSERT_EQ(back.steps.size(), 1u);
  EXPECT_EQ(back.steps[0].position, down.position);  // bit for bit: replays land on the pixel
  EXPECT_EQ(*back.steps[0].tick, 77);
  EXPECT_EQ(back.steps[0].id, 3);
}

}  // namespace
}  // namespace mischief
