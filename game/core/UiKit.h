#pragma once
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace mischief {

// The game's own UI look in one place: rounded panels, big friendly buttons (at least 130
// reference units high, about 48 dp on a phone), outlined labels. Positions are in the canvas's
// reference units (1080x1920, y up from the anchor).
namespace UiKit {

inline const eng::Color BUTTON_GREEN{0.30f, 0.78f, 0.36f, 1.0f};
inline const eng::Color BUTTON_BLUE{0.25f, 0.58f, 0.95f, 1.0f};
inline const eng::Color BUTTON_ORANGE{1.0f, 0.62f, 0.18f, 1.0f};
inline const eng::Color BUTTON_GREY{0.55f, 0.58f, 0.62f, 1.0f};
inline const eng::Color PANEL_DARK{0.08f, 0.10f, 0.16f, 0.72f};
inline const eng::Color GOLD{1.0f, 0.82f, 0.20f, 1.0f};
inline const eng::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float MIN_BUTTON_HEIGHT = 130.0f;

// A full-screen canvas object at the scene root.
eng::GameObject& CreateCanvas(const std::string& name, int sortOrder);

// Anchors a rect at a point of its parent (0..1 each) with a pivot, an offset and a size.
void Place(eng::GameObject& ui, eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size,
           eng::Vec2 pivot = eng::Vec2(0.5f));
// Fills the parent.
eng::GameObject& CreateFullScreen(const std::string& name, eng::GameObject& parent);

eng::Image& CreatePanel(const std::string& name, eng::GameObject& parent, eng::Color color,
                        float cornerRadius = 40.0f);
eng::Text& CreateText(const std::string& name, eng::GameObject& parent, const std::string& text,
                      float fontSize, eng::Color color = WHITE, bool bold = true);
// A button with a centred label child named "<name>Label".
eng::Button& CreateButton(const std::string& name, eng::GameObject& parent,
                          const std::string& label, eng::Color color,
                          std::function<void()> onClick = nullptr);
// The small "AD" mark of a paid choice, in the button's top-left corner.
void AddRewardMark(eng::Button& button);

}  // namespace UiKit
}  // namespace mischief
