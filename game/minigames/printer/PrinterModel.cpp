#include "game/minigames/printer/PrinterModel.h"

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "game/content/ContentMaterials.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/minigames/printer/PrinterAnimations.h"

namespace mischief::printer {

namespace {
using eng::Color;
using eng::Vec3;
namespace S = PrinterSize;

constexpr Color SHELL{0.95f, 0.95f, 0.97f, 1.0f};
constexpr Color SHELL_TRIM{0.36f, 0.40f, 0.50f, 1.0f};
constexpr Color BAY{0.30f, 0.32f, 0.38f, 1.0f};
constexpr Color BAY_DIVIDER{0.22f, 0.23f, 0.28f, 1.0f};
constexpr Color ACCENT{0.27f, 0.60f, 0.98f, 1.0f};
}  // namespace

eng::GameObject& BuildPrinterModel(eng::Transform& parent, std::shared_ptr<eng::Texture> photo) {
  eng::GameObject& root = eng::GameObject::Create("Printer", &parent);
  eng::Transform& t = root.transform();
  const float hw = S::WIDTH * 0.5f, hd = S::DEPTH * 0.5f;
  const float upper = S::HEIGHT - S::CAVITY_FLOOR;

  // The lower body, and the walls of the upper part around the cartridge bay.
  AddPart(t, "Base", Shapes::RoundedBox(Vec3(S::WIDTH, S::CAVITY_FLOOR, S::DEPTH), 0.06f), SHELL,
          {Vec3(0, S::CAVITY_FLOOR * 0.5f, 0)});
  AddPart(t, "Foot", Shapes::Box(Vec3(S::WIDTH - 0.2f, 0.04f, S::DEPTH - 0.2f)), SHELL_TRIM,
          {Vec3(0, 0.01f, 0)});
  const float wallY = S::CAVITY_FLOOR + upper * 0.5f;
  const float frontDepth = hd - S::CAVITY_HALF_DEPTH;
  // In front of the bay the wall stops at a ledge, with a window above it that shows the ink
  // in the cartridges.
  const float ledge = S::CAVITY_FLOOR + upper * 0.5f;
  AddPart(t, "FrontWall",
          Shapes::RoundedBox(Vec3(S::WIDTH, ledge - S::CAVITY_FLOOR, frontDepth), 0.04f), SHELL,
          {Vec3(0, (ledge + S::CAVITY_FLOOR) * 0.5f, -hd + frontDepth * 0.5f)});
  for (float s : {-1.0f, 1.0f})
    AddPart(
        t, "FrontCorner",
        Shapes::RoundedBox(Vec3(hw - S::CAVITY_HALF_WIDTH, S::HEIGHT - ledge, frontDepth), 0.03f),
        SHELL,
        {Vec3(s * (S::CAVITY_HALF_WIDTH + (hw - S::CAVITY_HALF_WIDTH) * 0.5f),
              (S::HEIGHT + ledge) * 0.5f, -hd + frontDepth * 0.5f)});
  AddPart(t, "InkWindow", Shapes::Box(Vec3(S::CAVITY_HALF_WIDTH * 2.0f, S::HEIGHT - ledge, 0.02f)),
          ContentMaterials::Transparent(Color(0.75f, 0.85f, 0.95f, 0.28f)),
          {Vec3(0, (S::HEIGHT + ledge) * 0.5f, -S::CAVITY_HALF_DEPTH - 0.01f)});
  AddPart(t, "BackWall", Shapes::RoundedBox(Vec3(S::WIDTH, upper, frontDepth), 0.04f), SHELL,
          {Vec3(0, wallY, hd - frontDepth * 0.5f)});
  const float sideWidth = hw - S::CAVITY_HALF_WIDTH;
  for (float s : {-1.0f, 1.0f})
    AddPart(t, "SideWall", Shapes::Box(Vec3(sideWidth, upper, S::CAVITY_HALF_DEPTH * 2.0f)), SHELL,
            {Vec3(s * (hw - sideWidth * 0.5f), wallY, 0)});
  AddPart(t, "Bay", Shapes::Box(Vec3(S::CAVITY_HALF_WIDTH * 2.0f, 0.02f, S::CAVITY_HALF_DEPTH * 2)),
          BAY, {Vec3(0, S::CAVITY_FLOOR + 0.01f, 0)});
  for (int i = 0; i <= 4; ++i)
    AddPart(t, "Divider", Shapes::Box(Vec3(0.03f, 0.12f, S::CAVITY_HALF_DEPTH * 2)), BAY_DIVIDER,
            {Vec3(-0.96f + 0.48f * i, S::CAVITY_FLOOR + 0.06f, 0)});
  // A blue stripe along the front, the paper slot and the output tray.
  AddPart(t, "Stripe", Shapes::Box(Vec3(S::WIDTH - 0.1f, 0.035f, 0.01f)), ACCENT,
          {Vec3(0, ledge - 0.04f, -hd - 0.002f)});
  AddPart(t, "Slot", Shapes::Box(Vec3(1.0f, 0.05f, 0.02f)), Palette::Shade(BAY, 0.6f),
          {Vec3(0, 0.15f, -hd - 0.001f)});
  AddPart(t, "OutputTray", Shapes::RoundedBox(Vec3(0.96f, 0.03f, 0.76f), 0.012f),
          Palette::Shade(SHELL_TRIM, 1.5f), {Vec3(0, 0.11f, -hd - 0.37f)});
  AddPart(t, "TrayLip", Shapes::Box(Vec3(0.96f, 0.06f, 0.03f)), SHELL_TRIM,
          {Vec3(0, 0.14f, -hd - 0.74f)});
  // The control panel: a small screen and the power button the opening's hand presses.
  AddPart(t, "Screen", Shapes::RoundedBox(Vec3(0.34f, 0.1f, 0.02f), 0.01f),
          ContentMaterials::Glowing(Palette::SCREEN_GLOW), {Vec3(0.6f, 0.36f, -hd - 0.005f)});
  AddPart(t, "PowerButton", Shapes::Cylinder(0.055f, 0.03f), Palette::UI_POSITIVE,
          {Vec3(0.95f, 0.36f, -hd - 0.01f), Vec3(90, 0, 0)});
  AddPart(t, "Button", Shapes::Cylinder(0.035f, 0.03f), SHELL_TRIM,
          {Vec3(0.95f, 0.25f, -hd - 0.01f), Vec3(90, 0, 0)});
  AddPart(t, "Button", Shapes::Cylinder(0.035f, 0.03f), SHELL_TRIM,
          {Vec3(0.83f, 0.25f, -hd - 0.01f), Vec3(90, 0, 0)});
  // The feed roller behind the slot (it turns while printing).
  eng::GameObject& roller = eng::GameObject::Create(PrinterParts::ROLLER, &t);
  roller.transform().SetLocalPosition(Vec3(0, 0.15f, -hd + 0.02f));
  AddPart(roller.transform(), "RollerMesh", Shapes::Cylinder(0.03f, 0.9f), BAY_DIVIDER,
          {Vec3(0), Vec3(0, 0, 90)});

  // The lid over the bay, hinged at the bay's back edge.
  const float lidHalf = S::LID_DEPTH * 0.5f;
  eng::GameObject& lid = eng::GameObject::Create(PrinterParts::LID, &t);
  lid.transform().SetLocalPosition(Vec3(0, S::HEIGHT, lidHalf));
  AddPart(lid.transform(), "LidPanel",
          Shapes::RoundedBox(Vec3(S::CAVITY_HALF_WIDTH * 2.0f + 0.1f, 0.05f, S::LID_DEPTH), 0.02f),
          Palette::Shade(SHELL, 0.97f), {Vec3(0, 0.025f, -lidHalf)});
  // The scanner glass under the lid, seen once it stands open.
  AddPart(lid.transform(), "Glass",
          Shapes::Box(Vec3(S::CAVITY_HALF_WIDTH * 2.0f - 0.2f, 0.01f, S::LID_DEPTH - 0.14f)),
          Color(0.42f, 0.56f, 0.68f, 1.0f), {Vec3(0, -0.002f, -lidHalf)});
  AddPart(lid.transform(), "LidBadge", Shapes::RoundedBox(Vec3(0.5f, 0.01f, 0.14f), 0.02f), ACCENT,
          {Vec3(0, 0.055f, -lidHalf)});
  AddPart(lid.transform(), "LidHandle", Shapes::RoundedBox(Vec3(0.3f, 0.04f, 0.05f), 0.015f),
          SHELL_TRIM, {Vec3(0, 0.03f, -S::LID_DEPTH + 0.01f)});

  // The photo, face up, waiting inside the body.
  eng::GameObject& paper = eng::GameObject::Create(PrinterParts::PAPER, &t);
  paper.transform().SetLocalPosition(PrinterParts::PAPER_IN);
  AddPart(paper.transform(), "Sheet", Shapes::Box(Vec3(0.8f, 0.01f, 0.9f)), Palette::CERAMIC);
  // Unlit: a print shows its own colours whatever the light.
  auto photoMat = eng::Material::Create(eng::Shaders::UNLIT);
  photoMat->name = "PrankPhoto";
  photoMat->SetMainTexture(std::move(photo));
  // The texture's top row at the far edge: the picture reads upright from the front.
  AddPart(paper.transform(), "Photo", Shapes::Plane(0.74f, 0.84f), photoMat,
          {Vec3(0, 0.0055f, 0), Vec3(0, 180, 0)});

  auto& anim = root.AddComponent<eng::Animator>(PrinterController());
  anim.SetEnabled(false);
  return root;
}

}  // namespace mischief::printer
