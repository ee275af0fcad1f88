/*
 * Each step settles the slosh and writes the fill, then sets the texture's u offset from total
 * clock time rather than adding to it, so at the default speed 10 seconds gives 0.5.
 */
#include "game/toolkit/LiquidPrankCoffee.h"

#include "engine/scene/World.h"

namespace mischief {

void LiquidPrankCoffee::Step(float dt) {
  Settle(dt);
  WriteFill();
  if (eng::Material* m = Mat()) {
    eng::Vec4 st = m->GetVector("_MainTex_ST");
    if (st == eng::Vec4(0.0f)) st = eng::Vec4(1.0f, 1.0f, 0.0f, 0.0f);  // unset: no scale
    st.z = static_cast<float>(world().clock.Time()) * rotateSpeed;
    st.w = 0.0f;
    m->SetVector("_MainTex_ST", st);
  }
}

}  // namespace mischief
