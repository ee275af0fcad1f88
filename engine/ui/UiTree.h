#pragma once
#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace eng {

class World;

// One visible UI element, as automation (tests, bots, the tree dump) sees it.
struct UiTreeEntry {
  std::string name;           // the object's name: how tests and bots find an element
  std::string path;           // names from the canvas down, joined by '/'
  std::string type;           // Button, Toggle, Slider, ScrollRect, Text, Image or Element
  std::string text;           // of a Text on the element, or of the first Text below a control
  Vec4 rect{0.0f};            // reference units from the canvas's top left, y down: x, y, w, h
  Vec4 screenRect{0.0f};      // window pixels, top left: x, y, w, h
  bool interactable = false;  // a control that would take a tap now
  int canvasSortOrder = 0;
  int depth = 0;  // draw position: higher is on top
};

// Every element that draws or reacts (a graphic or a control) in the enabled canvases, active
// and not faded out, in draw order.
std::vector<UiTreeEntry> DumpUiTree(World& world);
// Of the entries DumpUiTree would give, the first with each of these names, in draw order,
// without what finding and pressing them does not need (path, type and text stay empty): what
// a bot reads every few frames, at a fraction of the whole dump's cost.
std::vector<UiTreeEntry> DumpUiEntries(World& world, const std::vector<std::string>& names);
// The first entry with this name, or null.
const UiTreeEntry* FindUiEntry(const std::vector<UiTreeEntry>& tree, const std::string& name);
// One line per entry: name, type, text, rect, interactable.
std::string FormatUiTree(const std::vector<UiTreeEntry>& tree);

}  // namespace eng
