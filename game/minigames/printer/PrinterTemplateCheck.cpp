/*
 * Walks the stage's wired lists and returns the first problem found as text, or nullopt when there
 * is none. The pairs come first, because that loop also counts the placed cartridges, from which
 * the later tray and spot checks work. Messages give the list, and the index where one entry is at
 * fault, so the scene data can be corrected directly.
 */
#include "game/minigames/printer/PrinterTemplateCheck.h"

#include "game/minigames/printer/PrinterGameManager.h"

namespace mischief::printer {

namespace {
std::string N(size_t n) {
  return std::to_string(n);
}
}  // namespace

std::optional<std::string> CheckPrinterTemplate(const PrinterGameManager& game) {
  const size_t pairs = game.listInkTubePair.size();
  if (pairs == 0) return "listInkTubePair is empty: there is nothing to connect";
  size_t placed = 0;
  for (size_t i = 0; i < pairs; ++i) {
    const InkTubePair& p = game.listInkTubePair[i];
    if (!p.inkCartridge) return "listInkTubePair[" + N(i) + "] has no inkCartridge";
    if (!p.inkTube) return "listInkTubePair[" + N(i) + "] has no inkTube";
    if (!p.inkTube->dragger) return "listInkTubePair[" + N(i) + "] tube has no draggable end";
    // Compares with earlier pairs only, so two pairs are compared once and the message blames the
    // later one. Both cartridges are known to be set by this point.
    for (size_t j = 0; j < i; ++j)
      if (game.listInkTubePair[j].inkCartridge.Get() == p.inkCartridge.Get())
        return "listInkTubePair[" + N(i) + "] repeats the cartridge of pair " + N(j);
    placed += p.inkCartridge->isPlaced;
  }
  // Cannot wrap below zero, since a pair adds at most one to placed. With the default layout, 4
  // pairs of which 2 start placed leave 2 loose, and its 4 spots hold them.
  const size_t loose = pairs - placed;
  for (size_t i = 0; i < game.listTrays.size(); ++i)
    if (!game.listTrays[i]) return "listTrays[" + N(i) + "] is missing";
  for (size_t i = 0; i < game.listInkSpot.size(); ++i)
    if (!game.listInkSpot[i]) return "listInkSpot[" + N(i) + "] is missing";
  if (game.listColor.size() < pairs)
    return "listColor has " + N(game.listColor.size()) + " colours for " + N(pairs) + " pairs";
  // Two pairs in one colour could not be told apart: whichever way round they were plugged,
  // one of them would count as wrong.
  for (size_t i = 0; i < game.listColor.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (game.listColor[i] == game.listColor[j])
        return "listColor[" + N(i) + "] repeats the colour of listColor[" + N(j) + "]";
  if (game.listTrays.size() > pairs)
    return "listTrays has " + N(game.listTrays.size()) + " trays but there are only " + N(pairs) +
           " cartridges: the trays could never all be filled";
  if (placed > game.listTrays.size())
    return N(placed) + " cartridges start placed but listTrays has only " +
           N(game.listTrays.size()) + " trays";
  if (loose > game.listInkSpot.size())
    return N(loose) + " cartridges start loose but listInkSpot has only " +
           N(game.listInkSpot.size()) + " spots";
  return std::nullopt;
}

}  // namespace mischief::printer
