#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Math.h"

// The per-stage data of each mini-game kind: only what varies from one stage of a kind to
// another. Each kind's stage manager names its record DataSet (using DataSet = dataset::<Kind>).
// Every record lists its fields to Visit(v) as v(name, field, optional): the catalogue loader
// reads them by these names.
namespace mischief {

// A content asset named by its path in the resources store (a template, a script graph, a
// picture). Empty means unset: the template's own value stays.
struct AssetRef {
  std::string path;
  bool IsSet() const { return !path.empty(); }
  bool operator==(const AssetRef&) const = default;
};

namespace dataset {

inline constexpr bool REQUIRED = false;
inline constexpr bool OPTIONAL = true;

struct ShuffleList {
  int shuffleA = 0;
  int shuffleB = 0;
  float time = 0.0f;
};

// The rival's hands in the baseball-fist duel.
enum class BaseBallFistItemType : int32_t { Rock = 0, Paper = 1, Scissor = 2 };

struct Empty {
  template <class V>
  void Visit(V&&) {}
};

struct Graffiti {
  AssetRef GraffitiData;
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("GraffitiData", GraffitiData, REQUIRED), v("TargetIndex", TargetIndex, REQUIRED);
  }
};
struct RunGame {
  AssetRef Objects;
  int EnemyIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("Objects", Objects, REQUIRED), v("EnemyIndex", EnemyIndex, REQUIRED);
  }
};
struct Shuffle {
  std::vector<ShuffleList> shuffleLists;
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("shuffleLists", shuffleLists, REQUIRED), v("TargetIndex", TargetIndex, REQUIRED);
  }
};
struct Throw {
  AssetRef stage;
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("stage", stage, REQUIRED), v("TargetIndex", TargetIndex, REQUIRED);
  }
};
struct PressShortcut {
  std::string shortcut;
  template <class V>
  void Visit(V&& v) {
    v("shortcut", shortcut, REQUIRED);
  }
};
struct Printer : Empty {};
struct DestroyPaidBills : Empty {};
struct PaintChair {
  static constexpr int MAXCOLOR = 2;
  std::array<eng::Color, MAXCOLOR> colors{eng::Color(0.0f, 1.0f, 1.0f, 1.0f),
                                          eng::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f)};
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("colors", colors, OPTIONAL), v("TargetIndex", TargetIndex, REQUIRED);
  }
};
struct MakeCoffee : Empty {};
struct DigHole {
  std::vector<AssetRef> prankItems;  // menu item templates; empty keeps the manager's own list
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("prankItems", prankItems, OPTIONAL), v("TargetIndex", TargetIndex, REQUIRED);
  }
};
struct PrankCoffee {
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("TargetIndex", TargetIndex, REQUIRED);
  }
};
struct TieToBed : PrankCoffee {};
struct CutTheBoard : Empty {};
// Every escape-room stage may name its room layout (a template path such as "rooms/room01");
// left out, the kind's default room is used.
struct ExitFromRoom {
  AssetRef room;
  template <class V>
  void Visit(V&& v) {
    v("room", room, OPTIONAL);
  }
};
struct ChargePhone : Empty {};
struct LineWay : Empty {};
struct SmashHead : PrankCoffee {};
struct Match3D {
  std::vector<AssetRef> ObjectPrefabs;
  template <class V>
  void Visit(V&& v) {
    v("ObjectPrefabs", ObjectPrefabs, REQUIRED);
  }
};
struct PullThePin {
  int LeftHumanIndex = 0;
  int RightHumanIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("LeftHumanIndex", LeftHumanIndex, REQUIRED), v("RightHumanIndex", RightHumanIndex, REQUIRED);
  }
};
struct Pipe : PrankCoffee {};
struct BubbleBalls : PrankCoffee {};
struct EmojiPuzzle {
  std::vector<AssetRef> _EmojiList;  // pictures
  std::vector<int> _Left;            // per left-column picture, its index into _EmojiList
  std::vector<int> _Right;
  template <class V>
  void Visit(V&& v) {
    v("_EmojiList", _EmojiList, REQUIRED), v("_Left", _Left, REQUIRED),
        v("_Right", _Right, REQUIRED);
  }
};
struct FacePaint : PrankCoffee {};
struct ChatPrank {
  AssetRef chatGraphData;  // unset keeps the template's own script
  template <class V>
  void Visit(V&& v) {
    v("chatGraphData", chatGraphData, OPTIONAL);
  }
};
struct Washing {
  AssetRef target;  // unset keeps the template's own target
  template <class V>
  void Visit(V&& v) {
    v("target", target, OPTIONAL);
  }
};
struct TreasureHunt {
  AssetRef target;
  AssetRef rewardedTarget;
  template <class V>
  void Visit(V&& v) {
    v("target", target, OPTIONAL), v("rewardedTarget", rewardedTarget, OPTIONAL);
  }
};
struct WindowClean : Empty {};
struct ClownMakeUp : Empty {};
struct HarassmentRun {
  int TargetIndex = 0;
  bool isShowPlayer = false;
  int PlayerIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("TargetIndex", TargetIndex, REQUIRED), v("isShowPlayer", isShowPlayer, REQUIRED),
        v("PlayerIndex", PlayerIndex, REQUIRED);
  }
};
struct ButtJutsu {
  int TargetIndex = 0;
  int PlayerIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("TargetIndex", TargetIndex, REQUIRED), v("PlayerIndex", PlayerIndex, REQUIRED);
  }
};
struct ButtSlap : ButtJutsu {};
struct MakeExpression {
  AssetRef stageData;  // the expression stage asset
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("stageData", stageData, REQUIRED), v("TargetIndex", TargetIndex, REQUIRED);
  }
};
struct BaseBallFist {
  std::vector<BaseBallFistItemType> rivalMoves;  // empty keeps the template's own script
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("rivalMoves", rivalMoves, OPTIONAL), v("TargetIndex", TargetIndex, REQUIRED);
  }
};
struct CarDriving : Empty {};

}  // namespace dataset
}  // namespace mischief
