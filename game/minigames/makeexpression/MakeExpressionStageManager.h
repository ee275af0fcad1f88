#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/makeexpression/MakeExpressionGameManager.h"
#include "game/minigames/makeexpression/MakeExpressionStageData.h"

namespace mischief::makeexpression {

// Creates each stage: a copy of the template, given the expression and the face.
class MakeExpressionStageManager final
    : public KindStageManager<MakeExpressionStageManager, StageType::MakeExpression,
                              MakeExpressionGameManager, MakeExpressionDataSet> {};

}  // namespace mischief::makeexpression
