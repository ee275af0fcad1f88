#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace mischief::emojipuzzle {

// One picture of a column. Two pictures match when their _SpriteIndex values are equal. The
// icon's own object carries the round tile the finger hits (on the "EmojiIcon" layer); the
// picture and the outline ring are children.
class EmojiIcon : public eng::Component {
 public:
  static constexpr float POP_SCALE = 1.15f;
  static constexpr float POP_SECONDS = 0.12f;  // up, then as long back

  int _ListIndex = 0;    // position in its column
  int _SpriteIndex = 0;  // index into the stage's _EmojiList
  eng::Ref<eng::Image> _image;
  eng::Ref<eng::Image> _outline;  // hidden until linked

  // Shows the picture; a picture that is not square is squeezed along its shorter side.
  void SetSprite(const eng::Sprite& sprite);
  // The outline's colour.
  void SetColor(const eng::Color& colour);
  // Outline on, and a short pop of the icon.
  void Link();
  void Unlink();
  bool IsLinked() const { return _outline && _outline->gameObject().activeSelf(); }

 protected:
  void Awake() override;
};

}  // namespace mischief::emojipuzzle
