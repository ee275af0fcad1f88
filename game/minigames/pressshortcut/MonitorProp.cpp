/*
 * Builds the desk monitor from simple parts, with its screen pictures painted pixel by pixel into
 * textures at build time. The success card sits under a panel object scaled to zero, just in front
 * of the desktop picture. One animator on the root drives that panel's scale: hidden in Idle,
 * popped up when the "Success" trigger fires. BuildMonitor hands back the animator so the caller
 * can place the monitor and fire the trigger.
 */
#include "game/minigames/pressshortcut/MonitorProp.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/TextImage.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"

namespace mischief::pressshortcut {
namespace {
using eng::Color;
using eng::Vec3;

constexpr float SCREEN_W = 3.4f;
constexpr float SCREEN_H = 2.0f;
constexpr float SCREEN_Y = 2.15f;
constexpr const char* PANEL = "Panel";

// Fills a half-open range: x1 and y1 are left out, so a bar from 132 to 150 ends on row 149, the
// last of a texture 150 high.
void Rect(eng::Texture& t, int x0, int y0, int x1, int y1, const Color& c) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) t.SetPixel(x, y, c);
}

// A bright desktop: wallpaper, a task bar and two windows.
std::shared_ptr<eng::Texture> Desktop() {
  auto t = eng::Texture::Create(256, 150, Palette::SCREEN_GLOW);
  Rect(*t, 0, 132, 256, 150, Color(0.16f, 0.20f, 0.30f, 1.0f));
  Rect(*t, 20, 20, 130, 100, Palette::CLOTH_WHITE);
  Rect(*t, 20, 20, 130, 32, Palette::CLOTH_BLUE);
  Rect(*t, 150, 40, 236, 120, Palette::CLOTH_WHITE);
  Rect(*t, 150, 40, 236, 52, Palette::CLOTH_ORANGE);
  // Four text lines, each 12 pixels shorter than the one before: the first spans x 30 to 110, the
  // last 30 to 74. The last ends at y 92, inside the window's edge at 100.
  for (int i = 0; i < 4; ++i) Rect(*t, 30, 44 + i * 14, 110 - i * 12, 50 + i * 14, Palette::METAL);
  return t;
}

// The success panel: a green card with a tick and the word.
std::shared_ptr<eng::Texture> SuccessPanel() {
  auto t = eng::Texture::Create(256, 128, Palette::UI_POSITIVE);
  Rect(*t, 0, 0, 256, 6, Palette::CLOTH_WHITE);
  Rect(*t, 0, 122, 256, 128, Palette::CLOTH_WHITE);
  eng::TextStyle style;
  style.size = 58.0f;
  style.color = Palette::CLOTH_WHITE;
  style.hAlign = eng::HAlign::Center;
  style.vAlign = eng::VAlign::Middle;
  eng::DrawTextInto(*t, *eng::Font::DefaultBold(), "Success", style, eng::Vec4(0, 0, 256, 128));
  return t;
}

// Unlit, so the picture keeps its own colours whatever the lighting in the scene.
std::shared_ptr<eng::Material> Screen(std::shared_ptr<eng::Texture> tex) {
  auto m = eng::Material::Create(eng::Shaders::UNLIT);
  m->SetMainTexture(std::move(tex));
  return m;
}

// Built on the first call and shared by every monitor after that, hence the const.
std::shared_ptr<const eng::AnimatorController> MonitorController() {
  static const auto controller = [] {
    auto idle = std::make_shared<eng::AnimationClip>("Idle", 1.0f, true);
    idle->Scale(PANEL).Add(0.0f, Vec3(0.0f)).Add(1.0f, Vec3(0.0f));
    auto pop = std::make_shared<eng::AnimationClip>("Success", 0.5f, false);
    // Grows past full size to 1.15 at 0.3 seconds, then settles at 1.0 by 0.5.
    pop->Scale(PANEL)
        .Add(0.0f, Vec3(0.0f), eng::KeyEase::Smooth)
        .Add(0.3f, Vec3(1.15f), eng::KeyEase::Smooth)
        .Add(0.5f, Vec3(1.0f));
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddState("Idle", idle);
    c->AddState("Success", pop);
    c->AddParameter("Success", eng::AnimatorParameterType::Trigger);
    // No blend time, so the pop starts from its own first key.
    c->AddAnyStateTransition("Success").When("Success", eng::ConditionMode::If).Duration(0.0f);
    return std::shared_ptr<const eng::AnimatorController>(c);
  }();
  return controller;
}
}  // namespace

eng::Animator& BuildMonitor(eng::Transform& parent) {
  eng::GameObject& root = eng::GameObject::Create("Monitor", &parent);
  eng::Transform& t = root.transform();
  const Color shell = Color(0.16f, 0.17f, 0.21f, 1.0f);
  AddPart(t, "Foot", Shapes::RoundedBox(Vec3(1.3f, 0.08f, 0.7f), 0.04f), shell,
          {Vec3(0, 0.04f, 0)});
  AddPart(t, "Neck", Shapes::Box(Vec3(0.22f, 1.2f, 0.12f)), shell, {Vec3(0, 0.65f, 0.12f)});
  AddPart(t, "Bezel", Shapes::RoundedBox(Vec3(SCREEN_W + 0.24f, SCREEN_H + 0.24f, 0.16f), 0.06f),
          shell, {Vec3(0, SCREEN_Y, 0)});
  // Quads face -z, toward the camera in front of the desk.
  AddPart(t, "Screen", eng::Primitives::Quad(SCREEN_W, SCREEN_H), Screen(Desktop()),
          {Vec3(0, SCREEN_Y, -0.085f)});
  // The name must stay PANEL, because the clips find the object they scale by it.
  eng::GameObject& panel = eng::GameObject::Create(PANEL, &t);
  // The bezel's front face is at z -0.08, the desktop at -0.085 and the panel at -0.1, so the
  // layers do not fight for depth.
  panel.transform().SetLocalPosition(Vec3(0, SCREEN_Y, -0.1f));
  // The manager keeps the animator disabled at first, so Idle cannot be relied on to hide the
  // panel.
  panel.transform().SetLocalScale(Vec3(0.0f));
  AddPart(panel.transform(), "Card", eng::Primitives::Quad(SCREEN_W * 0.7f, SCREEN_H * 0.55f),
          Screen(SuccessPanel()));
  auto& anim = root.AddComponent<eng::Animator>(MonitorController());
  return anim;
}

}  // namespace mischief::pressshortcut
