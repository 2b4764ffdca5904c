#pragma once
// The navigation of one scene: get it with scene.system<NavigationWorld>(). Holds the
// navigation mesh and the crowd that moves every NavMeshAgent once per fixed step (after the
// fixedUpdate hooks, in scaled time: nothing moves at time scale 0). The fixed rate keeps the
// crowd's cost off the frame rate, and agents step in time with the physics cars.
// NavMeshObstacles are in the crowd as agents that do not steer, so agents avoid them.
//
// Built meshes are cached for the process by the hash of their input, so reloading a race
// scene does not build again, and on disk when a cache directory is set. Bad input (no triangles) logs a line and leaves the scene
// without a mesh; agents then report isOnNavMesh false and refuse destinations.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/core/scene.h"
#include "platform/navigation/nav_mesh.h"

class NavMeshAgent;
class NavMeshObstacle;
struct NavigationWorldImpl;

class NavigationWorld : public SceneSystem {
 public:
  explicit NavigationWorld(Scene& scene);
  ~NavigationWorld() override;

  // Builds (or takes from the cache) the mesh and puts every agent on it. Returns false on bad
  // input, with a log line. A second build replaces the mesh.
  bool build(const NavMeshBuildInput& input);
  bool hasNavMesh() const;
  // Whether the last build() came from the process's cache, or was read from the disk cache.
  bool lastBuildWasCached() const;
  bool lastBuildWasLoaded() const;

  // The nearest point on the mesh within maxDistance (horizontal and vertical) of point.
  bool samplePosition(const Vector3& point, float maxDistance, Vector3& onMesh) const;
  // Length of the shortest path over the mesh, or a negative value when there is none.
  float pathLength(const Vector3& from, const Vector3& to) const;

  // Number of process-wide cached meshes, and dropping them (tests).
  static int cachedMeshCount();
  static void clearCache();
  // Where built meshes are also kept on disk, one file per input, and read back by later runs;
  // a file that does not match is rebuilt. Empty (the default) keeps them in memory only.
  static void setCacheDirectory(std::string folder);

  void fixedUpdate(float dtSeconds) override;
  void componentDestroyed(Component& component) override;

  // Called by the navigation components.
  void addAgent(NavMeshAgent& agent);
  void removeAgent(NavMeshAgent& agent);
  void addObstacle(NavMeshObstacle& obstacle);
  void removeObstacle(NavMeshObstacle& obstacle);
  NavigationWorldImpl& impl() { return *impl_; }

 private:
  Scene& scene_;
  std::unique_ptr<NavigationWorldImpl> impl_;
};
