/*
 * Ties the Printer kind's stage manager, template builder and bot together in one registration.
 */
#include "game/core/KindKit.h"
#include "game/minigames/printer/PrinterAutoplay.h"
#include "game/minigames/printer/PrinterStageManager.h"
#include "game/minigames/printer/PrinterTemplate.h"

MISCHIEF_KIND(Printer, printer::PrinterStageManager, &printer::BuildPrinterTemplate,
              printer::PrinterAutoplay);
