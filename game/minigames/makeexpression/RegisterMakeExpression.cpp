#include "game/content/EmojiPictures.h"
#include "game/core/GameContent.h"
#include "game/core/KindKit.h"
#include "game/minigames/makeexpression/MakeExpressionAutoplay.h"
#include "game/minigames/makeexpression/MakeExpressionStageManager.h"
#include "game/minigames/makeexpression/MakeExpressionTemplate.h"

namespace mischief::makeexpression {
namespace {
// Every shipped expression is read and checked now: a bad one stops the start.
void LoadExpressions() {
  EmojiPictures::Register();
  Expressions::LoadFolder(GameContent::AssetsDirectory() + "/makeexpression");
}
}  // namespace
}  // namespace mischief::makeexpression

MISCHIEF_KIND(MakeExpression, makeexpression::MakeExpressionStageManager,
              &makeexpression::BuildMakeExpressionTemplate, makeexpression::MakeExpressionAutoplay,
              .setup = &makeexpression::LoadExpressions);
