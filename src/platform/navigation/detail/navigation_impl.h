/*
 * Holds the state behind a scene's navigation: a shared read-only mesh, the query and crowd that
 * run on it, and maps of agent and obstacle records. An agent component keeps a raw pointer to its
 * record, and the record's crowd index leads on to the Detour agent. The two deleters hand
 * Detour's objects back to its own free functions, as plain delete would not match how they were
 * allocated.
 */
#pragma once
// Private: the Detour side of NavigationWorld. Only the navigation folder includes this.
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>
#include <memory>

#include "platform/core/math.h"
#include "platform/navigation/detail/nav_mesh_builder.h"

class NavMeshAgent;
class NavMeshObstacle;
class Scene;

struct NavAgentRecord {
  NavMeshAgent* agent = nullptr;
  int id = 0;
  // Stays -1 while there is no crowd slot, the value dtCrowd::addAgent also returns when it has no
  // room.
  int crowdIndex = -1;
  Vector3 written;      // object position written last step
  bool hasWritten = false;
  bool hasTarget = false;
  dtPolyRef targetRef = 0;
  Vector3 target;
};

struct NavObstacleRecord {
  NavMeshObstacle* obstacle = nullptr;
  int id = 0;
  int crowdIndex = -1;
  Vector3 lastPosition;
  bool hasLast = false;
};

struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
  void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

struct NavigationWorldImpl {
  explicit NavigationWorldImpl(Scene& s) : scene(s) {}
  ~NavigationWorldImpl();

  Scene& scene;
  // Declared before query and crowd and so destroyed after them; both reach the mesh through raw
  // pointers.
  std::shared_ptr<const dtNavMesh> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
  dtQueryFilter filter;
  NavMeshCache::Source source = NavMeshCache::Source::Built;
  float agentRadius = 0.5f, agentHeight = 2.0f;
  std::map<int, std::unique_ptr<NavAgentRecord>> agents;
  std::map<int, std::unique_ptr<NavObstacleRecord>> obstacles;
  int nextId = 1;

  void joinCrowd(NavAgentRecord& r);
  void leaveCrowd(NavAgentRecord& r);
  void joinCrowd(NavObstacleRecord& r);
  void leaveCrowd(NavObstacleRecord& r);
  dtCrowdAgentParams paramsFor(const NavMeshAgent& a, float maxSpeed) const;
  bool nearest(const Vector3& p, const float* halfExtents, dtPolyRef& ref, Vector3& onMesh) const;
  const dtCrowdAgent* crowdAgent(const NavAgentRecord& r) const;
  float remainingDistance(const NavAgentRecord& r) const;
  bool requestTarget(NavAgentRecord& r);
  void placeObstacles(float dt);
  float steeringSpeed(const NavAgentRecord& r) const;
  void writeBack(NavAgentRecord& r, const Vector3& before, float dt);
};
