#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "game/core/DataSetReader.h"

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

// One catalogue entry: its kind, the kind's data-set record (read by the kind's own reader, see
// KindRegistry) and, optionally, the level layout it plays.
struct StageData {
  enum class StageType : int32_t {
#define MISCHIEF_STAGE_ENUM(kind, prop) kind,
    MISCHIEF_STAGE_KINDS(MISCHIEF_STAGE_ENUM)
#undef MISCHIEF_STAGE_ENUM
  };
  static constexpr int KIND_COUNT = 34;

  StageType _type = StageType::Graffiti;
  // A layout under assets/<kind>/ named by the entry ("level"); unset plays the kind's default.
  AssetRef level;

  StageType Type() const {
    return _type;
  }

  // The entry's record of its kind's type T; an entry made without one reads as T's defaults.
  template <class T>
  const T& DataSet() const {
    static const T DEFAULTS{};
    if (!dataSet_) return DEFAULTS;
    if (*dataSetType_ != typeid(T))
      throw std::logic_error(std::string("stage data set read as ") + typeid(T).name() +
                             " but holds " + dataSetType_->name());
    return *static_cast<const T*>(dataSet_.get());
  }
  template <class T>
  void SetDataSet(T record) {
    dataSet_ = std::make_shared<const T>(std::move(record));
    dataSetType_ = &typeid(T);
  }
  void SetDataSet(std::shared_ptr<const void> record, const std::type_info& type) {
    dataSet_ = std::move(record);
    dataSetType_ = &type;
  }

 private:
  std::shared_ptr<const void> dataSet_;
  const std::type_info* dataSetType_ = &typeid(void);
};

using StageType = StageData::StageType;

// "Graffiti", ... "CarDriving"; an empty view for a value outside the enumeration.
std::string_view StageTypeName(StageType type);
std::optional<StageType> ParseStageType(std::string_view name);

}  // namespace mischief
