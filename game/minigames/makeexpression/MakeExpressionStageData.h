#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/core/DataSetReader.h"

namespace mischief::makeexpression {

inline constexpr float ACCEPT_RANGE = 0.1f;
inline constexpr int FACES = 3;

// One slider of an expression: a region's template, where it starts and the value to reach.
struct ExpressionData {
  std::string region;
  float defaultValue = 1.0f;
  float rightValue = 1.0f;
  template <class V>
  void Visit(V&& v) {
    v("region", region, dataset::REQUIRED), v("defaultValue", defaultValue, dataset::OPTIONAL),
        v("rightValue", rightValue, dataset::OPTIONAL);
  }
  void Check(const Where& w) const;
};

// A face shape held at a weight for the whole stage.
struct AdditionExpressionData {
  std::string shapeKey;
  float defaultValue = 1.0f;
  template <class V>
  void Visit(V&& v) {
    v("shapeKey", shapeKey, dataset::REQUIRED), v("defaultValue", defaultValue, dataset::OPTIONAL);
  }
  void Check(const Where& w) const;
};

// The expression to copy: assets/makeexpression/<name>.json.
struct MakeExpressionStageData {
  std::vector<ExpressionData> expressionData;
  std::string emojiIcon;  // an emoji picture's name ("Laugh")
  std::string emojiText;
  std::vector<AdditionExpressionData> additionExpressionData;
  template <class V>
  void Visit(V&& v) {
    v("expressionData", expressionData, dataset::REQUIRED),
        v("emojiIcon", emojiIcon, dataset::REQUIRED), v("emojiText", emojiText, dataset::REQUIRED),
        v("additionExpressionData", additionExpressionData, dataset::OPTIONAL);
  }
  void Check(const Where& w) const;
};

// The shipped expressions, read and checked when the kind registers, by name
// ("makeexpression/<file name without .json>").
namespace Expressions {
inline constexpr const char* PREFIX = "makeexpression/";
void LoadFolder(const std::string& dir);
MakeExpressionStageData Read(const std::string& file, const std::string& text);
std::shared_ptr<const MakeExpressionStageData> Find(const std::string& name);
}  // namespace Expressions

// One stage: the expression to copy and which face.
struct MakeExpressionDataSet {
  AssetRef stageData;
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("stageData", stageData, dataset::REQUIRED), v("TargetIndex", TargetIndex, dataset::REQUIRED);
  }
  void Check(const Where& w) const;
};

}  // namespace mischief::makeexpression
