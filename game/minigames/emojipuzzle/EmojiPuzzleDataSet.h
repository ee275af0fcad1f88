#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/ui/Sprites.h"
#include "game/core/DataSetReader.h"

namespace mischief::emojipuzzle {

// One emoji-puzzle stage: the pictures it uses (paths of the resources store's pictures, such as
// "emoji/Laugh"), and for each row of the left and the right column, top to bottom, the index of
// its picture in _EmojiList.
struct EmojiPuzzleDataSet {
  std::vector<AssetRef> _EmojiList;
  std::vector<int> _Left;
  std::vector<int> _Right;

  template <class V>
  void Visit(V&& v) {
    v("_EmojiList", _EmojiList, dataset::REQUIRED), v("_Left", _Left, dataset::REQUIRED),
        v("_Right", _Right, dataset::REQUIRED);
  }

  // A stage must be winnable: every left picture needs a right picture of its own to link to,
  // so the right column holds each left index at least as often as the left one does.
  void Check(const Where& where) const {
    CheckNotEmpty(_EmojiList.size(), where.At("_EmojiList"));
    for (size_t i = 0; i < _EmojiList.size(); ++i)
      if (!eng::Sprites::Has(_EmojiList[i].path))
        where.At("_EmojiList").At(i).Fail("no picture \"" + _EmojiList[i].path + "\"");
    CheckNotEmpty(_Left.size(), where.At("_Left"));
    std::map<int, int> need;
    for (size_t i = 0; i < _Left.size(); ++i) {
      CheckIndex(_Left[i], _EmojiList.size(), where.At("_Left").At(i));
      ++need[_Left[i]];
    }
    for (size_t i = 0; i < _Right.size(); ++i) {
      CheckIndex(_Right[i], _EmojiList.size(), where.At("_Right").At(i));
      --need[_Right[i]];
    }
    for (auto [index, missing] : need)
      if (missing > 0)
        where.At("_Right").Fail("holds picture " + std::to_string(index) + " " +
                                std::to_string(missing) +
                                " time(s) fewer than _Left: a left picture could never be matched");
  }
};

}  // namespace mischief::emojipuzzle
