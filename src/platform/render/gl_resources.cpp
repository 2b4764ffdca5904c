/*
 * Creates, refreshes and deletes the GL objects behind meshes, textures and render targets, on
 * demand. Each GPU record holds the context generation it was made in, and for meshes and textures
 * the version last uploaded; the prepare functions compare these with the present values and
 * upload only on a difference. A record from another context is reset without any GL call, since
 * its names may now belong to other objects. Generation 0 means there is no context, and then the
 * prepare functions report failure.
 */
#include "platform/render/detail/gl_resources.h"

#include <epoxy/gl.h>

#include <cstring>
#include <string>

#include "platform/core/log.h"
#include "platform/render/quality_settings.h"
#include "platform/render/renderer.h"

namespace gl_resources {
namespace {

// The vertex as the GPU reads it: 12 + 12 + 8 + 4 = 36 bytes without padding. A change here needs
// the matching attribute pointers in prepareMesh.
struct PackedVertex {
  float position[3];
  float normal[3];
  float uv[2];
  uint8_t color[4];
};
static_assert(sizeof(PackedVertex) == 36);

// Adding a half rounds to the nearest step: 0.5 becomes 128, and 1.0 still gives 255.
uint8_t toByte(float v) { return static_cast<uint8_t>(Mathf::clamp01(v) * 255.0f + 0.5f); }

bool live(uint64_t context) { return context != 0 && context == Renderer::contextGeneration(); }

}  // namespace

// Returns true when there are indices to draw. For a mesh already up to date it makes no GL call,
// so it can be asked before each draw.
bool prepareMesh(const Mesh& mesh) {
  const uint64_t context = Renderer::contextGeneration();
  if (context == 0) return false;
  Mesh::GpuBuffers& gpu = mesh.gpuBuffers();
  if (gpu.context == context && gpu.uploadedVersion == mesh.version()) return gpu.indexCount > 0;
  if (gpu.context != context) gpu = {};  // names of an older context mean nothing here
  if (!mesh.isValid()) {
    if (gpu.uploadedVersion != mesh.version()) Debug::log("Mesh with broken arrays is not drawn");
    // The broken version is recorded as if uploaded, with no indices, so later calls leave at the
    // early return until the mesh changes.
    gpu.context = context;
    gpu.uploadedVersion = mesh.version();
    gpu.indexCount = 0;
    return false;
  }
  const MeshData& d = mesh.data();
  std::vector<PackedVertex> packed(d.vertices.size());
  for (size_t i = 0; i < packed.size(); ++i) {
    PackedVertex& v = packed[i];
    const Vector3& p = d.vertices[i];
    // Attribute arrays may be missing or shorter than the positions; the gaps get an upward
    // normal, zero texture coordinates and white.
    Vector3 n = i < d.normals.size() ? d.normals[i] : Vector3::up();
    Vector2 uv = i < d.uvs.size() ? d.uvs[i] : Vector2{};
    Color c = i < d.colors.size() ? d.colors[i] : Color::white();
    v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}};
  }
  // A changed mesh keeps its names, and glBufferData replaces the contents.
  if (!gpu.vertexArray) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
  }
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)), packed.data(),
               GL_STATIC_DRAW);
  // The index buffer binding is stored in the vertex array, so it has to be made while that is
  // bound; drawing then needs the vertex array alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.indices.size() * sizeof(uint32_t)),
               d.indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(PackedVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
  glEnableVertexAttribArray(3);
  // GL_TRUE scales the bytes back to 0 to 1, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, color)));
  // Unbound so that a later index buffer binding does not end up in this mesh.
  glBindVertexArray(0);
  gpu.context = context;
  gpu.uploadedVersion = mesh.version();
  gpu.indexCount = static_cast<int>(d.indices.size());
  // Comes last because the packing, the upload and the index count all read the arrays.
  if (Mesh::dropsArraysOnceUploaded()) mesh.dropArrays();
  return gpu.indexCount > 0;
}

void freeMesh(Mesh::GpuBuffers& gpu) {
  if (live(gpu.context) && gpu.vertexArray) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
  }
  gpu = {};
}

// Returns the GL name, or 0 without a context. The texture is left bound to the active unit even
// when nothing had to be uploaded, which bindTexture relies on.
unsigned prepareTexture(const Texture& texture) {
  const uint64_t context = Renderer::contextGeneration();
  if (context == 0) return 0;
  Texture::GpuTexture& gpu = texture.gpuTexture();
  if (gpu.context != context) gpu = {};
  if (!gpu.name) glGenTextures(1, &gpu.name);
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  const bool uploaded = gpu.context == context && gpu.uploadedVersion == texture.version();
  if (!uploaded) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    gpu.context = context;
    gpu.uploadedVersion = texture.version();
    gpu.appliedFilter = -1;
    if (Texture::dropsPixelsOnceUploaded()) texture.dropPixels();
  }
  // The quality level may turn trilinear down to bilinear.
  const Texture::Filter wanted = texture.filter == Texture::Filter::Trilinear && !QualitySettings::current().trilinearTextures
                                     ? Texture::Filter::Bilinear
                                     : texture.filter;
  // Adding 8 puts the mipmap flag into the same number as the filter, so a change of either one,
  // or of the quality level, sets the parameters again.
  const int filter = static_cast<int>(wanted) + (texture.mipmaps ? 0 : 8);
  if (gpu.appliedFilter != filter) {
    // Mipmaps only matter when a texture is shrunk, so the magnifying filter has no mipmap
    // variants.
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    switch (wanted) {
      case Texture::Filter::Point:
        minFilter = texture.mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
        magFilter = GL_NEAREST;
        break;
      case Texture::Filter::Bilinear:
        minFilter = texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
        break;
      case Texture::Filter::Trilinear:
        minFilter = texture.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
        break;
    }
    // Also reached after every upload, since the upload forgets the applied filter.
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    gpu.appliedFilter = filter;
  }
  const int wrap = static_cast<int>(texture.wrap);
  // Wrapping is tracked apart from the filter, because a new upload to the same texture does not
  // reset it.
  if (gpu.appliedWrap != wrap) {
    GLint mode = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    gpu.appliedWrap = wrap;
  }
  return gpu.name;
}

bool bindTexture(const Texture& texture, int unit) {
  // The unit must be chosen first, as prepareTexture binds to whichever is active. It stays active
  // afterwards.
  glActiveTexture(GL_TEXTURE0 + unit);
  return prepareTexture(texture) != 0;
}

void freeTexture(Texture::GpuTexture& gpu) {
  if (live(gpu.context) && gpu.name) glDeleteTextures(1, &gpu.name);
  gpu = {};
}

// Unlike meshes and textures a target has no version: once its framebuffer exists in this context
// it is used as it is.
bool prepareTarget(RenderTexture& target) {
  const uint64_t context = Renderer::contextGeneration();
  if (context == 0) return false;
  RenderTexture::GpuTarget& gpu = target.gpuTarget();
  if (gpu.context == context && gpu.framebuffer) return true;
  gpu = {};
  // The caller may be in the middle of drawing to another framebuffer, so its binding is noted
  // here and put back before returning.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenTextures(1, &gpu.colorTexture);
  glBindTexture(GL_TEXTURE_2D, gpu.colorTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width(), target.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &gpu.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.colorTexture, 0);
  // No depth bits means no depth buffer; 16 gets a 16-bit one and any other positive number a
  // 24-bit one.
  if (target.depthBits() > 0) {
    glGenRenderbuffers(1, &gpu.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, gpu.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, target.depthBits() == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                          target.width(), target.height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depthBuffer);
  }
  // Set before the completeness check, because freeTarget deletes only objects whose context is
  // live and would otherwise leak those of a failed target.
  gpu.context = context;
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    // A fresh target reads black, as it does headless.
    glViewport(0, 0, target.width(), target.height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (!complete) {
    Debug::log("Render target " + std::to_string(target.width()) + "x" + std::to_string(target.height()) +
               " cannot be made");
    // Clears the record too, so the next call tries again from the start.
    freeTarget(gpu);
    return false;
  }
  return true;
}

// Accepts a partly built target, since each name is deleted only if it was made.
void freeTarget(RenderTexture::GpuTarget& gpu) {
  if (live(gpu.context)) {
    if (gpu.framebuffer) glDeleteFramebuffers(1, &gpu.framebuffer);
    if (gpu.colorTexture) glDeleteTextures(1, &gpu.colorTexture);
    if (gpu.depthBuffer) glDeleteRenderbuffers(1, &gpu.depthBuffer);
  }
  gpu = {};
}

}  // namespace gl_resources
