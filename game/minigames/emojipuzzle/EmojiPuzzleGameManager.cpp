/*
 * Builds two columns of pictures and lets the player join them with lines until each left picture
 * is correctly linked. OnPress selects a picture and readies a line, OnDragStep stretches it and
 * makes the link on reaching the other column, and OnRelease abandons a line that reached nothing.
 * All three share _selected, _fromLeft and _lineRenderer, and _selected is set only while a line
 * is being drawn. A picture belongs to at most one link, because pressing or reaching a linked one
 * removes its old link first.
 */
#include "game/minigames/emojipuzzle/EmojiPuzzleGameManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Sprites.h"

namespace mischief::emojipuzzle {

// Null when there is no current manager or it belongs to another kind of game.
EmojiPuzzleGameManager* EmojiPuzzleGameManager::GetInstance() {
  return dynamic_cast<EmojiPuzzleGameManager*>(BaseGameManager::Instance());
}

void EmojiPuzzleGameManager::Awake() {
  BaseGameManager::Awake();
  StartGame();
}

void EmojiPuzzleGameManager::Init(const EmojiPuzzleDataSet& data) {
  if (_leftParent) BuildColumn(data, data._Left, *_leftParent, "EmojiL", _left);
  if (_rightParent) BuildColumn(data, data._Right, *_rightParent, "EmojiR", _right);
  if (_dragHandler) {
    _dragHandler->OnTouchStartE()
        .Subscribe([this](const eng::PointerEventData& e) { OnPress(e); })
        .AddTo(*this);
    _dragHandler->OnTouchMoveE()
        .Subscribe([this](const eng::PointerEventData& e) { OnDragStep(e); })
        .AddTo(*this);
    _dragHandler->OnTouchEndE()
        .Subscribe([this](const eng::PointerEventData& e) { OnRelease(e); })
        .AddTo(*this);
  }
}

// Fills `out` in row order and records each picture's row and emoji index. An index outside
// _EmojiList leaves the icon without a new picture but still in the column.
void EmojiPuzzleGameManager::BuildColumn(const EmojiPuzzleDataSet& data,
                                         const std::vector<int>& rows, eng::RectTransform& parent,
                                         const char* prefix,
                                         std::vector<eng::Ref<EmojiIcon>>& out) {
  out.clear();
  if (!_EmojiIconPref) return;
  for (size_t i = 0; i < rows.size(); ++i) {
    eng::GameObject& go = _EmojiIconPref.Instantiate(&parent.transform());
    go.name = prefix + std::to_string(i);
    EmojiIcon* icon = go.GetComponent<EmojiIcon>();
    if (!icon) continue;
    const int index = rows[i];
    if (index >= 0 && static_cast<size_t>(index) < data._EmojiList.size())
      icon->SetSprite(eng::Sprites::Load(data._EmojiList[static_cast<size_t>(index)].path));
    icon->_ListIndex = static_cast<int>(i);
    icon->_SpriteIndex = index;
    go.transform().SetLocalScale(eng::Vec3(0.0f));  // popped in by the opening
    out.emplace_back(icon);
  }
  // Placed now, not only at the next ray or drawing, so the pictures are where they show from
  // the first frame on.
  if (auto* layout = parent.gameObject().GetComponent<eng::LayoutGroup>()) layout->Apply();
}

eng::Coroutine EmojiPuzzleGameManager::DelayStartGame() {
  co_await eng::Wait(OPENING_WAIT);
  // Row by row, left then right.
  float delay = 0.0f;
  // The right column may be longer than the left, so the longer one sets the number of rows.
  const size_t rows = std::max(_left.size(), _right.size());
  for (size_t i = 0; i < rows; ++i)
    for (const auto* column : {&_left, &_right})
      if (i < column->size())
        if (EmojiIcon* icon = (*column)[i].Get()) {
          eng::Tweens::Scale(icon->transform(), 1.0f, 0.3f)
              .SetEase(eng::Ease::OutBack)
              .SetDelay(delay);
          delay += POP_STAGGER;
        }
  // The pops are not waited for: play begins PLAY_AFTER seconds after the start, however many
  // pictures there are.
  co_await eng::Wait(PLAY_AFTER - OPENING_WAIT);
  SetGameState(GameState::Playing);
  SetPhase("Link");
}

eng::Vec2 EmojiPuzzleGameManager::CanvasPoint(eng::Vec2 screen) const {
  const eng::Canvas* canvas = _panel ? _panel->canvas() : nullptr;
  return canvas ? canvas->ScreenToCanvas(screen) : screen;
}

EmojiPuzzleGameManager::IconHit EmojiPuzzleGameManager::FindIcon(eng::Vec2 screen) const {
  IconHit out;
  const int layer = eng::Layers::NameToLayer("EmojiIcon");
  for (const eng::UiRaycastHit& hit : eng::EventSystem::Get().RaycastUi(screen)) {
    if (!hit.object || hit.object->layer != layer) continue;
    // The first hit on the layer decides, icon or not.
    out.icon = eng::Ref<EmojiIcon>(hit.object->GetComponent<EmojiIcon>());
    out.canvasPoint = CanvasPoint(screen);
    break;
  }
  return out;
}

bool EmojiPuzzleGameManager::InLeft(const EmojiIcon& icon) const {
  return std::any_of(_left.begin(), _left.end(),
                     [&](const eng::Ref<EmojiIcon>& r) { return r.Get() == &icon; });
}

// Looks only at the end of each link named by `leftSide`, and returns -1 when the picture has no
// link.
int EmojiPuzzleGameManager::FindLink(const EmojiIcon& icon, bool leftSide) const {
  for (size_t i = 0; i < _emojiLinks.size(); ++i) {
    const EmojiLink& l = _emojiLinks[i];
    if ((leftSide ? l.Left : l.Right).Get() == &icon) return static_cast<int>(i);
  }
  return -1;
}

// The result points into _emojiLinks, so it holds only until a link is added or removed.
const EmojiPuzzleGameManager::EmojiLink* EmojiPuzzleGameManager::LinkOf(
    const EmojiIcon& icon) const {
  const int i = FindLink(icon, InLeft(icon));
  return i < 0 ? nullptr : &_emojiLinks[static_cast<size_t>(i)];
}

bool EmojiPuzzleGameManager::LineInUse(const UiLine& line) const {
  return std::any_of(_emojiLinks.begin(), _emojiLinks.end(),
                     [&](const EmojiLink& l) { return l._Line.Get() == &line; });
}

// Returns null when a new line is needed but its prefab or parent is not set.
UiLine* EmojiPuzzleGameManager::FreeLine() {
  // A press that ended without a link left its line empty: that one serves again, so failed
  // tries leave no dead lines behind.
  if (_lineRenderer && !LineInUse(*_lineRenderer)) return _lineRenderer.Get();
  if (!_linePref || !_lines) return nullptr;
  return _linePref.Instantiate(&_lines->transform()).GetComponent<UiLine>();
}

void EmojiPuzzleGameManager::OnPress(const eng::PointerEventData& e) {
  if (!Accepts()) return;
  const IconHit hit = FindIcon(e.position);
  EmojiIcon* icon = hit.icon.Get();
  if (!icon) return;
  _selected = hit.icon;
  icon->Link();
  icon->SetColor(_correctColor);
  _fromLeft = InLeft(*icon);

  // Pressing a linked picture takes its link apart and picks up that line again, now starting from
  // the pressed picture.
  const int old = FindLink(*icon, _fromLeft);
  if (old >= 0) {
    // A copy, because the erase below would invalidate a reference into the vector.
    EmojiLink link = _emojiLinks[static_cast<size_t>(old)];
    _emojiLinks.erase(_emojiLinks.begin() + old);
    // The spare line this press does not need.
    if (_lineRenderer && _lineRenderer != link._Line && !LineInUse(*_lineRenderer))
      eng::Destroy(_lineRenderer->gameObject());
    _lineRenderer = link._Line;
    if (EmojiIcon* other = (_fromLeft ? link.Right : link.Left).Get()) other->Unlink();
  } else {
    _lineRenderer = eng::Ref<UiLine>(FreeLine());
  }
  // Without a line the picture stays selected, and a drag can still link it, just with nothing
  // drawn.
  if (!_lineRenderer) return;
  _lineRenderer->SetColor(_correctColor);
  // Both points start at the press; OnDragStep then moves point 1 while point 0 stays.
  _lineRenderer->SetPositionCount(2);
  _lineRenderer->SetPosition(0, hit.canvasPoint);
  _lineRenderer->SetPosition(1, hit.canvasPoint);
  _lineRenderer->transform().SetAsLastSibling();
  eng::Audio::Shared().Play("click", 0.5f);
}

void EmojiPuzzleGameManager::OnDragStep(const eng::PointerEventData& e) {
  if (!Accepts() || !_selected) return;
  const IconHit hit = FindIcon(e.position);
  EmojiIcon* icon = hit.icon.Get();
  // Empty space and pictures of the starting column only move the line's free end.
  if (!icon || InLeft(*icon) == _fromLeft) {
    if (_lineRenderer) _lineRenderer->SetPosition(1, CanvasPoint(e.position));
    return;
  }
  icon->Link();
  const int old = FindLink(*icon, !_fromLeft);
  // The reached picture gives up its earlier link: that line is destroyed and the picture at its
  // far end loses its outline, while the reached one stays outlined for the new link.
  if (old >= 0) {
    const EmojiLink link = _emojiLinks[static_cast<size_t>(old)];
    _emojiLinks.erase(_emojiLinks.begin() + old);
    if (link._Line) eng::Destroy(link._Line->gameObject());
    if (EmojiIcon* other = (_fromLeft ? link.Left : link.Right).Get()) other->Unlink();
  }
  if (_lineRenderer) _lineRenderer->SetPosition(1, hit.canvasPoint);
  EmojiLink link;
  link.Left = _fromLeft ? _selected : hit.icon;
  link.Right = _fromLeft ? hit.icon : _selected;
  link._Line = _lineRenderer;
  // Compares emoji, not rows, so with the same emoji twice on the right either one is a correct
  // partner.
  link._IsCorrect = link.Left->_SpriteIndex == link.Right->_SpriteIndex;
  _emojiLinks.push_back(link);

  const eng::Color c = link._IsCorrect ? _correctColor : _incorrectColor;
  if (_lineRenderer) _lineRenderer->SetColor(c);
  link.Left->SetColor(c);
  link.Right->SetColor(c);
  // Ends the drag while the finger is still down. Further moves are ignored until the next press,
  // and OnRelease returns early instead of emptying the finished line.
  _selected.Reset();
  eng::Audio::Shared().Play(link._IsCorrect ? "pop" : "slap", 0.7f);

  const bool allCorrect = std::all_of(_emojiLinks.begin(), _emojiLinks.end(),
                                      [](const EmojiLink& l) { return l._IsCorrect; });
  // With one link at most per picture, as many links as left pictures means each left one is
  // linked. Four left pictures with three correct links and a wrong one do not win; spare right
  // pictures do not matter.
  if (_emojiLinks.size() == _left.size() && allCorrect) WinGame(WIN_DELAY);
}

void EmojiPuzzleGameManager::OnRelease(const eng::PointerEventData&) {
  if (!Accepts() || !_selected) return;
  _selected->Unlink();
  _selected.Reset();
  // The line object is kept with no points, and FreeLine hands it out again at the next press.
  if (_lineRenderer) _lineRenderer->SetPositionCount(0);
}

void EmojiPuzzleGameManager::WinGame(float delay) {
  _isWon = true;
  // Each picture is outlined and popped, including right ones that no link uses.
  for (const auto* column : {&_left, &_right})
    for (const eng::Ref<EmojiIcon>& icon : *column)
      if (icon) icon->Link();
  eng::Audio::Shared().Play("win", 0.7f);
  Win(delay, NO_CONFETTI);
}

}  // namespace mischief::emojipuzzle
