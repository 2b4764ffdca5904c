/*
 * Fits the picture to its rectangle, cuts it to the filled part and draws that; the fit comes
 * first, so fillAmount measures the fitted picture, not the whole rectangle.
 */
#include "platform/ui/image.h"

#include <algorithm>

Rect Image::drawnRect(const Rect& rect, Rect* uv) const {
  Rect r = rect;
  if (preserveAspect && sprite && sprite->width() > 0 && sprite->height() > 0 && r.width > 0 && r.height > 0) {
    float aspect = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    // A 100 x 50 rectangle with a square sprite: 2 > 1, so the width becomes 50 and x moves by 25.
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r.x += (r.width - w) * 0.5f;
      r.width = w;
    } else {
      float h = r.width / aspect;
      r.y += (r.height - h) * 0.5f;
      r.height = h;
    }
  }
  Rect part{0, 0, 1, 1};
  if (type == Type::Filled) {
    float f = Mathf::clamp01(fillAmount);
    if (fillOrigin == FillOrigin::Right) {
      // Rectangle and uv are cut alike, or the picture would be squeezed: 0.25 from the right
      // shows uv 0.75 to 1.
      r.x += r.width * (1 - f);
      part = {1 - f, 0, f, 1};
    } else {
      part = {0, 0, f, 1};
    }
    r.width *= f;
  }
  if (uv) *uv = part;
  return r;
}

void Image::draw(const UiGeometry& geometry, const Color& tint) const {
  Rect uv;
  Rect r = geometry.toScreen.apply(drawnRect(geometry.local, &uv));
  if (r.width <= 0 || r.height <= 0) return;
  Color c = tinted(color, tint);
  if (sprite)
    Painter::image(DrawLayer::Ui, r, *sprite, c, uv);
  else
    Painter::fillRect(DrawLayer::Ui, r, c);
}
