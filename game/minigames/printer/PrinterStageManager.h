#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/printer/PrinterDataSet.h"
#include "game/minigames/printer/PrinterGameManager.h"

namespace mischief::printer {

// Creates each printer stage: a copy of the kind's template. Every stage is the same template;
// the manager sets itself up when it is created.
class PrinterStageManager final : public KindStageManager<PrinterStageManager, StageType::Printer,
                                                          PrinterGameManager, PrinterDataSet> {};

}  // namespace mischief::printer
