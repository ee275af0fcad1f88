/*
 * Fits an already built stage to one layout, and can do so again on the same objects. Each step is
 * skipped when its reference is null. The charger is placed before the cable is laid, because the
 * cable's bow depends on where the outlet ends up.
 */
#include "game/minigames/chargephone/ChargePhoneTable.h"

#include <cmath>

#include "game/content/Props.h"

namespace mischief::chargephone {

namespace S = ChargePhoneSize;

namespace {
constexpr float RAD_TO_DEG = 180.0f / 3.14159265f;
}

void ChargePhoneTable::Arrange(const ChargePhoneLayout& layout) {
  layout_ = layout;
  const float top = layout.table.height;
  if (stage) {
    if (tableObject) eng::DestroyNow(*tableObject);
    eng::GameObject& t = Props::Table(stage.Get(), layout.table.size.x, layout.table.size.y, top,
                                      layout.table.color);
    tableObject = &t;
  }
  auto place = [top](eng::Transform* t, const TablePlace& p) {
    if (!t) return;
    t->SetLocalPosition(eng::Vec3(p.at.x, top, p.at.y));
    t->SetLocalEulerAngles(eng::Vec3(0.0f, p.yaw, 0.0f));
  };
  place(phone.Get(), layout.phone);
  place(charger.Get(), layout.charger);
  if (plug) {
    // Lying on the table, pointing at the socket it is meant for.
    const eng::Vec2 toSocket = layout.SocketPoint() - layout.plug;
    eng::Transform& p = plug->transform();
    // Half the phone's thickness is the socket's height, so the plug lies level with it.
    p.SetLocalPosition(eng::Vec3(layout.plug.x, top + S::PHONE_THICKNESS * 0.5f, layout.plug.y));
    // Yaw 0 faces +z, hence x before z in atan2: the default layout gives (0.13, 0.25), about 27.5
    // degrees.
    p.SetLocalEulerAngles(eng::Vec3(0.0f, std::atan2(toSocket.x, toSocket.y) * RAD_TO_DEG, 0.0f));
    // Must follow the new pose, which it records as the plug's place of origin.
    plug->SetOriginalPos();
  }
  if (cable) {
    cable->length = layout.cableLength;
    // Plugged in, the slack bows away from the phone rather than under it.
    cable->side = 1.0f;
    const eng::Vec3 phoneAt(layout.phone.at.x, top, layout.phone.at.y);
    const eng::Vec3 plugged(layout.SocketPoint().x, top, layout.SocketPoint().y);
    const eng::Vec3 mid = (plugged + (outlet ? outlet->position() : plugged)) * 0.5f;
    const eng::Vec3 bow = glm::cross(cable->up, plugged - mid);
    // A positive dot product means the bow leans to the phone's side, so it is flipped.
    if (glm::dot(bow, phoneAt - mid) > 0.0f) cable->side = -1.0f;
    cable->Lay();
  }
  // The cable joins the plug PLUG_LENGTH behind its origin; by default that leaves 0.9 - 0.07 =
  // 0.83.
  if (tether) tether->reach = layout.cableLength - S::PLUG_LENGTH;
  if (dragger) dragger->planePoint = eng::Vec3(0.0f, top + S::CARRY_HEIGHT, 0.0f);
  if (cameraPose) {
    cameraPose->SetPosition(eng::Vec3(0.0f, top + CAMERA_UP, -CAMERA_BACK));
    cameraPose->LookAt(eng::Vec3(0.0f, top, LOOK_AHEAD));
  }
}

}  // namespace mischief::chargephone
