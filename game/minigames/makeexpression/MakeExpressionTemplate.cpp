/*
 * Builds the stage's object tree: a root carrying the game manager, a wall, three faces, a camera
 * framing a face, and the canvas. The order matters: the camera is placed from a head centre
 * measured in the face loop, and the screen is built last because it keeps a reference to that
 * camera. References between the parts are filled in along the way, so the game manager reaches
 * the faces through allTarget and MakeExpressionUI reaches its widgets through its own fields.
 */
#include "game/minigames/makeexpression/MakeExpressionTemplate.h"

#include <string>

#include "engine/scene/Camera.h"
#include "game/content/CharacterBuilder.h"
#include "game/content/CharacterJoints.h"
#include "game/content/MeshPart.h"
#include "game/content/Palette.h"
#include "game/core/UiKit.h"
#include "game/minigames/makeexpression/MakeExpressionGameManager.h"
#include "game/minigames/makeexpression/MakeExpressionUI.h"

namespace mischief::makeexpression {
namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

// Indices 0 and 1 have their own look and any other index gets the last one, so raising FACES
// alone would give every face from index 2 on the same short black hair and yellow shirt.
CharacterLook FaceLook(int i) {
  CharacterLook l;
  l.hairStyle = i == 0 ? HairStyle::Curly : i == 1 ? HairStyle::Bob : HairStyle::Short;
  l.hair = i == 0 ? Palette::HAIR_BROWN : i == 1 ? Palette::HAIR_BLONDE : Palette::HAIR_BLACK;
  l.skin = i == 0 ? Palette::SKIN_DARK : i == 1 ? Palette::SKIN_PALE : Palette::SKIN_TAN;
  l.shirt = i == 0 ? Palette::CLOTH_TEAL : i == 1 ? Palette::CLOTH_PINK : Palette::CLOTH_YELLOW;
  return l;
}

// The head's centre in the head joint's space (the joint sits at the neck).
constexpr float HEAD_CENTRE = CharacterSizes::HEAD_RADIUS;
// The camera in front of the face, a little above its centre.
const Vec3 CAMERA_FROM_FACE{0.0f, 0.1f, 1.5f};

// Builds the canvas under the stage's root, so it belongs to the template along with the faces,
// and hands each widget to MakeExpressionUI.
void BuildUi(eng::GameObject& root, eng::Camera& cam) {
  eng::GameObject& canvasGo = UiKit::CreateCanvas("MakeExpressionCanvas", 4);
  canvasGo.transform().SetParent(&root.transform(), false);
  auto& ui = canvasGo.AddComponent<MakeExpressionUI>();
  ui._canvas = eng::Ref<eng::Canvas>(canvasGo.GetComponent<eng::Canvas>());
  ui._camera = eng::Ref<eng::Camera>(&cam);
  eng::GameObject& bars = eng::CreateUiObject("expressionRoot", canvasGo);
  // The bars follow points of the 3D view: laid out on the whole screen, not its safe area.
  bars.GetComponent<eng::RectTransform>()->FillScreen();
  ui.expressionRoot = eng::Ref<eng::GameObject>(&bars);

  eng::Image& card =
      UiKit::CreatePanel("emojiRoot", canvasGo, Color(1.0f, 1.0f, 1.0f, 0.92f), 40.0f);
  // Anchored to the top centre, with the card's top edge 325 units below it. Inside, the icon
  // spans x 40 to 190 and the caption 230 to 670 of the 700 width.
  UiKit::Place(card.gameObject(), Vec2(0.5f, 1.0f), Vec2(0, -325), Vec2(700, 175),
               Vec2(0.5f, 1.0f));
  eng::Image& icon = UiKit::CreatePanel("emojiIcon", card.gameObject(), Color(1.0f), 0.0f);
  UiKit::Place(icon.gameObject(), Vec2(0.0f, 0.5f), Vec2(40, 0), Vec2(150, 150), Vec2(0.0f, 0.5f));
  eng::Text& caption = UiKit::CreateText("emojiText", card.gameObject(), "", 52.0f,
                                         Color(0.13f, 0.14f, 0.18f, 1.0f));
  caption.outlineWidth = 0.0f;
  // A long caption may shrink from 52 towards 30 to stay inside its box.
  caption.bestFit = true;
  caption.minSize = 30.0f;
  UiKit::Place(caption.gameObject(), Vec2(0.0f, 0.5f), Vec2(230, 0), Vec2(440, 180),
               Vec2(0.0f, 0.5f));
  ui.emojiRoot = eng::Ref<eng::GameObject>(&card.gameObject());
  ui.emojiIcon = eng::Ref<eng::Image>(&icon);
  ui.emojiText = eng::Ref<eng::Text>(&caption);

  eng::Image& hint = UiKit::CreatePanel("tutorial", canvasGo, UiKit::PANEL_DARK, 36.0f);
  // The hint panel takes no touches, so it cannot block a bar that lies behind it.
  hint.raycastTarget = false;
  UiKit::Place(hint.gameObject(), Vec2(0.5f, 0.0f), Vec2(0, 300), Vec2(820, 130), Vec2(0.5f, 0.0f));
  eng::Text& text = UiKit::CreateText("tutorialText", hint.gameObject(), "Slide to copy the face!",
                                      56.0f, UiKit::GOLD);
  text.gameObject().GetComponent<eng::RectTransform>()->Stretch();
  ui.tutorial = eng::Ref<eng::GameObject>(&hint.gameObject());
}
}  // namespace

eng::GameObject& BuildMakeExpressionTemplate() {
  eng::GameObject& root = eng::GameObject::Create("MakeExpressionStage");
  eng::Transform& r = root.transform();
  auto& game = root.AddComponent<MakeExpressionGameManager>();
  AddPart(r, "Wall", Shapes::Box(Vec3(12.0f, 12.0f, 0.2f)), Palette::WALL_MINT,
          {Vec3(0, 2.0f, -1.2f)});
  // Overwritten on each pass, so the camera is framed on the last face. The faces are given no
  // offset from one another, which lets one framing serve whichever is shown.
  Vec3 face{0.0f};
  for (int i = 0; i < FACES; ++i) {
    // No controller: nothing but the sliders sets this face's shapes.
    Character c = CharacterBuilder(FaceLook(i)).Build("Face" + std::to_string(i), &r);
    auto& t = c.root->AddComponent<MakeExpressionTarget>();
    // A child of the head joint, so the point follows the head if it moves.
    eng::GameObject& centre = eng::GameObject::Create("HeadCentre", c.head.Get());
    centre.transform().SetLocalPosition(Vec3(0, HEAD_CENTRE, 0));
    t.head = eng::Ref<eng::Transform>(&centre.transform());
    t.faceMesh = c.face;
    // Build order is kept: entry i is the face made with FaceLook(i).
    game.allTarget.emplace_back(&t);
    face = centre.transform().position();
  }
  eng::GameObject& camGo = eng::GameObject::Create("MainCamera", &r);
  // World positions are used here. The camera sits 0.1 above the head centre and 1.5 in front,
  // aimed 0.02 above it, so it looks down by 0.08 over 1.5, about 3 degrees.
  camGo.transform().SetPosition(face + CAMERA_FROM_FACE);
  camGo.transform().LookAt(face + Vec3(0, 0.02f, 0));
  auto& cam = camGo.AddComponent<eng::Camera>();
  cam.depth = 2.0f;
  cam.fieldOfView = 40.0f;
  // The same colour as the wall, so a view past the wall's edge does not stand out.
  cam.backgroundColor = Palette::WALL_MINT;
  BuildUi(root, cam);
  return root;
}

}  // namespace mischief::makeexpression
