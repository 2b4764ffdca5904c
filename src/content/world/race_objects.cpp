/*
 * Turns a map's plain data into scene objects that the race can touch, follow or look up. The
 * scene owns what is created here, while Map and the returned lists hold plain pointers and
 * references into it, so they are good only as long as those objects live. Checkpoints, path
 * changers and pick-ups share one pattern: a parent with a trigger collider, placed and turned
 * from the data, with anything visible hung on child objects.
 */
#include "content/world/race_objects.h"

#include <string>

#include "content/world/car_templates.h"
#include "content/world/mesh_writer.h"
#include "content/world/world_textures.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "race/map.h"
#include "race/path.h"
#include "race/path_changing_controller.h"
#include "vehicles/rotate.h"

namespace {

constexpr float ITEM_RADIUS = 1.6f;  // trigger sphere of a pick-up
constexpr float ICON_SIZE = 2.2f;

// Copies each waypoint with its own radius and its useDefault flag, next to the path's default
// radius. The reference returned points at a component of the new object.
Path& makePath(Scene& scene, const std::string& name, const PathData& data, Transform* parent) {
  GameObject& o = scene.createObject(name, parent);
  Path& path = o.addComponent<Path>();
  path.defaultRadius = data.defaultRadius;
  for (const WaypointData& w : data.waypointList) {
    Waypoint waypoint(w.waypointPos);
    waypoint.useDefault = w.useDefault;
    waypoint.radius = w.radius;
    path.waypointList.push_back(waypoint);
  }
  // The object is set on the first waypoint; an empty path leaves it where it was created.
  if (!data.waypointList.empty()) o.transform().setPosition(data.waypointList.front().waypointPos);
  return path;
}

// A gate over the road in the box's frame (centre of the box, +z along the road).
std::shared_ptr<Mesh> gateMesh(const Vector3& size, bool banner) {
  MeshData d;
  MeshWriter w(d);
  // The posts stand just outside the trigger box. For a box of 16 x 6 x 3, hx is 8.4 and hy is 3,
  // so the posts are at x = -8.4 and 8.4 and the crossbeam, 17.3 long, is centred at the box's top
  // edge.
  const float hx = size.x * 0.5f + 0.4f, hy = size.y * 0.5f;
  // Frame and banner are separate meshes because they wear different materials, one lit and one
  // unlit. With hy = 3 the banner fills 2.2 to 2.7, hanging right under the beam's lower edge.
  if (!banner) {
    w.setColor({0.92f, 0.92f, 0.94f, 1});
    w.box({-hx, 0, 0}, {0.5f, size.y, 0.5f});
    w.box({hx, 0, 0}, {0.5f, size.y, 0.5f});
    w.box({0, hy, 0}, {hx * 2 + 0.5f, 0.6f, 0.6f});
  } else {
    w.setColor({0.1f, 1.0f, 0.5f, 1});
    w.box({0, hy - 0.55f, 0}, {hx * 2 - 0.5f, 0.5f, 0.2f});
    w.box({-hx + 0.3f, 0, 0}, {0.15f, size.y - 1.0f, 0.55f});
    w.box({hx - 0.3f, 0, 0}, {0.15f, size.y - 1.0f, 0.55f});
  }
  return std::make_shared<Mesh>(std::move(d));
}

// A double-sided square with the pick-up's picture, standing upright.
std::shared_ptr<Mesh> iconMesh() {
  MeshData d;
  MeshWriter w(d);
  const float h = ICON_SIZE * 0.5f;
  // The lower corners take v = 1 and the upper ones v = 0, which sets the picture upright. One
  // quad is enough because the picture materials are double-sided.
  w.quad({-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}, {0, 1}, {0, 0}, {1, 0}, {1, 1});
  return std::make_shared<Mesh>(std::move(d));
}

std::shared_ptr<Mesh> haloMesh() {
  MeshData d;
  MeshWriter w(d);
  // Half the side of a square lying flat. It equals ITEM_RADIUS, so the ring is as wide as the
  // trigger sphere; change the two together.
  const float h = 1.6f;
  w.quad({-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {0, 0}, {0, 1}, {1, 1}, {1, 0});
  return std::make_shared<Mesh>(std::move(d));
}

}  // namespace

float gridLift() { return CAR_PIVOT_HEIGHT + RAISED_PIVOT_EXTRA; }

Map& buildMapObjects(Scene& scene, const MapData& data) {
  GameObject& root = scene.createObject("Map");
  Map& map = root.addComponent<Map>();
  Transform* parent = &root.transform();

  // Each list in Map is filled in the data's order, so an index means the same in both. Path 0 is
  // the main path and the rest are side paths.
  for (size_t i = 0; i < data.pathList.size(); ++i)
    map.pathList.push_back(&makePath(scene, i == 0 ? "MainPath" : "SidePath_" + std::to_string(i), data.pathList[i], parent));

  for (size_t i = 0; i < data.spawnPointsList.size(); ++i) {
    GameObject& p = scene.createObject("SpawnPoint_" + std::to_string(i), parent);
    // Only grid points get the lift, as cars are put down there; destinations keep their plain
    // position.
    p.transform().setPosition(data.spawnPointsList[i].position + Vector3{0, gridLift(), 0});
    p.transform().setRotation(Quaternion::euler(0, data.spawnPointsList[i].yawDegrees, 0));
    map.spawnPointsList.push_back(&p.transform());
  }
  for (size_t i = 0; i < data.destinationList.size(); ++i) {
    GameObject& p = scene.createObject("Destination_" + std::to_string(i), parent);
    p.transform().setPosition(data.destinationList[i]);
    map.destinationList.push_back(&p.transform());
  }
  GameObject& end = scene.createObject("WorldEnd", parent);
  end.transform().setPosition(data.worldEnd);
  map.worldEnd = &end.transform();

  // Two materials serve every gate. The glow is unlit, so its strips keep their full colour at
  // night.
  auto frame = std::make_shared<Material>("checkpointFrame");
  frame->mainTexture = WorldTextures::white();
  auto glow = std::make_shared<Material>("checkpointGlow");
  glow->mainTexture = WorldTextures::white();
  glow->unlit = true;
  for (size_t i = 0; i < data.checkPointList.size(); ++i) {
    const TriggerBoxData& box = data.checkPointList[i];
    GameObject& cp = scene.createObject("CheckPoint_" + std::to_string(i), parent);
    // The layer is set on the parent and again on both children, so the whole gate is on the
    // checkpoint layer.
    cp.setLayer(RaceLayers::CHECK_POINT);
    cp.transform().setPosition(box.position);
    cp.transform().setRotation(Quaternion::euler(0, box.yawDegrees, 0));
    BoxCollider& trigger = cp.addComponent<BoxCollider>(Vector3::zero(), box.size);
    trigger.setTrigger(true);
    GameObject& gate = scene.createObject("Gate", &cp.transform());
    gate.setLayer(RaceLayers::CHECK_POINT);
    // The mesh is made anew for each gate because its posts and beam follow that box's size, and
    // it shares the trigger's centre and turn.
    gate.addComponent<MeshRenderer>(gateMesh(box.size, false), frame);
    GameObject& light = scene.createObject("GateLight", &cp.transform());
    light.setLayer(RaceLayers::CHECK_POINT);
    light.addComponent<MeshRenderer>(gateMesh(box.size, true), glow);
    // The list holds the trigger's object, not the visible gate beneath it.
    map.checkPointList.push_back(&cp);
  }
  return map;
}

// Path changers stand at the scene's root, not under the Map, and have no visible part. The three
// ids pass to the controller just as the data gives them.
std::vector<GameObject*> buildPathChangers(Scene& scene, const MapData& data) {
  std::vector<GameObject*> out;
  for (size_t i = 0; i < data.pathChangers.size(); ++i) {
    const PathChangerData& c = data.pathChangers[i];
    GameObject& o = scene.createObject("PathChanger_" + std::to_string(i));
    o.transform().setPosition(c.position);
    o.transform().setRotation(Quaternion::euler(0, c.yawDegrees, 0));
    BoxCollider& trigger = o.addComponent<BoxCollider>(Vector3::zero(), c.size);
    trigger.setTrigger(true);
    PathChangingController& pcc = o.addComponent<PathChangingController>();
    pcc.subPathID = c.subPathID;
    pcc.inWaypointID = c.inWaypointID;
    pcc.outWaypointID = c.outWaypointID;
    out.push_back(&o);
  }
  return out;
}

std::vector<GameObject*> buildItems(Scene& scene, const MapData& data) {
  std::vector<GameObject*> out;
  // Both meshes and the three picture materials are made once and shared by all the pick-ups.
  auto icon = iconMesh();
  auto halo = haloMesh();
  auto pictureMaterial = [](const std::string& picture) {
    auto m = std::make_shared<Material>(picture);
    m->mainTexture = WorldTextures::art(picture);
    m->unlit = true;
    m->blend = Material::Blend::Transparent;
    m->doubleSided = true;
    return m;
  };
  auto blue = pictureMaterial("pickupBlueNitro"), red = pictureMaterial("pickupRedNitro"), coin = pictureMaterial("pickupDollar");
  auto haloMaterial = std::make_shared<Material>("pickupHalo", Color{1, 1, 1, 0.8f});
  haloMaterial->mainTexture = WorldTextures::art("particleRing");
  haloMaterial->unlit = true;
  haloMaterial->blend = Material::Blend::Additive;
  for (const ItemData& item : data.items) {
    // The trigger's object carries the item's name: the player's car reads it on contact.
    GameObject& o = scene.createObject(item.name);
    o.setLayer(RaceLayers::ITEM);
    o.transform().setPosition(item.position);
    o.transform().setRotation(Quaternion::euler(0, item.yawDegrees, 0));
    o.addComponent<SphereCollider>(Vector3::zero(), ITEM_RADIUS).setTrigger(true);
    GameObject& spinner = scene.createObject("Icon", &o.transform());
    spinner.setLayer(RaceLayers::ITEM);
    // For an item 1 unit above the road, the icon's centre is at 1.3 and the halo at 0.1, just
    // clear of the surface.
    spinner.transform().setLocalPosition({0, 0.3f, 0});
    // Any name other than the two nitros gets the coin picture, and the tint below falls back to
    // gold in the same way.
    const auto& material = item.name == "BlueNitro" ? blue : item.name == "RedNitro" ? red : coin;
    spinner.addComponent<MeshRenderer>(icon, material);
    // The spin is on the child, so the trigger and the halo don't turn with the picture.
    spinner.addComponent<Rotate>().speed = {0, 120, 0};
    GameObject& ring = scene.createObject("Halo", &o.transform());
    ring.setLayer(RaceLayers::ITEM);
    ring.transform().setLocalPosition({0, -0.9f, 0});
    Color tint = item.name == "BlueNitro" ? Color{0.3f, 0.6f, 1, 0.8f}
                 : item.name == "RedNitro" ? Color{1, 0.35f, 0.25f, 0.8f}
                                           : Color{1, 0.85f, 0.2f, 0.8f};
    // Each ring needs its own copy of the material: setting the tint on the shared one would
    // recolour every halo.
    auto tinted = std::make_shared<Material>(*haloMaterial);
    tinted->setColor(tint);
    ring.addComponent<MeshRenderer>(halo, tinted);
    out.push_back(&o);
  }
  return out;
}

Path& buildCameraPath(Scene& scene, const MapData& data) {
  PathData path;
  path.defaultRadius = data.cameraPath.defaultRadius;
  // With useDefault set to true the path's default radius applies, so the 1 is only a filler for
  // the waypoint's own radius.
  for (const Vector3& p : data.cameraPath.points) path.waypointList.push_back({true, 1, p});
  return makePath(scene, "CameraPath", path, nullptr);
}
