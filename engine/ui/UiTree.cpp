/*
 * Lists the visible UI elements of a world as plain entries and formats them as text. Both dump
 * functions share ForEachListed, which updates the layout, walks the elements and leaves out those
 * with nothing to show or operate. DumpUiTree fills in path, type and text for every listed
 * element, while DumpUiEntries takes only chosen names and leaves those three fields unset.
 */
#include "engine/ui/UiTree.h"

#include <cstdio>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

// Builds the path from the leaf up, ending with the canvas's own name, as in "Canvas/Panel/Ok".
std::string PathOf(const GameObject& go, const Canvas& canvas) {
  std::string path = go.name;
  for (const Transform* t = go.transform().parent(); t; t = t->parent()) {
    path = t->gameObject().name + "/" + path;
    if (&t->gameObject() == &canvas.gameObject()) break;
  }
  return path;
}

// The first match names the element, so controls come before the graphics they often carry: a
// Button with an Image beside it is a "Button".
std::string TypeOf(const GameObject& go) {
  if (go.GetComponent<Button>()) return "Button";
  if (go.GetComponent<Toggle>()) return "Toggle";
  if (go.GetComponent<Slider>()) return "Slider";
  if (go.GetComponent<ScrollRect>()) return "ScrollRect";
  if (go.GetComponent<Text>()) return "Text";
  if (go.GetComponent<Image>()) return "Image";
  return "Element";
}

// Calls fn(element, control) for every element the dump lists, of those `wanted` picks.
template <class Wanted, class Fn>
void ForEachListed(World& world, Wanted wanted, Fn fn) {
  UiSystem& ui = world.System<UiSystem>();
  // Needed before the walk so that the rectangles read from it are up to date.
  ui.UpdateLayout();
  ui.ForEachElement([&](const UiSystem::Element& e) {
    // Tested first, so unwanted elements skip the component lookups.
    if (!wanted(e.object)) return;
    Selectable* control = e.object.GetComponent<Selectable>();
    // A disabled control counts as none: the element is then listed only for its graphic or
    // ScrollRect, and as not interactable.
    if (control && !control->enabled()) control = nullptr;
    const bool scroll = e.object.GetComponent<ScrollRect>() != nullptr;
    if ((!e.graphic && !control && !scroll) || e.alpha <= 0.0f) return;
    fn(e, control);
  });
}

UiTreeEntry EntryOf(const UiSystem::Element& e, const Selectable* control) {
  UiTreeEntry entry;
  entry.name = e.object.name;
  // Without a RectTransform both rectangles keep their default values.
  if (const RectTransform* rt = e.object.GetComponent<RectTransform>()) {
    entry.rect = rt->ReferenceRect();
    entry.screenRect = rt->ScreenRect();
  }
  // Takes the ray flag into account too, as a control under a group that turns rays off cannot be
  // pressed.
  entry.interactable = control && control->IsInteractable() && e.blocksRaycasts;
  entry.canvasSortOrder = e.canvas.sortOrder;
  entry.depth = e.depth;
  return entry;
}

}  // namespace

std::vector<UiTreeEntry> DumpUiTree(World& world) {
  std::vector<UiTreeEntry> out;
  ForEachListed(
      world, [](const GameObject&) { return true; },
      [&](const UiSystem::Element& e, const Selectable* control) {
        UiTreeEntry entry = EntryOf(e, control);
        entry.path = PathOf(e.object, e.canvas);
        entry.type = TypeOf(e.object);
        // An element's own Text wins. Only controls look further down for a label, so a plain
        // panel does not take on the text of its children.
        if (const Text* t = e.object.GetComponent<Text>())
          entry.text = t->text;
        else if (control)
          if (const Text* t = e.object.GetComponentInChildren<Text>()) entry.text = t->text;
        out.push_back(std::move(entry));
      });
  return out;
}

std::vector<UiTreeEntry> DumpUiEntries(World& world, const std::vector<std::string>& names) {
  std::vector<UiTreeEntry> out;
  std::vector<bool> found(names.size(), false);
  // Gives the first unclaimed slot with this name, or names.size() if there is none. Asking for
  // "A" twice therefore lists the first two elements called "A" and passes over a third.
  auto index = [&](const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
      if (!found[i] && names[i] == name) return i;
    return names.size();
  };
  ForEachListed(
      world, [&](const GameObject& go) { return index(go.name) < names.size(); },
      [&](const UiSystem::Element& e, const Selectable* control) {
        // Claimed here and not in the filter, so a hidden element of the same name does not use up
        // the slot. Entries come out in walk order, not in the order of names.
        found[index(e.object.name)] = true;
        out.push_back(EntryOf(e, control));
      });
  return out;
}

const UiTreeEntry* FindUiEntry(const std::vector<UiTreeEntry>& tree, const std::string& name) {
  // With duplicate names the first in the list wins. The pointer leads into tree, so it lasts only
  // while that vector is alive and unchanged.
  for (const UiTreeEntry& e : tree)
    if (e.name == name) return &e;
  return nullptr;
}

std::string FormatUiTree(const std::vector<UiTreeEntry>& tree) {
  std::string out;
  // Only the numbers and the flag go through the fixed buffer; path and text may be of any length
  // and are joined as strings.
  char buf[160];
  for (const UiTreeEntry& e : tree) {
    std::snprintf(buf, sizeof buf, " [%.0f %.0f %.0f %.0f] %s\n", e.rect.x, e.rect.y, e.rect.z,
                  e.rect.w, e.interactable ? "interactable" : "-");
    // The text part appears only when there is some, giving lines such as: Canvas/Ok Button "OK"
    // [10 20 100 40] interactable
    out += e.path + " " + e.type + (e.text.empty() ? "" : " \"" + e.text + "\"") + buf;
  }
  return out;
}

}  // namespace eng
