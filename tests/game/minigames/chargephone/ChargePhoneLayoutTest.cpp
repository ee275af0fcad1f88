/*
 * Checks charge-phone layouts from three sides: edited records against their own check, computed
 * points against a built table, and JSON files read from a temporary folder. A refused layout
 * shows up as a DataError, whose file and field are compared with the expected ones.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "game/core/LevelLayouts.h"
#include "game/minigames/chargephone/ChargePhoneLayout.h"
#include "game/minigames/chargephone/ChargePhoneLayouts.h"
#include "game/minigames/chargephone/ChargePhoneTable.h"
#include "game/minigames/chargephone/ChargePhoneTemplate.h"

namespace mischief::chargephone {
namespace {

// What a layout's check rejects, and the field it names.
TEST(ChargePhoneLayoutCheck, UnplayableLayoutsAreRejectedNamingTheField) {
  struct Case {
    const char* what;
    std::function<void(ChargePhoneLayout&)> edit;
    const char* field;  // empty: accepted
  };
  // Each edit is applied to a fresh default layout, and the first case shows that the default
  // passes, so a refusal comes from the edit alone. Some cases share a field, such as the two for
  // phone.at, and only the label tells them apart in a failure.
  const std::vector<Case> cases = {
      {"the default", [](ChargePhoneLayout&) {}, ""},
      {"a narrow table", [](ChargePhoneLayout& l) { l.table.size.x = 0.5f; }, "table.size[0]"},
      {"a tall table", [](ChargePhoneLayout& l) { l.table.height = 2.0f; }, "table.height"},
      {"a phone off the table",
       [](ChargePhoneLayout& l) {
         l.table.size = {0.8f, 0.8f};
         l.phone.at = {0.3f, 0.3f};
       },
       "phone.at"},
      {"a phone out of view",
       [](ChargePhoneLayout& l) {
         l.phone.at = {0.3f, 0.2f};
       },
       "phone.at"},
      {"a charger on the phone", [](ChargePhoneLayout& l) { l.charger.at = l.phone.at; },
       "charger.at"},
      {"a cable too short for the socket", [](ChargePhoneLayout& l) { l.cableLength = 0.4f; },
       "cableLength"},
      {"a plug beyond its cable",
       [](ChargePhoneLayout& l) {
         // The cable must still reach the socket at this length, because the error expected here
         // is about the plug and not cableLength.
         l.cableLength = 0.6f;
         l.plug = {0.32f, -0.4f};
       },
       "plug"},
      {"a plug at the socket", [](ChargePhoneLayout& l) { l.plug = l.SocketPoint(); }, "plug"},
      {"no cable", [](ChargePhoneLayout& l) { l.cableLength = 0.0f; }, "cableLength"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChargePhoneLayout layout;
    c.edit(layout);
    const Where w{"assets/chargephone/x.json", -1, ""};
    if (!*c.field) {
      EXPECT_NO_THROW(layout.Check(w));
      continue;
    }
    try {
      layout.Check(w);
      // This records a failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file, "assets/chargephone/x.json");
      EXPECT_EQ(e.field, c.field) << e.what();
    }
  }
}

// The points the checks reason about are where the built table puts the socket and the outlet,
// whatever the turns.
TEST(ChargePhoneLayoutCheck, SocketAndOutletPointsMatchTheBuiltTable) {
  eng::World world;
  eng::GameObject& stage = BuildChargePhoneTemplate();
  ChargePhoneTable& table = *stage.GetComponent<ChargePhoneTable>();
  // One table is arranged three times, so a turn left over from the previous pass would show up as
  // a wrong point. The phone and charger turn opposite ways, which also exposes a swapped or
  // missing sign.
  for (float yaw : {0.0f, 35.0f, -120.0f}) {
    SCOPED_TRACE(yaw);
    ChargePhoneLayout l;
    l.phone.yaw = yaw;
    l.charger.yaw = -yaw;
    table.Arrange(l);
    const eng::Vec3 socket = table.socket->position();
    const eng::Vec3 outlet = table.outlet->position();
    // Layout points are flat, so their y is compared with the world's z.
    EXPECT_NEAR(socket.x, l.SocketPoint().x, 1e-4f);
    EXPECT_NEAR(socket.z, l.SocketPoint().y, 1e-4f);
    EXPECT_NEAR(outlet.x, l.OutletPoint().x, 1e-4f);
    EXPECT_NEAR(outlet.z, l.OutletPoint().y, 1e-4f);
    EXPECT_NEAR(socket.y, l.table.height + ChargePhoneSize::PHONE_THICKNESS * 0.5f, 1e-4f);
  }
}

// A layout file that cannot be played stops the load with its file and field; so does one
// with a field the record does not know, and a folder with none.
TEST(ChargePhoneLayoutFiles, ABadFileIsNamedWithItsField) {
  namespace fs = std::filesystem;
  // mkdtemp writes the unique name over the X's in place, so it needs this writable string and not
  // a constant.
  std::string tmpl = (fs::temp_directory_path() / "mischief-cplayouts-XXXXXX").string();
  const fs::path dir = mkdtemp(tmpl.data());
  // The temporary stream closes at the end of the statement, so the text is written out before
  // LoadFolder reads it. Opening it again replaces the previous case's text.
  auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
  struct Case {
    const char* text;
    const char* field;
  };
  // The first text is well formed but unplayable: the phone and charger are about 0.52 apart and
  // the cable is 0.3. The others fail on their shape: an unknown field, a size with one number,
  // and no table.
  const std::vector<Case> cases = {
      {R"({"table": {"size": [1.2, 1.2]}, "phone": {"at": [0, 0.2]},
          "charger": {"at": [-0.2, -0.28]}, "plug": [-0.1, -0.2], "cableLength": 0.3})",
       "cableLength"},
      {R"({"table": {"size": [1.2, 1.2]}, "phone": {"at": [0, 0.2]},
          "charger": {"at": [-0.2, -0.28]}, "plug": [0.1, -0.2], "cableLength": 0.9,
          "cup": true})",
       "cup"},
      {R"({"table": {"size": [1.2]}, "phone": {"at": [0, 0.2]},
          "charger": {"at": [-0.2, -0.28]}, "plug": [0.1, -0.2], "cableLength": 0.9})",
       "table.size"},
      {R"({"phone": {"at": [0, 0.2]}, "charger": {"at": [-0.2, -0.28]}, "plug": [0.1, -0.2],
          "cableLength": 0.9})",
       "table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    write("table01.json", c.text);
    try {
      ChargePhoneLayouts::LoadFolder(dir.string());
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file, (dir / "table01.json").string());
      EXPECT_EQ(e.field, c.field) << e.what();
    }
  }
  // The folder still exists but is now empty, so the next load has to throw for lack of layouts,
  // not for a bad path.
  fs::remove(dir / "table01.json");
  EXPECT_THROW(ChargePhoneLayouts::LoadFolder(dir.string()), DataError);
  fs::remove_all(dir);
  // The registry is reached through static calls, so its contents would outlast this test.
  LevelLayouts::Clear();
}

}  // namespace
}  // namespace mischief::chargephone
