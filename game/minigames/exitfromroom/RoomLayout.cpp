#include "game/minigames/exitfromroom/RoomLayout.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/store/FileOps.h"
#include "engine/store/JsonDocument.h"

namespace mischief::exitfromroom {

namespace {

using json = nlohmann::json;

// A room is a few dozen placed things; nothing in it nests more than three deep.
constexpr eng::JsonLimits ROOM_LIMITS{size_t(1) << 20, 16};

// Where the reader is, for the error message.
struct Where {
  std::string file;
  std::string field;
  [[noreturn]] void Fail(const std::string& problem) const {
    throw RoomLayoutError(file, field, problem);
  }
  Where At(const std::string& name) const {
    return {file, field.empty() ? name : field + "." + name};
  }
  Where At(size_t i) const { return {file, field + "[" + std::to_string(i) + "]"}; }
};

// The reader of one room; the room's size is known before anything placed in it is read.
struct Reader {
  std::string file;
  RoomLayout room;

  const json& Obj(const json& j, const Where& w, const std::set<std::string>& allowed) const {
    if (!j.is_object()) w.Fail("expected an object");
    for (auto& [key, value] : j.items())
      if (!allowed.count(key)) w.At(key).Fail("unknown field");
    return j;
  }
  const json& Need(const json& j, const char* name, const Where& w) const {
    auto it = j.find(name);
    if (it == j.end()) w.At(name).Fail("missing");
    return *it;
  }
  float Num(const json& j, const Where& w) const {
    // Checked as a double: a value beyond the float range must not be converted.
    if (!j.is_number() || !(std::fabs(j.get<double>()) <= std::numeric_limits<float>::max()))
      w.Fail("expected a number");
    return static_cast<float>(j.get<double>());
  }
  float Num(const json& o, const char* name, const Where& w, float fallback, float lo, float hi,
            bool required = false) const {
    auto it = o.find(name);
    if (it == o.end()) {
      if (required) w.At(name).Fail("missing");
      return fallback;
    }
    const float v = Num(*it, w.At(name));
    if (v < lo || v > hi) w.At(name).Fail("expected a number in " + Fmt(lo) + ".." + Fmt(hi));
    return v;
  }
  static std::string Fmt(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
  }
  // A point on the floor, inside the room.
  eng::Vec2 Point(const json& j, const Where& w) const {
    if (!j.is_array() || j.size() != 2) w.Fail("expected [x, z]");
    const eng::Vec2 p(Num(j[0], w.At(0)), Num(j[1], w.At(1)));
    if (std::abs(p.x) > room.width * 0.5f || std::abs(p.y) > room.depth * 0.5f)
      w.Fail("lies outside the room");
    return p;
  }
  // A rectangle [x, z, w, d] with a positive size, overlapping the room.
  FloorRect Rect(const json& j, const Where& w) const {
    if (!j.is_array() || j.size() != 4) w.Fail("expected [x, z, width, depth]");
    FloorRect r{Num(j[0], w.At(0)), Num(j[1], w.At(1)), Num(j[2], w.At(2)), Num(j[3], w.At(3))};
    if (r.w <= 0 || r.d <= 0) w.Fail("expected a positive width and depth");
    if (std::abs(r.x) - r.w * 0.5f > room.width * 0.5f ||
        std::abs(r.z) - r.d * 0.5f > room.depth * 0.5f)
      w.Fail("lies outside the room");
    return r;
  }
  const json& List(const json& j, const Where& w) const {
    if (!j.is_array()) w.Fail("expected an array");
    return j;
  }
  AnimalType Animal(const json& j, const Where& w) const {
    auto t = j.is_string() ? ParseAnimalType(j.get<std::string>()) : std::nullopt;
    if (!t)
      w.Fail(
          "expected an animal name (Cat, CatB, Dog, Sheep, Cow, Pig, Rabbit, GoatA, "
          "AlpacaB, Chick, Chicken, Duck)");
    return *t;
  }

  PatrolStep Step(const json& j, const Where& w) const {
    Obj(j, w, {"type", "duration", "delay", "to"});
    PatrolStep s;
    const json& type = Need(j, "type", w);
    static const std::pair<const char*, MoveType> TYPES[] = {{"Top", MoveType::Top},
                                                             {"Bottom", MoveType::Bottom},
                                                             {"Left", MoveType::Left},
                                                             {"Right", MoveType::Right},
                                                             {"WalkTo", MoveType::WalkTo}};
    bool found = false;
    for (auto& [n, t] : TYPES)
      if (type.is_string() && type.get<std::string>() == n) s.type = t, found = true;
    if (!found) w.At("type").Fail("expected Top, Bottom, Left, Right or WalkTo");
    s.duration = Num(j, "duration", w, 1.0f, 0.01f, 60.0f, true);
    s.delay = Num(j, "delay", w, 0.0f, 0.0f, 60.0f);
    if (s.type == MoveType::WalkTo)
      s.to = Point(Need(j, "to", w), w.At("to"));
    else if (j.contains("to"))
      w.At("to").Fail("only a WalkTo step has a target");
    return s;
  }

  void Read(const json& j) {
    const Where top{file, ""};
    Obj(j, top,
        {"name", "size", "walls", "line", "exit", "hunters", "cages", "doors", "pushers",
         "pitfalls", "currents", "shrinks", "route"});
    if (auto it = j.find("name"); it != j.end()) {
      if (!it->is_string()) top.At("name").Fail("expected a string");
      room.name = it->get<std::string>();
    }
    {
      const Where w = top.At("size");
      const json& s = Need(j, "size", top);
      if (!s.is_array() || s.size() != 2) w.Fail("expected [width, depth]");
      room.width = Num(s[0], w.At(0));
      room.depth = Num(s[1], w.At(1));
      if (room.width < 1 || room.width > 20 || room.depth < 1 || room.depth > 30)
        w.Fail("expected a width in 1..20 and a depth in 1..30");
    }
    if (auto it = j.find("walls"); it != j.end())
      for (size_t i = 0; i < List(*it, top.At("walls")).size(); ++i)
        room.walls.push_back(Rect((*it)[i], top.At("walls").At(i)));
    {
      const Where w = top.At("line");
      const json& l = Obj(Need(j, "line", top), w, {"at", "yaw", "animals"});
      room.lineAt = Point(Need(l, "at", w), w.At("at"));
      room.lineYaw = Num(l, "yaw", w, 0.0f, -360.0f, 360.0f);
      const json& a = List(Need(l, "animals", w), w.At("animals"));
      if (a.empty() || a.size() > 8) w.At("animals").Fail("expected 1..8 animals");
      for (size_t i = 0; i < a.size(); ++i)
        room.animals.push_back(Animal(a[i], w.At("animals").At(i)));
    }
    room.exit = Rect(Need(j, "exit", top), top.At("exit"));
    if (auto it = j.find("hunters"); it != j.end())
      for (size_t i = 0; i < List(*it, top.At("hunters")).size(); ++i) {
        const Where w = top.At("hunters").At(i);
        const json& h =
            Obj((*it)[i], w, {"at", "yaw", "sightAngle", "sightDistance", "patrol", "look"});
        HunterSpec s;
        s.at = Point(Need(h, "at", w), w.At("at"));
        s.yaw = Num(h, "yaw", w, 0.0f, -360.0f, 360.0f);
        if (auto a = h.find("sightAngle"); a != h.end()) {
          if (!a->is_number_integer() || a->get<int64_t>() < 1 || a->get<int64_t>() > 360)
            w.At("sightAngle").Fail("expected an integer in 1..360");
          s.sightAngle = static_cast<int>(a->get<int64_t>());
        }
        s.sightDistance = Num(h, "sightDistance", w, 1.0f, 0.1f, 20.0f);
        s.look = static_cast<int>(Num(h, "look", w, 0.0f, 0.0f, 7.0f));
        if (auto p = h.find("patrol"); p != h.end())
          for (size_t k = 0; k < List(*p, w.At("patrol")).size(); ++k)
            s.patrol.push_back(Step((*p)[k], w.At("patrol").At(k)));
        room.hunters.push_back(s);
      }
    if (auto it = j.find("cages"); it != j.end())
      for (size_t i = 0; i < List(*it, top.At("cages")).size(); ++i) {
        const Where w = top.At("cages").At(i);
        const json& c = Obj((*it)[i], w, {"at", "animal"});
        room.cages.push_back(
            {Point(Need(c, "at", w), w.At("at")), Animal(Need(c, "animal", w), w.At("animal"))});
      }
    if (auto it = j.find("doors"); it != j.end())
      for (size_t i = 0; i < List(*it, top.At("doors")).size(); ++i) {
        const Where w = top.At("doors").At(i);
        const json& d = Obj((*it)[i], w, {"at", "key"});
        room.doors.push_back(
            {Rect(Need(d, "at", w), w.At("at")), Point(Need(d, "key", w), w.At("key"))});
      }
    if (auto it = j.find("pushers"); it != j.end())
      for (size_t i = 0; i < List(*it, top.At("pushers")).size(); ++i) {
        const Where w = top.At("pushers").At(i);
        const json& p =
            Obj((*it)[i], w,
                {"switch", "at", "yaw", "minLength", "maxLength", "pushSpeed", "pullSpeed"});
        PusherSpec s;
        s.switchAt = Point(Need(p, "switch", w), w.At("switch"));
        s.at = Point(Need(p, "at", w), w.At("at"));
        s.yaw = Num(p, "yaw", w, 0.0f, -360.0f, 360.0f);
        s.minLength = Num(p, "minLength", w, 0.1f, 0.01f, 20.0f);
        s.maxLength = Num(p, "maxLength", w, 1.0f, 0.01f, 20.0f, true);
        if (s.maxLength <= s.minLength) w.At("maxLength").Fail("expected more than minLength");
        s.pushSpeed = Num(p, "pushSpeed", w, 3.0f, 0.01f, 100.0f);
        s.pullSpeed = Num(p, "pullSpeed", w, 0.5f, 0.01f, 100.0f);
        room.pushers.push_back(s);
      }
    if (auto it = j.find("pitfalls"); it != j.end())
      for (size_t i = 0; i < List(*it, top.At("pitfalls")).size(); ++i) {
        const Where w = top.At("pitfalls").At(i);
        const json& p = Obj((*it)[i], w, {"switch", "at", "openSpeed", "closeSpeed"});
        PitfallSpec s;
        s.switchAt = Point(Need(p, "switch", w), w.At("switch"));
        s.at = Rect(Need(p, "at", w), w.At("at"));
        s.openSpeed = Num(p, "openSpeed", w, 240.0f, 1.0f, 3600.0f);
        s.closeSpeed = Num(p, "closeSpeed", w, 120.0f, 1.0f, 3600.0f);
        room.pitfalls.push_back(s);
      }
    if (auto it = j.find("currents"); it != j.end())
      for (size_t i = 0; i < List(*it, top.At("currents")).size(); ++i) {
        const Where w = top.At("currents").At(i);
        const json& c = Obj((*it)[i], w, {"at", "on", "switch"});
        CurrentSpec s;
        s.at = Rect(Need(c, "at", w), w.At("at"));
        if (auto on = c.find("on"); on != c.end()) {
          if (!on->is_boolean()) w.At("on").Fail("expected true or false");
          s.on = on->get<bool>();
        }
        s.switchAt = Point(Need(c, "switch", w), w.At("switch"));
        room.currents.push_back(s);
      }
    if (auto it = j.find("shrinks"); it != j.end())
      for (size_t i = 0; i < List(*it, top.At("shrinks")).size(); ++i)
        room.shrinks.push_back(Point((*it)[i], top.At("shrinks").At(i)));
    if (auto it = j.find("route"); it != j.end())
      for (size_t i = 0; i < List(*it, top.At("route")).size(); ++i)
        room.route.push_back(Point((*it)[i], top.At("route").At(i)));
    if (room.exit.Contains(room.lineAt)) top.At("exit").Fail("covers the line's start");
  }
};

}  // namespace

RoomLayout ParseRoomLayout(const std::string& jsonText, const std::string& file) {
  std::string why;
  std::optional<json> j = eng::ParseJsonDocument(jsonText, ROOM_LIMITS, &why);
  if (!j) throw RoomLayoutError(file, "", why);
  Reader r{file, {}};
  r.Read(*j);
  return r.room;
}

RoomLayout LoadRoomLayout(const std::string& path) {
  std::optional<std::string> text;
  try {
    text = eng::PosixFileOps::Shared().Read(path, ROOM_LIMITS.maxBytes);
  } catch (const std::exception& e) {
    throw RoomLayoutError(path, "", std::string("cannot be read: ") + e.what());
  }
  if (!text) throw RoomLayoutError(path, "", "file not found");
  return ParseRoomLayout(*text, path);
}

}  // namespace mischief::exitfromroom
