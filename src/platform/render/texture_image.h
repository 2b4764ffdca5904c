#pragma once
// A texture as the GUI and the UI draw it: the picture's pixel size, and its GL name while a
// windowed frame is drawn.
#include <memory>

#include "platform/gui/image_source.h"
#include "platform/render/texture.h"

class TextureImage final : public ImageSource {
 public:
  explicit TextureImage(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}
  int width() const override { return texture_ ? texture_->width() : 0; }
  int height() const override { return texture_ ? texture_->height() : 0; }
  uintptr_t nativeHandle() const override { return texture_ ? texture_->nativeHandle() : 0; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }

 private:
  std::shared_ptr<Texture> texture_;
};
