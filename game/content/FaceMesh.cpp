#include "game/content/FaceMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <utility>

#include "game/content/Palette.h"

namespace mischief {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

namespace {
constexpr float PI = std::numbers::pi_v<float>;

// Face layout in head radii: x to the character's right, y up, depth off the head's surface.
// Layers from the head out: eye white, pupil, highlight, lids; so a pupil looking aside or a lid
// half shut never sinks under what it should cover.
constexpr float WHITE_BASE = -0.02f, WHITE_RISE = 0.08f;
constexpr float PUPIL_BASE = 0.07f, PUPIL_RISE = 0.025f;
constexpr float SHINE_BASE = 0.10f, SHINE_RISE = 0.01f;
constexpr float LID_DEPTH = 0.125f, LID_RISE = 0.008f;
constexpr float LOOK_X = 0.42f, LOOK_Y = 0.38f;  // pupil travel, in eye radii

struct Eye {
  float cx, cy, rx, ryTop, ryBot;
  float pupilRx, pupilRy;
  float px = 0.0f, py = 0.0f;  // look direction, -1..1 of the travel
  float pupilScale = 1.0f;
  float upper = 0.0f, lower = 0.0f;  // lid closure: 1 reaches the eye's middle
};
struct Brow {
  float cx, cy, len, thick;
  float innerDy = 0.0f, outerDy = 0.0f, arch = 0.03f;
};
struct Mouth {
  float cx = 0.0f, cy, width, hTop, hBot, curve;
  float tilt = 0.0f;  // raises the right corner, lowers the left
};
struct Params {
  Eye eye[2];  // 0: right (+x), 1: left (-x)
  Brow brow[2];
  Mouth mouth;
};

// How finely the features are cut: rings and segments of each dome, columns of lids and brows.
struct Detail {
  int whiteRings, whiteSegs, pupilRings, pupilSegs, shineSegs, lidCols, browCols, mouthRings,
      mouthSegs, blushRings, blushSegs;
};
constexpr Detail DETAILS[] = {
    {4, 16, 3, 12, 8, 10, 8, 4, 20, 2, 10},  // the full face
    {3, 12, 2, 10, 6, 8, 6, 3, 14, 1, 8},
    {2, 8, 2, 8, 5, 6, 4, 2, 10, 1, 6},
};

// How far (in head radii) the coarsest-cut feature strays from its curve. The domes' outlines:
// n chords of a curve of radius r stray by r (1 - cos(pi / n)), radii the largest any pose
// gives. Brows are arches of height up to 0.07, strayed from by height / cols^2; lid rows are
// straight across the eye and only follow the head's curve (far below these).
float DetailError(const Detail& d) {
  auto chord = [](float r, int n) { return r * (1.0f - std::cos(PI / static_cast<float>(n))); };
  return std::max({chord(0.33f, d.whiteSegs), chord(0.125f, d.pupilSegs), chord(0.28f, d.mouthSegs),
                   0.07f / static_cast<float>(d.browCols * d.browCols)});
}

Params Rest() {
  Params p;
  for (int s = 0; s < 2; ++s) {
    const float x = s == 0 ? 0.34f : -0.34f;
    p.eye[s] = Eye{x, 0.08f, 0.19f, 0.25f, 0.24f, 0.105f, 0.125f};
    p.brow[s] = Brow{x, 0.43f, 0.30f, 0.085f};
  }
  p.mouth = Mouth{0.0f, -0.40f, 0.40f, 0.035f, 0.06f, 0.06f};
  return p;
}

// Collects vertices; triangles are taken on the first (reference) pass only.
struct Sink {
  explicit Sink(float r) : radius(r) {}
  float radius;
  std::vector<Vec3> positions, normals;
  std::vector<Color> colours;
  std::vector<uint32_t>* triangles = nullptr;

  uint32_t V(float x, float y, float depth, Vec2 tilt, const Color& c) {
    const Vec3 n = glm::normalize(Vec3(x, y, std::sqrt(std::max(1.0f - x * x - y * y, 0.05f))));
    positions.push_back(n * radius * (1.0f + depth));
    const Vec3 tx = glm::normalize(Vec3(1, 0, 0) - n * n.x);
    const Vec3 ty = glm::normalize(Vec3(0, 1, 0) - n * n.y);
    normals.push_back(glm::normalize(n + tilt.x * tx + tilt.y * ty));
    colours.push_back(c);
    return static_cast<uint32_t>(positions.size() - 1);
  }
  void T(uint32_t a, uint32_t b, uint32_t c) {
    if (triangles) triangles->insert(triangles->end(), {a, b, c});
  }
  void Q(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    T(a, b, c);
    T(a, c, d);
  }
};

// An elliptic dome: a centre and rings of vertices. place(ux, uy) maps the unit disc to the face.
void Dome(Sink& s, int rings, int segs, const std::function<Vec2(float, float)>& place, float base,
          float rise, const Color& centre, const Color& rim) {
  const uint32_t c0 = s.V(place(0, 0).x, place(0, 0).y, base + rise, Vec2(0), centre);
  for (int k = 1; k <= rings; ++k) {
    const float r = static_cast<float>(k) / rings;
    for (int j = 0; j < segs; ++j) {
      const float a = 2 * PI * j / segs;
      const float ux = std::cos(a) * r, uy = std::sin(a) * r;
      const Vec2 xy = place(ux, uy);
      const float h = std::sqrt(std::max(0.0f, 1.0f - r * r));
      s.V(xy.x, xy.y, base + rise * h, Vec2(ux, uy) * 0.7f, glm::mix(centre, rim, r * r));
    }
  }
  auto at = [&](int k, int j) { return c0 + 1 + (k - 1) * segs + (j % segs); };
  for (int j = 0; j < segs; ++j) s.T(c0, at(1, j), at(1, j + 1));
  for (int k = 1; k < rings; ++k)
    for (int j = 0; j < segs; ++j) s.Q(at(k, j), at(k, j + 1), at(k + 1, j + 1), at(k + 1, j));
}

// A lid: rows from the eye's rim towards its middle as the closure grows. Open, it folds into a
// sliver at the rim. Its edge row carries the lash colour so a shut eye reads as a line.
void Lid(Sink& s, const Eye& e, bool upper, const Color& skin, const int COLS) {
  constexpr float ROWS[] = {0.0f, 0.45f, 0.8f, 0.92f, 1.0f};
  const float closure = upper ? e.upper : e.lower;
  const float sign = upper ? 1.0f : -1.0f;
  const float ry = upper ? e.ryTop : e.ryBot;
  const Color lash = upper ? Palette::PUPIL : Palette::Shade(skin, 0.85f);
  const uint32_t first = static_cast<uint32_t>(s.positions.size());
  for (float row : ROWS) {
    const float yrel = 1.06f * (1.0f - row * std::clamp(closure, 0.0f, 1.2f));
    const float across = std::min(std::abs(yrel), 1.0f);
    const float half = 1.1f * std::sqrt(std::max(0.0f, 1.0f - across * across)) + 0.02f;
    const Color c = row > 0.9f ? lash : skin;
    for (int i = 0; i <= COLS; ++i) {
      const float u = -1.0f + 2.0f * i / COLS;
      const float bulge = std::sqrt(std::max(0.0f, 1.0f - u * u * 0.8f));
      s.V(e.cx + u * e.rx * half, e.cy + sign * yrel * ry, LID_DEPTH + LID_RISE * bulge,
          Vec2(u * 0.2f, sign * 0.1f), c);
    }
  }
  constexpr int NROWS = sizeof(ROWS) / sizeof(ROWS[0]);
  for (int r = 0; r + 1 < NROWS; ++r)
    for (int i = 0; i < COLS; ++i) {
      const uint32_t a = first + r * (COLS + 1) + i;
      s.Q(a, a + 1, a + COLS + 2, a + COLS + 1);
    }
}

void Brows(Sink& s, const Brow& b, const Color& colour, const int COLS) {
  const float out = b.cx > 0 ? 1.0f : -1.0f;
  const uint32_t first = static_cast<uint32_t>(s.positions.size());
  for (int v = -1; v <= 1; ++v)
    for (int i = 0; i <= COLS; ++i) {
      const float t = static_cast<float>(i) / COLS;
      const float x = b.cx + out * (t - 0.5f) * b.len;
      const float yc = b.cy + b.innerDy + (b.outerDy - b.innerDy) * t + b.arch * 4 * t * (1 - t);
      const float half = 0.5f * b.thick * (1.0f - 0.35f * t);
      s.V(x, yc + v * half, v == 0 ? 0.05f : -0.012f, Vec2(0, 0.6f * v), colour);
    }
  for (int r = 0; r < 2; ++r)
    for (int i = 0; i < COLS; ++i) {
      const uint32_t a = first + r * (COLS + 1) + i;
      s.Q(a, a + 1, a + COLS + 2, a + COLS + 1);
    }
}

void Generate(const Params& p, const FaceColours& colours, const Detail& d, Sink& s) {
  for (const Eye& e : p.eye) {
    Dome(
        s, d.whiteRings, d.whiteSegs,
        [&](float ux, float uy) {
          return Vec2(e.cx + e.rx * ux, e.cy + (uy > 0 ? e.ryTop : e.ryBot) * uy);
        },
        WHITE_BASE, WHITE_RISE, Palette::EYE_WHITE, Palette::EYE_WHITE);
    const float pcx = e.cx + e.px * LOOK_X * e.rx;
    const float pcy = e.cy + e.py * LOOK_Y * e.ryTop;
    const float prx = e.pupilRx * e.pupilScale, pry = e.pupilRy * e.pupilScale;
    Dome(
        s, d.pupilRings, d.pupilSegs,
        [&](float ux, float uy) { return Vec2(pcx + prx * ux, pcy + pry * uy); }, PUPIL_BASE,
        PUPIL_RISE, Palette::Shade(Palette::PUPIL, 1.15f), Palette::PUPIL);
    const float hx = pcx - 0.35f * prx, hy = pcy + 0.4f * pry;
    Dome(
        s, 1, d.shineSegs,
        [&](float ux, float uy) { return Vec2(hx + 0.3f * prx * ux, hy + 0.3f * pry * uy); },
        SHINE_BASE, SHINE_RISE, Palette::EYE_WHITE, Palette::EYE_WHITE);
    Lid(s, e, true, colours.skin, d.lidCols);
    Lid(s, e, false, colours.skin, d.lidCols);
  }
  for (const Brow& b : p.brow) Brows(s, b, colours.brows, d.browCols);
  const Mouth& m = p.mouth;
  Dome(
      s, d.mouthRings, d.mouthSegs,
      [&](float ux, float uy) {
        return Vec2(m.cx + 0.5f * m.width * ux,
                    m.cy + (uy > 0 ? m.hTop : m.hBot) * uy + m.curve * ux * ux + m.tilt * ux);
      },
      -0.02f, 0.06f, Palette::Shade(Palette::MOUTH, 0.8f), Palette::LIPS);
  const Color blush = glm::mix(colours.skin, Palette::BLUSH, 0.45f);
  for (float side : {1.0f, -1.0f})
    Dome(
        s, d.blushRings, d.blushSegs,
        [&](float ux, float uy) { return Vec2(side * 0.6f + 0.14f * ux, -0.2f + 0.08f * uy); },
        -0.015f, 0.03f, blush, blush);
}

using Edit = std::function<void(Params&)>;

void Both(Params& p, const std::function<void(Eye&)>& f) {
  f(p.eye[0]);
  f(p.eye[1]);
}

std::vector<std::pair<std::string, Edit>> ShapeEdits() {
  std::vector<std::pair<std::string, Edit>> v;
  auto add = [&](std::string_view n, Edit e) { v.emplace_back(std::string(n), std::move(e)); };
  add("BrowRUp", [](Params& p) { p.brow[0].cy += 0.1f; });
  add("BrowRDown", [](Params& p) {
    p.brow[0].cy -= 0.07f;
    p.brow[0].innerDy -= 0.03f;
  });
  add("BrowLUp", [](Params& p) { p.brow[1].cy += 0.1f; });
  add("BrowLDown", [](Params& p) {
    p.brow[1].cy -= 0.07f;
    p.brow[1].innerDy -= 0.03f;
  });
  add("EyeRDownBlink", [](Params& p) { p.eye[0].upper = 1.0f; });
  add("EyeLDownBlink", [](Params& p) { p.eye[1].upper = 1.0f; });
  add("EyeRUpWide", [](Params& p) { p.eye[0].ryTop *= 1.3f; });
  add("EyeLUpWide", [](Params& p) { p.eye[1].ryTop *= 1.3f; });
  add("Smile", [](Params& p) {
    p.mouth.width = 0.56f;
    p.mouth.hTop = 0.02f;
    p.mouth.hBot = 0.2f;
    p.mouth.curve = 0.16f;
  });
  add("Sad", [](Params& p) {
    p.mouth.width = 0.34f;
    p.mouth.curve = -0.14f;
    p.mouth.cy -= 0.03f;
    p.mouth.hTop = 0.03f;
    p.mouth.hBot = 0.03f;
  });
  add("A", [](Params& p) {
    p.mouth.width = 0.36f;
    p.mouth.hTop = 0.1f;
    p.mouth.hBot = 0.22f;
    p.mouth.curve = 0.02f;
  });
  add("M", [](Params& p) {
    p.mouth.width = 0.3f;
    p.mouth.hTop = 0.012f;
    p.mouth.hBot = 0.012f;
    p.mouth.curve = 0.0f;
  });
  add("E", [](Params& p) {
    p.mouth.width = 0.6f;
    p.mouth.hTop = 0.05f;
    p.mouth.hBot = 0.09f;
    p.mouth.curve = 0.04f;
  });
  add("O", [](Params& p) {
    p.mouth.width = 0.2f;
    p.mouth.hTop = 0.1f;
    p.mouth.hBot = 0.12f;
    p.mouth.curve = 0.0f;
  });
  add("LipUp", [](Params& p) { p.mouth.hTop += 0.08f; });
  add("LipDown", [](Params& p) { p.mouth.hBot += 0.08f; });
  add("LookUp", [](Params& p) { Both(p, [](Eye& e) { e.py = 1.0f; }); });
  add("LookDown", [](Params& p) { Both(p, [](Eye& e) { e.py = -1.0f; }); });
  add("LookL", [](Params& p) { Both(p, [](Eye& e) { e.px = -1.0f; }); });
  add("LookR", [](Params& p) { Both(p, [](Eye& e) { e.px = 1.0f; }); });
  add("Disgust", [](Params& p) {
    p.mouth.tilt = 0.08f;
    p.mouth.curve = -0.04f;
    p.mouth.hTop = 0.04f;
    p.brow[0].cy -= 0.05f;
    p.brow[0].innerDy -= 0.04f;
    p.brow[1].cy += 0.04f;
    p.eye[0].upper = 0.35f;
    p.eye[0].lower = 0.3f;
  });
  add("LookCross", [](Params& p) {
    p.eye[0].px = -0.9f;
    p.eye[1].px = 0.9f;
  });
  add("EyeRUpBlink", [](Params& p) { p.eye[0].lower = 1.0f; });
  add("EyeRDownWide", [](Params& p) { p.eye[0].ryBot *= 1.3f; });
  add("EyeLUpBlink", [](Params& p) { p.eye[1].lower = 1.0f; });
  add("EyeLDownWide", [](Params& p) { p.eye[1].ryBot *= 1.3f; });
  add("Surprised", [](Params& p) {
    Both(p, [](Eye& e) {
      e.ryTop *= 1.25f;
      e.ryBot *= 1.15f;
      e.pupilScale = 0.75f;
    });
    for (Brow& b : p.brow) {
      b.cy += 0.13f;
      b.arch = 0.07f;
    }
    p.mouth.width = 0.24f;
    p.mouth.hTop = 0.12f;
    p.mouth.hBot = 0.16f;
    p.mouth.curve = 0.0f;
    p.mouth.cy -= 0.03f;
  });
  add("Angry", [](Params& p) {
    for (Brow& b : p.brow) {
      b.cy -= 0.06f;
      b.innerDy = -0.09f;
      b.outerDy = 0.04f;
      b.arch = 0.0f;
    }
    Both(p, [](Eye& e) {
      e.upper = 0.35f;
      e.lower = 0.15f;
    });
    p.mouth.width = 0.34f;
    p.mouth.curve = -0.1f;
    p.mouth.hTop = 0.03f;
    p.mouth.hBot = 0.06f;
  });
  add("Pain", [](Params& p) {
    for (Brow& b : p.brow) {
      b.innerDy = 0.08f;
      b.outerDy = -0.04f;
      b.cy -= 0.03f;
    }
    Both(p, [](Eye& e) {
      e.upper = 0.9f;
      e.lower = 0.75f;
    });
    p.mouth.width = 0.5f;
    p.mouth.hTop = 0.06f;
    p.mouth.hBot = 0.1f;
    p.mouth.curve = -0.08f;
  });
  add("EyesClosed", [](Params& p) {
    Both(p, [](Eye& e) {
      e.upper = 1.0f;
      e.lower = 1.0f;
    });
  });
  return v;
}

constexpr std::pair<std::string_view, std::string_view> ALIASES[] = {
    {"look up", "LookUp"},
    {"look down", "LookDown"},
    {"look left", "LookL"},
    {"look right", "LookR"},
    {"EYERdown BLINK", "EyeRDownBlink"},
    {"EYELdown BLINK", "EyeLDownBlink"},
    {"EYERup BLINK", "EyeRUpBlink"},
    {"EYELup BLINK", "EyeLUpBlink"},
};
}  // namespace

namespace {
std::shared_ptr<eng::Mesh> BuildFace(float headRadius, const FaceColours& colours,
                                     const Detail& detail) {
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->name = "Face";
  const Params rest = Rest();

  // Triangles are wound on the pose with every lid shut, where no lid row is folded flat.
  Params shut = rest;
  Both(shut, [](Eye& e) { e.upper = e.lower = 1.0f; });
  Sink ref(headRadius);
  ref.triangles = &mesh->indices;
  Generate(shut, colours, detail, ref);

  Sink base(headRadius);
  Generate(rest, colours, detail, base);
  mesh->positions = std::move(base.positions);
  mesh->normals = std::move(base.normals);
  mesh->colors = std::move(base.colours);
  mesh->uvs.assign(mesh->positions.size(), Vec2(0.5f));

  for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
    uint32_t* tri = &mesh->indices[t];
    const Vec3& a = ref.positions[tri[0]];
    const Vec3 out = ref.normals[tri[0]] + ref.normals[tri[1]] + ref.normals[tri[2]];
    if (glm::dot(glm::cross(ref.positions[tri[1]] - a, ref.positions[tri[2]] - a), out) < 0)
      std::swap(tri[1], tri[2]);
  }

  for (auto& [name, edit] : ShapeEdits()) {
    Params p = rest;
    edit(p);
    Sink shaped(headRadius);
    Generate(p, colours, detail, shaped);
    eng::BlendShape shape;
    shape.name = name;
    shape.deltaPositions.resize(mesh->positions.size());
    for (size_t i = 0; i < mesh->positions.size(); ++i)
      shape.deltaPositions[i] = shaped.positions[i] - mesh->positions[i];
    mesh->blendShapes.push_back(std::move(shape));
  }
  for (auto [alias, original] : ALIASES) {
    eng::BlendShape copy = mesh->blendShapes[mesh->BlendShapeIndex(original)];
    copy.name = std::string(alias);
    mesh->blendShapes.push_back(std::move(copy));
  }
  mesh->RecalculateBounds();
  mesh->MarkChanged();
  return mesh;
}
}  // namespace

namespace {
std::shared_ptr<eng::Mesh> MakeFaceMesh(float headRadius, const FaceColours& colours) {
  auto mesh = BuildFace(headRadius, colours, DETAILS[0]);
  // Coarser cuts for faces seen small, each drawn while its outline error stays within a pixel
  // (the renderer's rule for round shapes); they carry the same blend shapes.
  const float diameter = glm::length(mesh->bounds().Size());
  std::vector<eng::MeshLod> lods;
  for (size_t i = 1; i < std::size(DETAILS); ++i) {
    const Detail d = DETAILS[i];
    lods.push_back({nullptr, diameter / (DetailError(d) * headRadius), [headRadius, colours, d] {
                      return std::shared_ptr<const eng::Mesh>(BuildFace(headRadius, colours, d));
                    }});
  }
  mesh->SetLods(std::move(lods));
  return mesh;
}
}  // namespace

std::shared_ptr<eng::Mesh> BuildFaceMesh(float headRadius, const FaceColours& colours) {
  // Faces are rebuilt for every character of every level, and a cast has a handful of looks:
  // one mesh per size and colouring serves them all (each renderer deforms its own copy), and
  // stays uploaded from one level to the next.
  using Key = std::array<float, 9>;
  static std::map<Key, std::shared_ptr<eng::Mesh>> built;
  const Key key{headRadius,      colours.skin.r,  colours.skin.g,  colours.skin.b, colours.skin.a,
                colours.brows.r, colours.brows.g, colours.brows.b, colours.brows.a};
  std::shared_ptr<eng::Mesh>& mesh = built[key];
  if (!mesh) mesh = MakeFaceMesh(headRadius, colours);
  return mesh;
}

}  // namespace mischief
