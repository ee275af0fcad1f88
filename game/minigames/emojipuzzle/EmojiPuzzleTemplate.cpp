/*
 * Assembles the emoji puzzle's stage in code and hands the manager the references it plays with. A
 * camera and a canvas hang below the root, and the full-screen board under the canvas carries the
 * panel, the lines' layer and the two columns. Siblings draw in the order they are created, so
 * these go from back to front. Pictures and lines are passed on as templates around BuildIcon and
 * BuildLine.
 */
#include "game/minigames/emojipuzzle/EmojiPuzzleTemplate.h"

#include <tuple>

#include "engine/scene/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Sprites.h"
#include "game/content/VectorPainter.h"
#include "game/core/UiKit.h"
#include "game/minigames/emojipuzzle/EmojiColumnLayout.h"
#include "game/minigames/emojipuzzle/EmojiPuzzleGameManager.h"

namespace mischief::emojipuzzle {

namespace {
using eng::Color;
using eng::Vec2;

constexpr int BOARD_SORT_ORDER = 1;  // below the level's HUD (5), above its touch area
const Color BACKDROP{0.80f, 0.74f, 0.98f, 1.0f};
const Color PANEL{1.0f, 1.0f, 1.0f, 0.45f};
const Color TILE{1.0f, 1.0f, 1.0f, 1.0f};
const Color LINE_GREY{0.55f, 0.55f, 0.62f, 1.0f};
constexpr float PICTURE_SHARE = 0.84f;  // of the tile

// The outline ring of a linked picture: white, tinted by the image colour.
eng::Sprite Ring() {
  // Painted once, on first use, and shared by all pictures, so a ring's colour must be set on its
  // Image and not in the texture.
  static const eng::Sprite ring = [] {
    VectorPainter p(256);
    p.Fill(Shapes2D::Ring({0.5f, 0.5f}, 0.455f, 0.07f), Color(1.0f));
    eng::Sprite s;
    s.texture = p.texture();
    return s;
  }();
  return ring;
}

// Both children switch raycastTarget off, which leaves the tile on the root to take the hits. The
// outline is created last so that it lies over the picture.
eng::GameObject& BuildIcon() {
  eng::GameObject& go = eng::CreateUiObject("EmojiIcon");
  go.layer = eng::Layers::Claim("EmojiIcon");
  auto& tile = go.AddComponent<eng::Image>();
  tile.color = TILE;
  tile.cornerRadius = 1000.0f;  // a disc: clamped to half the side
  tile.cornerSegments = 16;
  auto& icon = go.AddComponent<EmojiIcon>();

  eng::GameObject& picture = eng::CreateUiObject("Picture", go);
  auto& pictureRt = *picture.GetComponent<eng::RectTransform>();
  // Equal margins on all sides: (1 - 0.84) / 2 = 0.08 and (1 + 0.84) / 2 = 0.92, so the picture
  // covers 8% to 92% of the tile at any tile size.
  pictureRt.anchorMin = Vec2((1.0f - PICTURE_SHARE) * 0.5f);
  pictureRt.anchorMax = Vec2((1.0f + PICTURE_SHARE) * 0.5f);
  pictureRt.sizeDelta = Vec2(0.0f);
  auto& image = picture.AddComponent<eng::Image>();
  image.raycastTarget = false;
  icon._image = &image;

  eng::GameObject& outline = eng::CreateUiObject("Outline", go);
  outline.GetComponent<eng::RectTransform>()->Stretch();
  auto& ring = outline.AddComponent<eng::Image>();
  ring.sprite = Ring();
  ring.raycastTarget = false;
  icon._outline = &ring;
  return go;
}

eng::GameObject& BuildLine() {
  UiLine& line = UiLine::Create(nullptr);
  line.width = 22.0f;
  line.SetColor(LINE_GREY);
  return line.gameObject();
}

// With a zero sizeDelta the rectangle is exactly the parent's share between lo and hi and follows
// the parent's size.
eng::RectTransform& Region(const char* name, eng::GameObject& parent, Vec2 lo, Vec2 hi) {
  eng::GameObject& go = eng::CreateUiObject(name, parent);
  auto& rt = *go.GetComponent<eng::RectTransform>();
  rt.anchorMin = lo;
  rt.anchorMax = hi;
  rt.sizeDelta = Vec2(0.0f);
  return rt;
}
}  // namespace

eng::GameObject& BuildEmojiPuzzleTemplate() {
  eng::GameObject& root = eng::GameObject::Create("EmojiPuzzleStage");
  auto& game = root.AddComponent<EmojiPuzzleGameManager>();

  eng::GameObject& camGo = eng::GameObject::Create("EmojiPuzzleCamera", &root.transform());
  camGo.transform().SetPosition(eng::Vec3(0.0f, 1.0f, -10.0f));
  auto& cam = camGo.AddComponent<eng::Camera>();
  cam.backgroundColor = BACKDROP;

  eng::GameObject& canvas = UiKit::CreateCanvas("EmojiPuzzleCanvas", BOARD_SORT_ORDER);
  canvas.transform().SetParent(&root.transform(), false);
  DragHandler& board = DragHandler::CreateFullScreen(canvas, "Board");
  game._dragHandler = &board;
  game._panel = board.gameObject().GetComponent<eng::RectTransform>();

  // Clear of the level title and mission line at the top and the banner at the bottom.
  eng::Image& panel = UiKit::CreatePanel("BoardPanel", board.gameObject(), PANEL, 70.0f);
  panel.raycastTarget = false;
  eng::RectTransform& panelRt = *panel.gameObject().GetComponent<eng::RectTransform>();
  panelRt.anchorMin = Vec2(0.05f, 0.11f);
  panelRt.anchorMax = Vec2(0.95f, 0.81f);
  panelRt.sizeDelta = Vec2(0.0f);

  eng::GameObject& lines = UiKit::CreateFullScreen("Lines", board.gameObject());
  game._lines = &lines;
  game._linePref = eng::Template("minigames/EmojiPuzzle/Line", &BuildLine);
  game._lineRenderer =
      eng::Ref<UiLine>(game._linePref.Instantiate(&lines.transform()).GetComponent<UiLine>());

  // The columns inside the panel's area, drawn above the lines so a line runs from under one
  // picture to under the other.
  game._EmojiIconPref = eng::Template("minigames/EmojiPuzzle/Icon", &BuildIcon);
  // The columns mirror each other about the middle: 0.12 to 0.39 and 0.61 to 0.88 are each 0.27
  // wide, with 0.22 between them. Their height, 0.125 to 0.795, stays 0.015 inside the panel's
  // 0.11 to 0.81 at both ends.
  for (auto [name, x0, x1, out] : {std::tuple{"LeftColumn", 0.12f, 0.39f, &game._leftParent},
                                   std::tuple{"RightColumn", 0.61f, 0.88f, &game._rightParent}}) {
    eng::RectTransform& column =
        Region(name, board.gameObject(), Vec2(x0, 0.125f), Vec2(x1, 0.795f));
    column.gameObject().AddComponent<EmojiColumnLayout>();
    *out = &column;
  }
  return root;
}

}  // namespace mischief::emojipuzzle
