#pragma once
// Private to the render library: GL objects behind meshes, textures and targets. Every call
// checks the object's context generation, so nothing of a dead context is touched.
#include "platform/render/mesh.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"

namespace gl_resources {
// Makes the mesh's buffers current with its data; false when the mesh cannot be drawn.
bool prepareMesh(const Mesh& mesh);
void freeMesh(Mesh::GpuBuffers& buffers);

// Binds the texture to unit 0 (uploading when needed); false headless.
bool bindTexture(const Texture& texture, int unit = 0);
unsigned prepareTexture(const Texture& texture);
void freeTexture(Texture::GpuTexture& gpu);

// Creates the target's framebuffer if needed; false when it cannot be made.
bool prepareTarget(RenderTexture& target);
void freeTarget(RenderTexture::GpuTarget& gpu);
}  // namespace gl_resources
