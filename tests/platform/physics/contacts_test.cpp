// Trigger and collision notifications, layers, queries and bodies leaving the world.
#include <algorithm>

#include "physics_fixture.h"
#include "platform/core/log.h"

// Adds falling boxes and triggers to the physics fixture. Both helpers return objects owned by the
// scene, so a test can attach a ContactLog before running time; the log then records notifications
// in the order they arrive.
class ContactsTest : public PhysicsTest {
 protected:
  // A 1 m box falling from height.
  GameObject& fallingBox(const Vector3& at, const char* name = "Box") {
    GameObject& box = scene().createObject(name);
    box.transform().setPosition(at);
    // The default box has half extents of 0.5, so a box resting on the ground has its centre at y
    // = 0.5. The heights in the tests below build on this.
    box.addComponent<BoxCollider>();
    box.addComponent<Rigidbody>().setMass(10);
    return box;
  }
  GameObject& trigger(const Vector3& at, const Vector3& size, int layer = 12) {
    GameObject& t = scene().createObject("Trigger");
    t.setLayer(layer);
    t.transform().setPosition(at);
    // The trigger gets no Rigidbody, so it hangs where it is placed while boxes fall through it.
    t.addComponent<BoxCollider>(Vector3::zero(), size).setTrigger(true);
    return t;
  }
};

TEST_F(ContactsTest, BoxFallingThroughATriggerEntersOnceAndExitsOnce) {
  GameObject& gate = trigger(Vector3(0, 10, 0), Vector3(4, 1, 4));
  auto& gateLog = gate.addComponent<ContactLog>();
  GameObject& box = fallingBox(Vector3(0, 14, 0));
  auto& boxLog = box.addComponent<ContactLog>();
  // Two seconds of free fall are about 19.6 m, from 14 to below -5, well past the gate at 9.5 to
  // 10.5. There is no ground in this scene to stop the box.
  seconds(2.0f);
  // Comparing the whole list checks order and count at once: a repeated enter or a stray collision
  // line would fail it.
  EXPECT_EQ(gateLog.lines, (std::vector<std::string>{"triggerEnter Box", "triggerExit Box"}));
  EXPECT_EQ(boxLog.lines, (std::vector<std::string>{"triggerEnter Trigger", "triggerExit Trigger"}));
  // A trigger does not stop what passes through it.
  EXPECT_LT(box.transform().position().y, 5.0f);
}

TEST_F(ContactsTest, CollisionBeginsContinuesAndEndsInOrderWithContactPoints) {
  GameObject& floor = ground(8);
  auto& floorLog = floor.addComponent<ContactLog>();
  GameObject& box = fallingBox(Vector3(0, 2, 0));
  auto& log = box.addComponent<ContactLog>();
  seconds(2.0f);
  ASSERT_GE(log.lines.size(), 3u);
  EXPECT_EQ(log.lines.front(), "enter Ground");
  // Nothing but stays after the first line, so the box neither bounces off nor loses contact while
  // it settles.
  for (size_t i = 1; i < log.lines.size(); ++i) EXPECT_EQ(log.lines[i], "stay Ground");
  const Collision& first = log.collisions.front();
  EXPECT_EQ(first.layer(), 8);
  // The ground has no body, and a null rigidbody is how the box's side sees that. Handlers must
  // check it before use.
  EXPECT_EQ(first.rigidbody, nullptr);
  // The velocity is from before the impact was resolved: falling 1.5 m gives about 5.4 m/s
  // downward, not the zero of a box at rest.
  EXPECT_LT(first.relativeVelocity.y, -3.0f);  // it was falling onto the floor
  ASSERT_FALSE(first.contacts.empty());
  for (const ContactPoint& p : first.contacts) {
    EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);  // from the floor toward the box
    EXPECT_LE(std::fabs(p.point.x), 0.51f);
  }
  // The floor hears it too, the normal pointing its way.
  ASSERT_FALSE(floorLog.collisions.empty());
  EXPECT_EQ(floorLog.lines.front(), "enter Box");
  // Both sides get the same contact with opposite normals, each pointing toward the object being
  // notified.
  EXPECT_NEAR(floorLog.collisions.front().contacts.front().normal.y, -1.0f, 1e-3f);
  EXPECT_EQ(floorLog.collisions.front().layer(), 0);

  // Lifted away, the collision ends once.
  box.getComponent<Rigidbody>()->setVelocity(Vector3(0, 8, 0));
  // Enough steps to leave the floor at 8 m/s, too few to fall back and start a second contact.
  steps(5);
  EXPECT_EQ(log.count("exit Ground"), 1);
  EXPECT_EQ(log.lines.back(), "exit Ground");
  // An exit carries no contact points, so a handler must not read contacts.front() there.
  EXPECT_TRUE(log.collisions.back().contacts.empty());
}

TEST_F(ContactsTest, ChildColliderContactsReachTheBodyOwnerOncePerBody) {
  GameObject& gate = trigger(Vector3(0, 10, 0), Vector3(6, 1, 6));
  auto& gateLog = gate.addComponent<ContactLog>();
  GameObject& car = scene().createObject("Car");
  car.setLayer(11);
  car.transform().setPosition(Vector3(0, 14, 0));
  // The log sits beside the Rigidbody, on an object with no collider of its own. What it records
  // therefore comes from the children's colliders.
  auto& carLog = car.addComponent<ContactLog>();
  car.addComponent<Rigidbody>().setMass(1000);
  // Two colliders on children: one body, one pair.
  GameObject& front = scene().createObject("Front", &car.transform());
  // Front covers z from 0 to 2 and Back from -2 to 0, so the body is 4 long and falls whole
  // through the 6 wide gate.
  front.addComponent<BoxCollider>(Vector3(0, 0, 1), Vector3(2, 1, 2));
  GameObject& back = scene().createObject("Back", &car.transform());
  back.addComponent<BoxCollider>(Vector3(0, 0, -1), Vector3(2, 1, 2));
  auto& frontLog = front.addComponent<ContactLog>();
  seconds(2.0f);
  EXPECT_EQ(carLog.lines, (std::vector<std::string>{"triggerEnter Trigger", "triggerExit Trigger"}));
  // The child that owns a collider is told as well as the body's owner.
  EXPECT_EQ(frontLog.count("triggerEnter Trigger"), 1);
  // The gate hears one child named for the whole body. Which of the two it is stays open, so the
  // counts are added.
  ASSERT_EQ(gateLog.count("triggerExit Front") + gateLog.count("triggerExit Back"), 1);
  EXPECT_EQ(gateLog.lines.size(), 2u);
}

TEST_F(ContactsTest, CollisionReportsTheOtherSidesRootAndLayer) {
  GameObject& floor = ground(8);
  auto& floorLog = floor.addComponent<ContactLog>();
  GameObject& car = scene().createObject("Player");
  car.setLayer(11);
  car.transform().setPosition(Vector3(0, 1, 0));
  car.addComponent<Rigidbody>().setMass(1000);
  GameObject& shell = scene().createObject("Shell", &car.transform());
  shell.setLayer(11);
  shell.addComponent<BoxCollider>();
  seconds(1.0f);
  ASSERT_FALSE(floorLog.collisions.empty());
  const Collision& c = floorLog.collisions.front();
  // The collision names the object holding the collider. The car above it is reached through
  // rootObject, and rigidbody is the car's although the shell has none.
  EXPECT_EQ(&c.gameObject(), &shell);
  EXPECT_EQ(&c.rootObject(), &car);
  EXPECT_EQ(c.layer(), 11);
  EXPECT_EQ(c.rigidbody, car.getComponent<Rigidbody>());
}

TEST_F(ContactsTest, DisabledColliderReportsNothing) {
  GameObject& gate = trigger(Vector3(0, 10, 0), Vector3(4, 1, 4));
  auto& gateLog = gate.addComponent<ContactLog>();
  gate.getComponent<BoxCollider>()->setEnabled(false);
  GameObject& box = fallingBox(Vector3(0, 14, 0));
  seconds(2.0f);
  EXPECT_TRUE(gateLog.lines.empty());
  // Nor does a collider switched off while something sits in it say goodbye.
  GameObject& box2 = fallingBox(Vector3(20, 2, 0), "Box2");
  GameObject& floor = ground();
  auto& log = box2.addComponent<ContactLog>();
  seconds(1.0f);
  ASSERT_EQ(log.count("enter Ground"), 1);
  floor.getComponent<BoxCollider>()->setEnabled(false);
  // Counted after the switch-off, so the check below covers both kinds of line: no further stay,
  // and no exit either. Code that counts enters against exits cannot rely on an exit here.
  size_t before = log.lines.size();
  seconds(0.5f);
  EXPECT_EQ(log.lines.size(), before);
  EXPECT_LT(box2.transform().position().y, 0.0f);  // it falls through now
  (void)box;
}

TEST_F(ContactsTest, IgnoredLayersPassThroughEachOther) {
  ground(8);
  GameObject& box = fallingBox(Vector3(0, 2, 0));
  box.setLayer(9);
  // The pair has no order: it is set as 8, 9 and read back as 9, 8. The box's layer is changed
  // after its components were added, and the rule must follow the new layer.
  Physics::ignoreLayerCollision(8, 9);
  EXPECT_TRUE(Physics::getIgnoreLayerCollision(9, 8));
  seconds(1.5f);
  EXPECT_LT(box.transform().position().y, -2.0f);
}

TEST_F(ContactsTest, LayersThatDoNotPushReportTheContactAndPassThrough) {
  ground(0);
  GameObject& deck = scene().createObject("Deck");
  deck.setLayer(10);
  deck.transform().setPosition(Vector3(0, 3, 0));
  deck.addComponent<BoxCollider>(Vector3::zero(), Vector3(20, 0.5f, 20));
  auto& deckLog = deck.addComponent<ContactLog>();
  // Unlike an ignored pair, this one still notifies both sides; just the push is dropped.
  Physics::setLayerContactResponse(10, 11, false);
  EXPECT_FALSE(Physics::getLayerContactResponse(11, 10));
  EXPECT_TRUE(Physics::getLayerContactResponse(11, 0)) << "other pairs still push";
  // Neither its body nor its wheels stand on the deck: the car comes to rest on the ground.
  TestCar c = car(Vector3(0, 3.6f, 0));
  auto& log = c.root->addComponent<ContactLog>();
  seconds(2.0f);
  // The deck spans 2.75 to 3.25, so a car resting on it would stay above 3. Below 1 it has gone
  // through and reached the ground.
  EXPECT_LT(c.root->transform().position().y, 1.0f);
  EXPECT_EQ(log.count("enter Deck"), 1);
  // The deck is told the name of the object holding the car's collider, not that of the car's
  // root.
  EXPECT_EQ(deckLog.count("enter Body"), 1);

  Physics::resetLayerCollisions();
  EXPECT_TRUE(Physics::getLayerContactResponse(10, 11));
}

TEST_F(ContactsTest, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
  ground(0);
  GameObject& roof = scene().createObject("Roof");
  roof.setLayer(8);
  roof.transform().setPosition(Vector3(0, 5, 0));
  roof.addComponent<BoxCollider>(Vector3::zero(), Vector3(10, 1, 10));
  trigger(Vector3(0, 8, 0), Vector3(10, 1, 10));
  // No step has run yet: the query must find the colliders at the positions just given to them.
  RaycastHit hit;
  // Triggers are skipped unless asked for. The ray passes the one at 7.5 to 8.5 and stops on the
  // roof's top, 20 - 5.5 = 14.5 away.
  ASSERT_TRUE(Physics::raycast(Vector3(0, 20, 0), Vector3::down(), 100, hit));
  EXPECT_EQ(&hit.collider->gameObject(), &roof);
  EXPECT_NEAR(hit.point.y, 5.5f, 1e-4f);
  EXPECT_NEAR(hit.distance, 14.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
  // The mask has a bit for each layer; inverting 1 << 8 leaves out the roof's layer alone, so the
  // ray goes on to the ground.
  ASSERT_TRUE(Physics::raycast(Vector3(0, 20, 0), Vector3::down(), 100, hit, ~(1 << 8)));
  EXPECT_EQ(hit.collider->gameObject().name(), "Ground");
  // The last argument lets triggers answer, and now the trigger is the nearest hit.
  ASSERT_TRUE(Physics::raycast(Vector3(0, 20, 0), Vector3::down(), 100, hit, Physics::kAllLayers, true));
  EXPECT_EQ(hit.collider->gameObject().name(), "Trigger");
  // Ten units down from 20 end at y = 10, short of the trigger's top at 8.5 and of everything
  // below it.
  EXPECT_FALSE(Physics::raycast(Vector3(0, 20, 0), Vector3::down(), 10, hit));
  EXPECT_FALSE(Physics::raycast(Vector3(0, 20, 0), Vector3::up(), 100, hit));
  // A triangle mesh answers too.
  GameObject& ramp = scene().createObject("Ramp");
  // The ramp lies at x from 30 to 40, clear of the roof, and its triangles wind so that their
  // normals face up, toward the ray.
  ramp.addComponent<MeshCollider>(std::vector<Vector3>{{30, 1, -5}, {40, 1, -5}, {40, 1, 5}, {30, 1, 5}},
                                  std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
  ASSERT_TRUE(Physics::raycast(Vector3(35, 10, 0), Vector3::down(), 100, hit));
  EXPECT_EQ(&hit.collider->gameObject(), &ramp);
  EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);
}

// A ray skips whole bodies with nothing on its layers, but never a body with one child on them.
TEST_F(ContactsTest, RaycastMaskSkipsLayersNotBodiesWithOneChildOnThem) {
  GameObject& car = scene().createObject("Car");
  car.transform().setPosition(Vector3(0, 10, 0));
  // Kinematic, so the car hangs at y = 10 without falling.
  car.addComponent<Rigidbody>().setKinematic(true);
  GameObject& roof = scene().createObject("Roof", &car.transform());
  roof.setLayer(8);
  roof.addComponent<BoxCollider>(Vector3::zero(), Vector3(4, 1, 4));
  GameObject& floor = scene().createObject("Floor", &car.transform());
  floor.setLayer(9);
  // In the world the floor is at 10 - 3 = 7, under the roof and on the same body.
  floor.transform().setLocalPosition(Vector3(0, -3, 0));
  floor.addComponent<BoxCollider>(Vector3::zero(), Vector3(4, 1, 4));
  GameObject& mesh = scene().createObject("Mesh");
  mesh.setLayer(8);
  mesh.addComponent<MeshCollider>(std::vector<Vector3>{{-5, 2, -5}, {5, 2, -5}, {5, 2, 5}, {-5, 2, 5}},
                                  std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2});
  RaycastHit hit;
  // The roof is hit first but is on layer 8. The ray has to pass it and still test the other child
  // of that body.
  ASSERT_TRUE(Physics::raycast(Vector3(0, 20, 0), Vector3::down(), 100, hit, 1 << 9));
  EXPECT_EQ(&hit.collider->gameObject(), &floor);
  ASSERT_TRUE(Physics::raycast(Vector3(0, 20, 0), Vector3::down(), 100, hit, 1 << 8));
  EXPECT_EQ(&hit.collider->gameObject(), &roof);
  // Starting below the car, the ray meets the mesh at y = 2, which shares the roof's layer.
  ASSERT_TRUE(Physics::raycast(Vector3(0, 5, 0), Vector3::down(), 100, hit, 1 << 8));
  EXPECT_EQ(&hit.collider->gameObject(), &mesh);
  EXPECT_FALSE(Physics::raycast(Vector3(0, 20, 0), Vector3::down(), 100, hit, 1 << 10));
}

TEST(HullBounds, FollowThePointsAndAreAbsentWithoutThem) {
  ConvexHullCollider hull({{1, -2, 3}, {-4, 5, 0}, {2, 0, -6}});
  Vector3 lo, hi;
  // Bounds are taken axis by axis, so a corner need not be one of the points: the low corner has x
  // from the second, y from the first and z from the third.
  ASSERT_TRUE(hull.localBounds(lo, hi));
  EXPECT_EQ(lo, Vector3(-4, -2, -6));
  EXPECT_EQ(hi, Vector3(2, 5, 3));
  // New points replace the old ones. If they were added instead, the low corner would stay at -4,
  // -2, -6.
  hull.setPoints({{0, 0, 0}, {1, 1, 1}});
  ASSERT_TRUE(hull.localBounds(lo, hi));
  EXPECT_EQ(lo, Vector3(0, 0, 0));
  EXPECT_EQ(hi, Vector3(1, 1, 1));
  hull.setPoints({});
  // The return value alone tells that there are no bounds; lo and hi must not be read after false.
  EXPECT_FALSE(hull.localBounds(lo, hi));
}

TEST_F(ContactsTest, RemovedRigidbodyLeavesTheWorld) {
  GameObject& box = fallingBox(Vector3(0, 50, 0));
  seconds(0.5f);
  float y = box.transform().position().y;
  // Half a second of falling is about 1.2 m, which shows the body was moving before it is removed.
  ASSERT_LT(y, 49.0f);
  // This destroys the component, not the object, so the box stays in the scene and stops where it
  // is.
  destroy(*box.getComponent<Rigidbody>());
  seconds(0.5f);
  EXPECT_EQ(box.transform().position().y, y);
  EXPECT_EQ(box.getComponent<Rigidbody>(), nullptr);
  // Its collider stays, now static: another box lands on it.
  GameObject& other = fallingBox(Vector3(0, y + 3, 0), "Other");
  seconds(1.5f);
  // Two boxes with half extents of 0.5 rest with their centres 1 apart.
  EXPECT_NEAR(other.transform().position().y, y + 1.0f, 0.05f);
}

TEST_F(ContactsTest, MovedStaticColliderPushesBodies) {
  ground();
  GameObject& box = fallingBox(Vector3(0, 0.5f, 0));
  GameObject& pusher = scene().createObject("Pusher");
  pusher.transform().setPosition(Vector3(-3, 1, 0));
  pusher.addComponent<BoxCollider>(Vector3::zero(), Vector3(1, 2, 4));
  seconds(0.5f);
  for (int i = 0; i < 50; ++i) {
    // The pusher has no body and is moved through its transform, before each step. After 50 moves
    // of 0.1 its right face has gone from -2.5 to 2.5, so a box starting at x = 0 must have been
    // carried along.
    pusher.transform().setPosition(pusher.transform().position() + Vector3(0.1f, 0, 0));
    steps(1);
  }
  EXPECT_GT(box.transform().position().x, 1.0f);
}

// Destroys what it touches, from inside the notification.
class Eater : public Component {
 public:
  // A trigger enter removes the whole object, a collision enter just the other collider. The test
  // below tells them apart by whether the name can still be found.
  void onTriggerEnter(Collider& other) override { destroy(other.gameObject()); }
  void onCollisionEnter(const Collision& c) override { destroy(*c.collider); }
};

TEST_F(ContactsTest, CallbacksMayDestroyWhatTheyTouch) {
  GameObject& gate = trigger(Vector3(0, 10, 0), Vector3(4, 1, 4));
  gate.addComponent<Eater>();
  fallingBox(Vector3(0, 12, 0));
  // Starts overlapping the first box, so one of two neighbouring bodies is destroyed while the
  // other is still on its way through the gate.
  fallingBox(Vector3(0.2f, 12.5f, 0), "Box2");
  GameObject& floor = ground();
  floor.addComponent<Eater>();
  fallingBox(Vector3(20, 1, 0), "Box3");
  seconds(2.0f);
  EXPECT_EQ(scene().find("Box"), nullptr);
  EXPECT_EQ(scene().find("Box2"), nullptr);
  // Box3 lost its collider and fell through.
  ASSERT_NE(scene().find("Box3"), nullptr);
  EXPECT_LT(scene().find("Box3")->transform().position().y, -1.0f);
}

TEST_F(ContactsTest, BadShapesAreLoggedAndCollideWithNothing) {
  std::vector<std::string> lines;
  // The listener writes to the local vector by reference, so it has to be removed before this test
  // returns.
  int id = Debug::addListener([&](std::string_view l) { lines.emplace_back(l); });
  Debug::setEcho(false);
  GameObject& empty = scene().createObject("EmptyMesh");
  // Index 9 points past the two vertices.
  empty.addComponent<MeshCollider>(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}, std::vector<std::uint32_t>{0, 1, 9});
  GameObject& hull = scene().createObject("NoPoints");
  hull.addComponent<ConvexHullCollider>();
  GameObject& box = fallingBox(Vector3(0, 1, 0));
  // Messages are gathered over these steps as well as during creation, so the checks do not depend
  // on when a bad shape is noticed.
  seconds(0.5f);
  Debug::removeListener(id);
  Debug::setEcho(true);
  auto saw = [&](const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(saw("MeshCollider on EmptyMesh"));
  EXPECT_TRUE(saw("ConvexHullCollider on NoPoints has no points"));
  // Both bad shapes sit at the origin, right under the box. From 1 it falls about 1.2 m in half a
  // second, so it ends below zero if neither holds it.
  EXPECT_LT(box.transform().position().y, 0.0f);
}

TEST_F(ContactsTest, BoundsAreEachCollidersOwn) {
  GameObject& car = scene().createObject("Car");
  car.transform().setPosition(Vector3(10, 0, 0));
  car.addComponent<Rigidbody>().setKinematic(true);
  auto& front = car.addComponent<BoxCollider>(Vector3(0, 0, 2), Vector3(2, 1, 2));
  auto& back = car.addComponent<BoxCollider>(Vector3(0, 0, -2), Vector3(2, 1, 2));
  steps(1);
  // Bounds are in world space and belong to one collider: front covers z from 1 to 3, back from -3
  // to -1. Bounds of the whole body would run from -3 to 3 and fail here.
  EXPECT_NEAR(front.boundsMin().z, 1.0f, 0.1f);
  EXPECT_NEAR(front.boundsMax().z, 3.0f, 0.1f);
  EXPECT_NEAR(back.boundsMax().z, -1.0f, 0.1f);
  // The car's x of 10 less a half width of 1.
  EXPECT_NEAR(back.boundsMin().x, 9.0f, 0.1f);
}
