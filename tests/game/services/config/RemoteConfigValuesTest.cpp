/*
 * Checks how remote configuration is turned into typed settings, from the address it is fetched
 * from to the single values. Most tests are tables of raw JSON, each row passed through
 * ConvertConfigValue into a variable that already holds a marker value, so a refused row must
 * return false and leave the marker as it was. The other tests cover the stages before that:
 * parsing the source address, resolving redirects, fetching a file under access limits and parsing
 * the document. Reasons travel in a string the caller passes in, and several tests check that text
 * because it tells a refusal from a mere absence.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "game/services/RemoteConfigTransport.h"
#include "game/services/RemoteConfigValues.h"
#include "tests/game/services/config/ServiceTestSupport.h"

namespace mischief {
namespace {

using json = nlohmann::json;

// The raw value is JSON as it would stand in the document. In rows with ok false the expected
// number is not compared, because the test then looks for the untouched marker.
struct IntCase {
  const char* key;
  json raw;
  bool ok;
  int expected;
};

TEST(RemoteConfigValuesTest, IntEntriesTruncateTowardZeroAndRefuseWhatIsNotASaneNumber) {
  const std::vector<IntCase> cases = {
      {"InterstitialFirstShow", 2.9, true, 2},
      {"RoomBtnFirstShow", -2.9, true, -2},
      {"FailurePanelPattern", "7", true, 7},
      {"FailurePanelPattern", " 3 ", true, 3},
      {"RoomBtnFirstShow", 2147483647.0, true, INT_MAX},
      {"RoomBtnFirstShow", -2147483648.0, true, INT_MIN},
      {"RoomBtnFirstShow", 2147483648.0, false, 0},  // one past the range
      {"RoomBtnFirstShow", 1e300, false, 0},
      {"RoomBtnFirstShow", "1e999", false, 0},  // infinite once read
      {"RoomBtnFirstShow", "NaN", false, 0},
      {"RoomBtnFirstShow", "-inf", false, 0},
      {"RoomBtnFirstShow", "abc", false, 0},
      {"RoomBtnFirstShow", "", false, 0},
      {"RoomBtnFirstShow", true, false, 0},
      {"RoomBtnFirstShow", json::array({1}), false, 0},
      {"RoomBtnFirstShow", json::object(), false, 0},
      {"RoomBtnFirstShow", std::string(20000, '1'), false, 0},
      {"PushTimeDecreasing", 1440, true, 1440},
      {"PushTimeDecreasing", 1441, false, 0},
      {"PushTimeDecreasing", -1, false, 0},
  };
  for (const IntCase& c : cases) {
    // No row expects 12345, so a conversion that wrote to the output before refusing would show up
    // here.
    int value = 12345;
    std::string why;
    bool ok = ConvertConfigValue(ConfigValue(c.raw), c.key, value, &why);
    // The dump is cut to 40 characters because one row holds a string of 20,000 digits.
    EXPECT_EQ(ok, c.ok) << c.key << " " << c.raw.dump().substr(0, 40);
    EXPECT_EQ(value, c.ok ? c.expected : 12345) << c.raw.dump().substr(0, 40);
    EXPECT_EQ(why.empty(), c.ok) << why;
  }
  // A key the server does not send and that has no default is no error of the server's.
  int value = 1;
  std::string why = "x";
  // An empty ConfigValue is an absent entry. The call still returns false and leaves the output to
  // the caller, but it must clear the reason, which is why the string starts as "x". An empty
  // reason with a false result is how a caller tells "nothing there" from "bad value".
  EXPECT_FALSE(ConvertConfigValue(ConfigValue(), "RoomBtnFirstShow", value, &why));
  EXPECT_TRUE(why.empty());
}

// ClearEffDelay accepts 1.5 but refuses 60.5 and -0.1, so floats are checked against limits of
// their key too. Numbers and booleans do not mix freely: false is refused as a float, while 1 and
// 0 are accepted as booleans.
TEST(RemoteConfigValuesTest, FloatAndBoolEntries) {
  struct FloatCase {
    const char* key;
    json raw;
    bool ok;
    float expected;
  };
  for (const FloatCase& c : std::vector<FloatCase>{
           {"ClearEffDelay", 1.5, true, 1.5f},
           {"ClearEffDelay", "0.25", true, 0.25f},
           {"ClearEffDelay", 60.5, false, 0},
           {"ClearEffDelay", -0.1, false, 0},
           {"InterstitialInterval", 1e300, false, 0},  // beyond a float: no infinity gets in
           {"InterstitialInterval", "nan", false, 0},
           {"InterstitialInterval", false, false, 0},
       }) {
    // The marker is 7, which no accepted row produces; the zeros in the refused rows are
    // placeholders that are not compared.
    float value = 7.0f;
    std::string why;
    EXPECT_EQ(ConvertConfigValue(ConfigValue(c.raw), c.key, value, &why), c.ok) << c.raw.dump();
    EXPECT_FLOAT_EQ(value, c.ok ? c.expected : 7.0f) << c.raw.dump();
  }
  struct BoolCase {
    json raw;
    bool ok;
    bool expected;
  };
  // The variable starts as true, so refused rows such as 2 or "yes" list true as the value
  // afterwards. The accepted rows that expect false are the ones that prove a write took place.
  for (const BoolCase& c : std::vector<BoolCase>{{false, true, false},
                                                 {"TRUE", true, true},
                                                 {" false ", true, false},
                                                 {1, true, true},
                                                 {0, true, false},
                                                 {2, false, true},
                                                 {"yes", false, true},
                                                 {json::object(), false, true}}) {
    bool value = true;
    std::string why;
    EXPECT_EQ(ConvertConfigValue(ConfigValue(c.raw), "AutoNextStage", value, &why), c.ok)
        << c.raw.dump();
    EXPECT_EQ(value, c.expected) << c.raw.dump();
  }
}

// A piece is dropped on its own without spoiling its neighbours. In the longer text 2147483648 is
// one past INT_MAX, and 1.5, 0x10 and "7 7" are not single whole decimal numbers, so only 4, -3
// and INT_MIN remain.
TEST(RemoteConfigValuesTest, ListsKeepTheGoodPiecesInOrder) {
  // Pieces 5, 9 (with a blank before it), x and 12, separated by a comma, a semicolon and a comma.
  EXPECT_EQ(ParseIntList("5, 9;x,12"), (std::vector<int>{5, 9, 12}));
  EXPECT_EQ(ParseIntList(""), std::vector<int>{});
  EXPECT_EQ(ParseIntList("+4, -3 ,2147483648,-2147483648,1.5,0x10, 7 7"),
            (std::vector<int>{4, -3, INT_MIN}));

  struct ListCase {
    const char* key;
    json raw;
    bool ok;
    std::vector<int> expected;  // the list afterwards (starts as {1, 2})
    // Lists differ from single values here: a conversion can succeed and still fill in the reason,
    // to report the pieces it left out.
    bool mentionsDropped;
  };
  // A list is accepted when at least one piece survives. "12,100000,-5,24" becomes {12, 24} with a
  // note about the dropped pieces, while "x;y" leaves nothing and so keeps {1, 2}. A JSON array or
  // a lone number works as well as text.
  const std::vector<ListCase> cases = {
      {"StageIndexList", "5, 9;x,12", true, {5, 9, 12}, true},
      {"StageIndexList", "-1,-75,-2147483648", true, {-1, -75, INT_MIN}, false},
      {"StageIndexList", json::array({3, 4}), true, {3, 4}, false},
      {"StageIndexList", 6, true, {6}, false},
      {"PushHourList", "", false, {1, 2}, false},
      {"PushHourList", "x;y", false, {1, 2}, false},
      {"PushHourList", "12,100000,-5,24", true, {12, 24}, true},  // hours stay within 0..720
      {"PushHourList", true, false, {1, 2}, false},
      {"PushTextNumberList", "0,9,3", true, {3}, true},  // only texts that exist
  };
  for (const ListCase& c : cases) {
    std::vector<int> value = {1, 2};
    std::string why;
    EXPECT_EQ(ConvertConfigValue(ConfigValue(c.raw), c.key, value, &why), c.ok) << c.raw.dump();
    EXPECT_EQ(value, c.expected) << c.raw.dump();
    // After a success the reason is optional and must match the row; after a refusal it is
    // required.
    if (c.ok)
      EXPECT_EQ(!why.empty(), c.mentionsDropped) << why;
    else
      EXPECT_FALSE(why.empty());
  }

  // Lengths are capped: more numbers than a list may hold keeps the previous list.
  std::string many;
  // This makes 65 pieces, one over the limit of 64. Each is a valid hour, so only the count can
  // cause the refusal, and the list is refused whole instead of being cut to its first 64 entries.
  for (int i = 0; i < 65; ++i) many += "1,";
  std::vector<int> hours = {12};
  std::string why;
  EXPECT_FALSE(ConvertConfigValue(ConfigValue(many), "PushHourList", hours, &why));
  EXPECT_EQ(hours, std::vector<int>{12});
  EXPECT_NE(why.find("more than 64"), std::string::npos) << why;
  std::vector<int> stages = {1};
  // Here the text is one piece of 17,000 digits, so the refusal comes from its size and not from
  // the number of pieces.
  EXPECT_FALSE(
      ConvertConfigValue(ConfigValue(std::string(17000, '1')), "StageIndexList", stages, &why));
  EXPECT_EQ(stages, std::vector<int>{1});
}

// Dots, hyphens and underscores are allowed inside a name, yet ".." alone is refused, as are
// slashes, blanks, line breaks and the empty name. A name of 65 characters is too long, and the
// number 5 is not turned into text.
TEST(RemoteConfigValuesTest, TheIconIsAPlainNameNeverAPath) {
  for (const char* good : {"icon_s", "icon-2", "app.icon"}) {
    std::string icon = "icon_s";
    std::string why;
    EXPECT_TRUE(ConvertConfigValue(ConfigValue(json(good)), "PushIcon", icon, &why)) << good;
    EXPECT_EQ(icon, good);
  }
  for (json bad : {json("../icon"), json("/usr/share/x.png"), json("a/b"), json(""), json(".."),
                   json("icon s"), json(std::string(65, 'a')), json(5), json("ic\non")}) {
    std::string icon = "icon_s";
    std::string why;
    EXPECT_FALSE(ConvertConfigValue(ConfigValue(bad), "PushIcon", icon, &why)) << bad.dump();
    EXPECT_EQ(icon, "icon_s");
    EXPECT_FALSE(why.empty());
  }
}

// In C++ casting a double to an int that cannot hold it is undefined, so the range has to be
// checked before the cast. NaN fits neither end and becomes 0. ConvertConfigValue is stricter: it
// refuses 1e300 where this function would clamp it to INT_MAX.
TEST(RemoteConfigValuesTest, TruncationSaturatesWithoutUndefinedBehaviour) {
  EXPECT_EQ(TruncateToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(TruncateToInt32(1e20), INT_MAX);
  EXPECT_EQ(TruncateToInt32(-1e20), INT_MIN);
  EXPECT_EQ(TruncateToInt32(std::numeric_limits<double>::infinity()), INT_MAX);
  EXPECT_EQ(TruncateToInt32(-0.99), 0);
}

// A list default becomes one comma-joined string, a form that ParseIntList reads back. The integer
// and the float must keep separate JSON number types, so 1.0f may not collapse into the integer 1.
TEST(RemoteConfigValuesTest, DefaultsAreBoxedAsTheServiceExpects) {
  EXPECT_EQ(BoxDefault(std::vector<int>{12, 24, 48, 72, 96, 120, 144, 168}),
            json("12,24,48,72,96,120,144,168"));
  EXPECT_TRUE(BoxDefault(1).is_number_integer());
  EXPECT_TRUE(BoxDefault(1.0f).is_number_float());
}

TEST(RemoteConfigValuesTest, SourceAddresses) {
  std::string why;
  auto http = ParseSourceAddress("http://127.0.0.1:8080/cfg/app.json?token=secret#x", &why);
  // The result is dereferenced below, so a failed parse has to end the test here.
  ASSERT_TRUE(http) << why;
  EXPECT_EQ(http->origin, "http://127.0.0.1:8080");
  // The fragment "#x" is not part of what is requested, whereas the query is. The redacted form
  // drops both.
  EXPECT_EQ(http->target, "/cfg/app.json?token=secret");
  EXPECT_EQ(http->redacted, "http://127.0.0.1:8080/cfg/app.json");  // no token in logs or files

  auto file = ParseSourceAddress("file:///tmp/my%20config.json", &why);
  ASSERT_TRUE(file) << why;
  EXPECT_EQ(file->scheme, SourceAddress::Scheme::File);
  // The escape %20 is decoded to a blank, since the path is handed to the file system and not to a
  // server.
  EXPECT_EQ(file->path, "/tmp/my config.json");
  // The scheme is matched without regard to case, and localhost counts as this machine; any other
  // host in a file address is refused below.
  EXPECT_EQ(ParseSourceAddress("FILE://localhost/etc/x.json", &why)->path, "/etc/x.json");

  // Several rows differ from a good address by one detail. "%00" would decode to a NUL, which ends
  // a C string early, "%2" is an incomplete escape, and a file address may not carry a query.
  for (const char* bad :
       {"", "ftp://host/x", "config.json", "http://user:pw@host/x", "http:///x", "http://host/a b",
        "http://ho$t/x", "file://otherhost/x.json", "file://relative.json", "file:///x%00y",
        "file:///x%2", "file:///x?y=1", "http://host/\n"}) {
    EXPECT_FALSE(ParseSourceAddress(bad, &why)) << bad;
  }
}

// A redirect is resolved against the address that sent it. From /cfg/app.json, "next.json"
// replaces the last segment and gives /cfg/next.json, "/other.json" replaces the whole path but
// keeps host and port 81, and "//c.test/y.json" keeps only the scheme. The result then has to pass
// the scheme rules: http may move to https, but not the reverse, and neither may lead to a file.
TEST(RemoteConfigValuesTest, RedirectTargets) {
  std::string why;
  const SourceAddress http = *ParseSourceAddress("http://a.test:81/cfg/app.json?k=1", &why);
  const SourceAddress https = *ParseSourceAddress("https://a.test/cfg/app.json", &why);
  struct Case {
    const SourceAddress* from;
    const char* location;
    const char* to;  // redacted; empty: refused
  };
  const std::vector<Case> cases = {
      {&http, "http://b.test/x.json", "http://b.test/x.json"},
      {&http, "https://b.test/x.json", "https://b.test/x.json"},  // up to https
      {&http, "/other.json?t=2", "http://a.test:81/other.json"},
      {&http, "next.json", "http://a.test:81/cfg/next.json"},
      {&http, "//c.test/y.json", "http://c.test/y.json"},
      {&https, "https://b.test/x.json", "https://b.test/x.json"},
      {&https, "http://b.test/x.json", ""},  // never down to http
      {&https, "//c.test/y.json", "https://c.test/y.json"},
      {&http, "file:///etc/passwd", ""},
      {&http, "ftp://b.test/x", ""},
      {&http, "", ""},
      {&http, "http://user:pw@b.test/x", ""},
  };
  for (const Case& c : cases) {
    auto to = ResolveRedirect(*c.from, c.location, &why);
    // On an unexpected refusal the reason takes the place of the address, so the failure message
    // shows why. The comparison uses the redacted form, which is why "?t=2" is missing from the
    // expected text.
    if (*c.to)
      EXPECT_EQ(to ? to->redacted : "refused: " + why, c.to) << c.location;
    else
      EXPECT_FALSE(to) << c.location;
  }
}

// A file address reads only a file in the home or data directory, or the one the user named on
// the command line; a link inside an allowed folder does not lead out of it.
TEST(RemoteConfigValuesTest, FileAddressesReadOnlyTheFilesTheyMay) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.File("home"));
  dir.Write("home/c.json", "{}");
  dir.Write("named.json", "{}");
  dir.Write("other.json", "{}");
  // The link's own path lies inside the allowed folder but its target does not, so a check on the
  // path as written would let it through.
  std::filesystem::create_symlink(dir.File("other.json"), dir.File("home/link.json"));
  TransportOptions restricted;
  restricted.fileRoots = {dir.File("home")};
  restricted.namedFiles = {dir.File("named.json")};
  struct Case {
    const char* file;
    const TransportOptions* options;
    bool read;
  };
  // Default options set neither roots nor named files, and then any file may be read. The same
  // other.json is refused under the restricted options.
  const TransportOptions any;
  const Case cases[] = {
      {"home/c.json", &restricted, true},         {"named.json", &restricted, true},
      {"other.json", &restricted, false},         {"home/link.json", &restricted, false},
      {"home/../other.json", &restricted, false}, {"other.json", &any, true},
  };
  for (const Case& c : cases) {
    auto source = ParseSourceAddress("file://" + dir.File(c.file), nullptr);
    ASSERT_TRUE(source) << c.file;
    TransportCancel cancel;
    const TransportResult r = FetchSource(*source, *c.options, cancel);
    EXPECT_EQ(r.kind == TransportResult::Kind::Ok, c.read) << c.file << ": " << r.why;
    if (!c.read) {
      // The text proves that the access rule refused the file; a file that merely could not be
      // opened would also give a result other than Ok.
      EXPECT_NE(r.why.find("named on the command line"), std::string::npos) << r.why;
    }
  }
}

// Valid JSON is not enough: the top level must be an object, so "[1,2]" is refused, and so is text
// after the closing brace.
TEST(RemoteConfigValuesTest, DocumentsAndRetryAfter) {
  std::string why;
  EXPECT_TRUE(ParseConfigDocument(R"({"a": 1, "b": "x"})", &why));
  for (const char* bad : {"", "{", "[1,2]", "\"text\"", "{\"a\": NaN}", "{} trailing"}) {
    EXPECT_FALSE(ParseConfigDocument(bad, &why)) << bad;
    EXPECT_FALSE(why.empty());
  }
  // 100,000 levels in 200 KB, under the size cap: refused before anything walks it.
  const std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_FALSE(ParseConfigDocument(deep, &why));
  EXPECT_EQ(why, "the document is unusable: nested deeper than 64 levels");
  // 1e400 is well-formed JSON but larger than a double can hold, so it is refused at parsing
  // instead of reaching a setting as infinity.
  EXPECT_FALSE(ParseConfigDocument(R"({"InterstitialInterval": 1e400})", &why));
  EXPECT_NE(why.find("a number out of range"), std::string::npos) << why;
  // Only plain whole seconds count. 86401 is one second more than a day and is refused, and " 5"
  // is not trimmed, unlike the text values of integer settings. Zero is a valid result and must
  // stay distinct from no result.
  EXPECT_EQ(ParseRetryAfter("120"), 120);
  EXPECT_EQ(ParseRetryAfter("0"), 0);
  for (const char* bad : {"", "-1", "86401", "soon", "1.5", " 5", "99999999999"})
    EXPECT_FALSE(ParseRetryAfter(bad)) << bad;
}

}  // namespace
}  // namespace mischief
