/*
 * Turns the JSON of a room file into layout fields and refuses values a room cannot use. The Read
 * overloads convert single values, the smaller Check methods test a definition by itself, and
 * RoomLayout::Check tests what depends on the room's size or on two parts together. Where carries
 * the path of the field through all of them, so a failure names the exact element. The code after
 * a Fail counts on it not returning.
 */
#include "game/minigames/exitfromroom/RoomLayout.h"

#include <cmath>

namespace mischief::exitfromroom {

void Read(const json& j, FloorRect& out, const Where& w) {
  // The shape is tested before any element is indexed.
  if (!j.is_array() || j.size() != 4) w.Fail("expected [x, z, width, depth]");
  mischief::Read(j[0], out.x, w.At(0));
  mischief::Read(j[1], out.z, w.At(1));
  mischief::Read(j[2], out.w, w.At(2));
  mischief::Read(j[3], out.d, w.At(3));
  // Written as a negated test, so a NaN would fail too.
  if (!(out.w > 0 && out.d > 0)) w.Fail("expected a positive width and depth");
}

void Read(const json& j, RoomSize& out, const Where& w) {
  if (!j.is_array() || j.size() != 2) w.Fail("expected [width, depth]");
  mischief::Read(j[0], out.width, w.At(0));
  mischief::Read(j[1], out.depth, w.At(1));
  if (!(out.width >= 1 && out.width <= 20 && out.depth >= 1 && out.depth <= 30))
    w.Fail("expected a width in 1..20 and a depth in 1..30");
}

void Read(const json& j, AnimalType& out, const Where& w) {
  // A value that is not a string ends in the same failure as an unknown name, without being
  // converted.
  auto t = j.is_string() ? ParseAnimalType(j.get<std::string>()) : std::nullopt;
  if (!t)
    w.Fail(
        "expected an animal name (Cat, CatB, Dog, Sheep, Cow, Pig, Rabbit, GoatA, AlpacaB, "
        "Chick, Chicken, Duck)");
  out = *t;
}

void Read(const json& j, MoveType& out, const Where& w) {
  ReadName(j, out,
           {{"Top", MoveType::Top},
            {"Bottom", MoveType::Bottom},
            {"Left", MoveType::Left},
            {"Right", MoveType::Right},
            {"WalkTo", MoveType::WalkTo}},
           w);
}

void PatrolStep::Check(const Where& w) const {
  CheckRange(duration, 0.01f, 60.0f, w.At("duration"));
  CheckRange(delay, 0.0f, 60.0f, w.At("delay"));
  // A target is present exactly when the step is a WalkTo; one given to another move is refused
  // rather than ignored.
  if (type == MoveType::WalkTo && !to) w.At("to").Fail("missing");
  if (type != MoveType::WalkTo && to) w.At("to").Fail("only a WalkTo step has a target");
}

void HunterDef::Check(const Where& w) const {
  CheckRange(yaw, -360.0f, 360.0f, w.At("yaw"));
  CheckRange(sightAngle, 1, 360, w.At("sightAngle"));
  CheckRange(sightDistance, 0.1f, 20.0f, w.At("sightDistance"));
  CheckRange(look, 0, 7, w.At("look"));
}

void PusherDef::Check(const Where& w) const {
  CheckRange(yaw, -360.0f, 360.0f, w.At("yaw"));
  CheckRange(minLength, 0.01f, 20.0f, w.At("minLength"));
  CheckRange(maxLength, 0.01f, 20.0f, w.At("maxLength"));
  // Equal lengths fail too: with minLength left at its default 0.1, a maxLength of 0.1 is refused.
  if (maxLength <= minLength) w.At("maxLength").Fail("expected more than minLength");
  CheckRange(pushSpeed, 0.01f, 100.0f, w.At("pushSpeed"));
  CheckRange(pullSpeed, 0.01f, 100.0f, w.At("pullSpeed"));
}

void PitfallDef::Check(const Where& w) const {
  CheckRange(openSpeed, 1.0f, 3600.0f, w.At("openSpeed"));
  CheckRange(closeSpeed, 1.0f, 3600.0f, w.At("closeSpeed"));
}

void LineDef::Check(const Where& w) const {
  CheckRange(yaw, -360.0f, 360.0f, w.At("yaw"));
  if (animals.empty() || animals.size() > 8) w.At("animals").Fail("expected 1..8 animals");
}

void RoomLayout::Check(const Where& w) const {
  const float hw = size.width * 0.5f, hd = size.depth * 0.5f;
  // The edge counts as inside. In a 3 by 5 room x may reach 1.5 and p.y, which holds z, 2.5 either
  // way.
  auto point = [&](eng::Vec2 p, const Where& at) {
    if (std::abs(p.x) > hw || std::abs(p.y) > hd) at.Fail("lies outside the room");
  };
  // Fails only when the rectangle lies wholly past an edge, so an exit can reach across the wall
  // line. In a room 3 wide, a 0.4 wide rectangle passes at x = 1.6 (near side 1.4) and fails at
  // 1.8 (1.6).
  auto rect = [&](const FloorRect& r, const Where& at) {
    if (std::abs(r.x) - r.w * 0.5f > hw || std::abs(r.z) - r.d * 0.5f > hd)
      at.Fail("lies outside the room");
  };
  auto each = [&](const auto& list, const char* field, auto&& check) {
    for (size_t i = 0; i < list.size(); ++i) check(list[i], w.At(field).At(i));
  };
  each(walls, "walls", rect);
  point(line.at, w.At("line").At("at"));
  rect(exit, w.At("exit"));
  each(hunters, "hunters", [&](const HunterDef& h, const Where& at) {
    point(h.at, at.At("at"));
    for (size_t k = 0; k < h.patrol.size(); ++k)
      if (h.patrol[k].to) point(*h.patrol[k].to, at.At("patrol").At(k).At("to"));
  });
  each(cages, "cages", [&](const CageDef& c, const Where& at) { point(c.at, at.At("at")); });
  each(doors, "doors", [&](const DoorDef& d, const Where& at) {
    rect(d.at, at.At("at"));
    point(d.key, at.At("key"));
  });
  each(pushers, "pushers", [&](const PusherDef& p, const Where& at) {
    point(p.switchAt, at.At("switch"));
    point(p.at, at.At("at"));
  });
  each(pitfalls, "pitfalls", [&](const PitfallDef& p, const Where& at) {
    point(p.switchAt, at.At("switch"));
    rect(p.at, at.At("at"));
  });
  each(currents, "currents", [&](const CurrentDef& c, const Where& at) {
    rect(c.at, at.At("at"));
    point(c.switchAt, at.At("switch"));
  });
  each(shrinks, "shrinks", point);
  each(route, "route", point);
  // Contains is used without a margin, and a start exactly on the exit's edge counts as covered.
  if (exit.Contains(line.at)) w.At("exit").Fail("covers the line's start");
}

}  // namespace mischief::exitfromroom
