#pragma once
// Draws its object's mesh with a material, placed by the object's world matrix (scale
// included). Many renderers may share one mesh and one material.
#include <memory>

#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh_, std::shared_ptr<Material> material_)
      : mesh(std::move(mesh_)), material(std::move(material_)) {}

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  // Static geometry never moves after the scene is built: its world matrix and bounds are
  // taken once, at first draw. Set it on the big per-material meshes of the scenery.
  bool isStatic = false;
  // Not drawn beyond this distance from the camera (world units); 0 = as far as it sees.
  // Small props far away cost a software rasteriser as much per triangle as big ones.
  float cullDistance = 0;

  // World-space bounding sphere of the mesh under the object's current world matrix.
  struct Sphere {
    Vector3 center;
    float radius = 0;
  };
  Sphere worldBounds() const;
  // World-space box around the mesh: much tighter than the sphere for a long flat piece (a
  // stretch of road, a row of buildings), so the renderer culls those finer.
  Bounds worldBox() const;

  // For the renderer: the world matrix to draw with (cached for static renderers).
  const Matrix4x4& drawMatrix() const;

 private:
  mutable bool cached_ = false;
  mutable Matrix4x4 matrix_;
};
