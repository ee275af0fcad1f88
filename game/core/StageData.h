#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/core/StageDataSets.h"

namespace mischief {

// Every kind in StageType order: X(kind, StageData property of its data set).
// clang-format off
#define MISCHIEF_STAGE_KINDS(X) \
  X(Graffiti, GraffitiDataSet) \
  X(RunAway, RunGameDataSet) \
  X(Shuffle, ShuffleDataSet) \
  X(Throw, ThrowDataSet) \
  X(PressShortcut, PressShortcutDataSet) \
  X(Printer, PrinterDataSet) \
  X(DestroyPaidBills, DestroyPaidBillsDataSet) \
  X(PaintChair, PaintChairDataSet) \
  X(MakeCoffee, MakeCoffeeDataSet) \
  X(DigHole, DigHoleDataSet) \
  X(PrankCoffee, PrankCoffeeDataSet) \
  X(TieToBed, TieToBedDataSet) \
  X(CutTheBoard, CutTheBoardDataSet) \
  X(ExitFromRoom, ExitFromRoomDataSet) \
  X(ChargePhone, ChargePhoneDataSet) \
  X(LineWay, LineWayDataSet) \
  X(SmashHead, SmashHeadDataSet) \
  X(Match3D, Match3DDataSet) \
  X(PullThePin, PullThePinDataSet) \
  X(Pipe, PipeDataSet) \
  X(BubbleBalls, BubbleBallsDataSet) \
  X(EmojiPuzzle, EmojiPuzzlesDataSet) \
  X(FacePaint, FacePaintDataSet) \
  X(ChatPrank, ChatPrankDataSet) \
  X(Washing, WashingDataSet) \
  X(TreasureHunt, TreasureHuntDataSet) \
  X(WindowClean, WindowCleanDataSet) \
  X(ClownMakeUp, ClownMakeUpDataSet) \
  X(HarassmentRun, HarassmentPrankDataSet) \
  X(ButtJutsu, ButtJutsuDataSet) \
  X(ButtSlap, ButtSlapDataSet) \
  X(MakeExpression, MakeExpressionDataSet) \
  X(BaseBallFist, BaseBallFistDataSet) \
  X(CarDriving, CarDrivingDataSet)
// clang-format on

// The data set record type of each kind (the RunAway kind's record is dataset::RunGame).
namespace dataset {
using RunAway = RunGame;
}

// One catalogue entry: its kind and one data set per kind, of which only the one of its own kind
// is used.
struct StageData {
  enum class StageType : int32_t {
#define MISCHIEF_STAGE_ENUM(kind, prop) kind,
    MISCHIEF_STAGE_KINDS(MISCHIEF_STAGE_ENUM)
#undef MISCHIEF_STAGE_ENUM
  };
  static constexpr int KIND_COUNT = 34;

  StageType _type = StageType::Graffiti;
#define MISCHIEF_STAGE_FIELD(kind, prop) dataset::kind _##prop;
  MISCHIEF_STAGE_KINDS(MISCHIEF_STAGE_FIELD)
#undef MISCHIEF_STAGE_FIELD

  StageType Type() const {
    return _type;
  }
#define MISCHIEF_STAGE_PROPERTY(kind, prop) \
  const dataset::kind& prop() const {       \
    return _##prop;                         \
  }
  MISCHIEF_STAGE_KINDS(MISCHIEF_STAGE_PROPERTY)
#undef MISCHIEF_STAGE_PROPERTY
};

using StageType = StageData::StageType;

// The data set of kind K in an entry, and its type.
template <StageType K>
struct StageDataSetOf;
#define MISCHIEF_STAGE_DATASET_OF(kind, prop)                        \
  template <>                                                        \
  struct StageDataSetOf<StageType::kind> {                           \
    using type = dataset::kind;                                      \
    static const type& Get(const StageData& d) { return d._##prop; } \
    static type& GetMutable(StageData& d) { return d._##prop; }      \
  };
MISCHIEF_STAGE_KINDS(MISCHIEF_STAGE_DATASET_OF)
#undef MISCHIEF_STAGE_DATASET_OF

// "Graffiti", ... "CarDriving"; an empty view for a value outside the enumeration.
std::string_view StageTypeName(StageType type);
std::optional<StageType> ParseStageType(std::string_view name);

}  // namespace mischief
