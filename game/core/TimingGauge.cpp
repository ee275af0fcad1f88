/*
 * Lays out a dial card with a needle and a tap hint on one canvas, and returns pointers to the two
 * parts the caller drives. The card itself carries the TimerView, which is given the needle's
 * transform; the coloured zones are plain images that the timer is not told about here. Touch is
 * switched off last, in one pass over the finished canvas.
 */
#include "game/core/TimingGauge.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/content/Palette.h"
#include "game/core/UiKit.h"

namespace mischief {

namespace {
using eng::Vec2;
using eng::Vec3;

constexpr float DIAL_RADIUS = 185.0f;

// Decoration only: every touch must fall through to the level loop's touch area.
void NoTouch(eng::GameObject& root) {
  for (eng::Graphic* g : root.GetComponentsInChildren<eng::Graphic>(true)) g->raycastTarget = false;
}

eng::Image& Piece(const char* name, eng::GameObject& parent, eng::Color colour, Vec2 at, Vec2 size,
                  float corner, Vec2 pivot = Vec2(0.5f)) {
  eng::Image& img = UiKit::CreatePanel(name, parent, colour, corner);
  UiKit::Place(img.gameObject(), Vec2(0.5f, 0.0f), at, size, pivot);
  return img;
}

eng::GameObject& Gauge(eng::GameObject& canvas, const std::string& text, TimerView*& timerOut) {
  eng::Image& card =
      UiKit::CreatePanel("TimerView", canvas, eng::Color(1.0f, 1.0f, 1.0f, 0.92f), 60.0f);
  // The pivot is the card's top edge, so the card covers 330 to 650 units below the top of the
  // canvas.
  UiKit::Place(card.gameObject(), Vec2(0.5f, 1.0f), Vec2(0, -330), Vec2(540, 320),
               Vec2(0.5f, 1.0f));
  eng::GameObject& g = card.gameObject();
  // The hub sits low in the card; the dial's segments fan out above it, green in the middle.
  const Vec2 hub(0, 55);
  static constexpr std::array<eng::Color, 7> ZONES{
      Palette::UI_NEGATIVE,  Palette::CLOTH_ORANGE, Palette::CLOTH_YELLOW, Palette::UI_POSITIVE,
      Palette::CLOTH_YELLOW, Palette::CLOTH_ORANGE, Palette::UI_NEGATIVE};
  for (size_t i = 0; i < ZONES.size(); ++i) {
    // Seven zones 21 degrees apart run from -63 to +63, which puts index 3, the green one, at 0,
    // straight above the hub. Another number of zones needs another start angle to stay centred.
    const float deg = -63.0f + 21.0f * static_cast<float>(i);
    const float rad = deg * 3.14159265f / 180.0f;
    // (-sin, cos) is the up direction turned counter-clockwise by deg, so negative angles fall on
    // the right. For i = 0, -63 degrees gives an offset of about (164.8, 84.0) from the hub, which
    // is (164.8, 139.0) from the card's bottom centre.
    eng::Image& seg =
        Piece("Zone", g, ZONES[i], hub + Vec2(-std::sin(rad), std::cos(rad)) * DIAL_RADIUS,
              Vec2(76, 54), 16.0f);
    // Turning the segment by its own dial angle keeps its 76-unit side along the arc.
    seg.transform().SetLocalEulerAngles(Vec3(0, 0, deg));
  }
  // The pivot is the needle's bottom end, placed on the hub, so rotating the transform swings the
  // tip. At 205 units the tip ends inside the zone band, which reaches from 158 to 212 at the
  // middle of a segment.
  eng::Image& hand =
      Piece("ClockHand", g, Palette::UI_TEXT_DARK, hub, Vec2(20, 205), 10.0f, Vec2(0.5f, 0.0f));
  Piece("Hub", g, Palette::UI_TEXT_DARK, hub, Vec2(60, 60), 30.0f);
  eng::Text& label = UiKit::CreateText("TimerLabel", g, text, 56.0f, UiKit::WHITE);
  UiKit::Place(label.gameObject(), Vec2(0.5f, 0.0f), Vec2(0, 125), Vec2(400, 80));

  auto& timer = g.AddComponent<TimerView>();
  timer.clockHand = &hand.transform();
  timerOut = &timer;
  return g;
}

eng::GameObject& Tutorial(eng::GameObject& canvas, const std::string& line) {
  eng::GameObject& tut = eng::CreateUiObject("Tutorial", canvas);
  UiKit::Place(tut, Vec2(0.5f, 0.0f), Vec2(0, 390), Vec2(900, 400));
  eng::Image& ring =
      UiKit::CreatePanel("TapRing", tut, eng::Color(1.0f, 0.6f, 0.15f, 0.6f), 110.0f);
  UiKit::Place(ring.gameObject(), Vec2(0.5f, 1.0f), Vec2(0, -130), Vec2(220, 220));
  // A child of the ring, so the ring's scaling carries the dot along: at 1.25 the ring is 275
  // units wide and the dot 150.
  eng::Image& dot = UiKit::CreatePanel("TapDot", ring.gameObject(), UiKit::WHITE, 60.0f);
  UiKit::Place(dot.gameObject(), Vec2(0.5f), Vec2(0), Vec2(120, 120));
  eng::Text& text = UiKit::CreateText("TapText", tut, line, 96.0f, UiKit::GOLD);
  UiKit::Place(text.gameObject(), Vec2(0.5f, 0.0f), Vec2(0, 70), Vec2(900, 130));
  // The ring breathes so the eye finds it.
  eng::Tweens::Scale(ring.transform(), 1.25f, 0.45f).SetLoops(-1, eng::LoopType::Yoyo);
  return tut;
}
}  // namespace

TimingGaugeUi BuildTimingGauge(eng::Transform& parent, const TimingGaugeTexts& texts) {
  eng::GameObject& canvas = UiKit::CreateCanvas(texts.canvas, 10);
  // CreateCanvas leaves the canvas at the scene root, so it is moved under the caller's parent
  // before anything is built on it.
  canvas.transform().SetParent(&parent, false);
  TimingGaugeUi ui;
  Gauge(canvas, texts.label, ui.timer);
  ui.tutorial = &Tutorial(canvas, texts.hint);
  // Has to come after both parts are built, since it reaches only graphics that already exist
  // under the canvas. One added later keeps its own raycast setting.
  NoTouch(canvas);
  return ui;
}

}  // namespace mischief
