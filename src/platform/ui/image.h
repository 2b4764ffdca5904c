#pragma once
// A picture in its rectangle, tinted by color; without a sprite, a plain rectangle of that colour.
// A filled image shows the part fillAmount (0..1) of it, across from the fill origin.
#include "platform/gui/image_source.h"
#include "platform/ui/graphic.h"

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillOrigin { Left, Right };

  const ImageSource* sprite = nullptr;
  Type type = Type::Simple;
  float fillAmount = 1.0f;
  FillOrigin fillOrigin = FillOrigin::Left;
  // Fits the picture inside the rectangle, centred, keeping its proportions.
  bool preserveAspect = false;

  // The part of rect that is drawn (in the same units), and the part of the picture shown.
  Rect drawnRect(const Rect& rect, Rect* uv = nullptr) const;
  void draw(const UiGeometry& geometry, const Color& tint) const override;
};
