// The player's car meeting items, checkpoints, other cars and barriers, through real contacts.
#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "vehicle_fixture.h"

// Puts boxes on chosen layers against a player's car and checks what the contact sets off. SetUp
// makes the ground before the car and then runs ten frames, so the car has settled when a test
// begins. boxAtCar adds a trigger or a solid block, the next frames let the physics report the
// contact, and the test then reads the car, its controller, the sounds or the vibration count.
// Scraping uses the same setup, but lays cars on long blocks so that the contact lasts while they
// slide.
class CarContacts : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    makeGround();
    makeMainCamera();
    sounds = &makeSoundManager(0.5f);
    car = &makePlayerCar();
    frames(10);
  }
  // A box on a layer overlapping the car's body at `local` (the car's frame).
  GameObject& boxAtCar(const std::string& name, int layer, const Vector3& local, const Vector3& size, bool trigger) {
    GameObject& box = scene().createObject(name);
    box.setLayer(layer);
    // `local` is turned into a world position once. The box is not attached to the car and does
    // not move with it afterwards.
    box.transform().setPosition(car->transform().transformPoint(local));
    box.addComponent<BoxCollider>(Vector3::zero(), size).setTrigger(trigger);
    return box;
  }
  bool flashRunning() const { return car->lightBlast->holyBlast->isPlaying(); }

  SoundManager* sounds = nullptr;
  CarData* car = nullptr;
};

TEST_F(CarContacts, ItemPickUpsOnLayer12ChargeOrPayThenGo) {
  const struct {
    const char* name;
    float bar;
    bool doubleReward;
    float barAfter;
    int dollarAfter;
    bool taken;
  } cases[] = {
      {"BlueNitro", 50, false, 60, 0, true},
      {"RedNitro", 80, false, 100, 0, true},  // capped, not 110
      {"RedNitro", 100, false, 100, 0, true}, // wasted at a full bar
      {"Dollar", 20, false, 20, 100, true},
      {"Dollar", 20, true, 20, 50, true},     // the boost doubles the reward, not the coins
      {"Rock", 20, false, 20, 0, false},      // unknown: ignored and kept
  };
  float x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own place 50 units further on, out of reach of anything an earlier case
    // left behind.
    x += 50;
    car->rigidbody()->setVelocity(Vector3::zero());
    car->transform().setPosition({x, 0.1f, 0});
    frames(10);
    PlayerCarController& controller = player(*car);
    controller.dollar = 0;
    sounds->getItem->stop();
    car->lightBlast->holyBlast->stop();
    GameData::isDoubleReward = c.doubleReward;
    // The bar, the coins, the sound and the flash are reset only after the car has settled, so
    // whatever is seen after the next frame comes from this item.
    car->setNitroBar(c.bar);
    GameObject& item = boxAtCar(c.name, 12, {0, 0.8f, 0}, {1, 1, 1}, true);
    frames(1);
    EXPECT_NEAR(car->NitroBar(), c.barAfter, 0.05f);
    EXPECT_EQ(controller.dollar, c.dollarAfter);
    EXPECT_EQ(sounds->getItem->isPlaying(), c.taken);
    EXPECT_TRUE(flashRunning()) << "every layer-12 trigger flashes";
    // A taken item can no longer be found in the scene, so `item` is used below only when it was
    // not taken.
    EXPECT_EQ(scene().find(c.name) == nullptr, c.taken);
    if (!c.taken) {
      EXPECT_TRUE(item.activeSelf());
    }
    // A pick-up that still triggered in later frames would raise the coins above the expected
    // amount.
    frames(3);
    EXPECT_EQ(controller.dollar, c.dollarAfter) << "paid once";
  }
}

TEST_F(CarContacts, CheckpointOn15IsCollectedAndHidden) {
  GameObject& checkpoint = boxAtCar("CheckPoint", 15, {0, 0.8f, 0}, {4, 3, 1}, true);
  frames(1);
  EXPECT_EQ(player(*car).numberCheckPoint, 1);
  EXPECT_FALSE(checkpoint.activeSelf());
  EXPECT_TRUE(sounds->getItem->isPlaying());
  EXPECT_TRUE(flashRunning());
  // The map shows it again at the next lap: it counts again.
  frames(30);
  // The car has been standing in the same place all the while; switching the checkpoint on again
  // is enough for a new contact.
  checkpoint.setActive(true);
  frames(2);
  EXPECT_EQ(player(*car).numberCheckPoint, 2);
}

TEST_F(CarContacts, TriggersOnOtherLayersAreIgnored) {
  // The name is that of a real pick-up, which would charge the bar on layer 12. The layer is
  // checked before the name counts.
  GameObject& other = boxAtCar("BlueNitro", 4, {0, 0.8f, 0}, {1, 1, 1}, true);
  car->setNitroBar(10);
  frames(2);
  EXPECT_NEAR(car->NitroBar(), 10, 0.05f);
  EXPECT_TRUE(other.activeSelf());
  EXPECT_FALSE(flashRunning());
}

TEST_F(CarContacts, CrashesVibrateExceptOnLayers0And9) {
  const struct { int layer; bool vibrates; } cases[] = {{0, false}, {9, false}, {8, true}, {10, true}, {11, true}, {3, true}};
  float x = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layer);
    x += 50;
    car->rigidbody()->setVelocity(Vector3::zero());
    car->transform().setPosition({x, 0.1f, 0});
    frames(10);
    // The count runs on over all cases, so only the rise since this point tells whether the car
    // vibrated.
    int before = Device::vibrationCount();
    // A block just touching the front bumper.
    boxAtCar("Block", c.layer, {0, 0.75f, 2.55f}, {2, 1, 1}, false);
    frames(2);
    EXPECT_EQ(Device::vibrationCount() > before, c.vibrates);
  }
}

TEST_F(CarContacts, VibrationOffGivesNoVibration) {
  settings().setIsVibrate(false);
  int before = Device::vibrationCount();
  // The block's near face is at 2.55 - 1 = 1.55 in front of the car's origin, as in the crash
  // test. Layer 10 vibrates there, so here only the setting can prevent it.
  boxAtCar("Enemy_1", 10, {0, 0.75f, 2.55f}, {2, 1, 1}, false);
  frames(2);
  EXPECT_EQ(Device::vibrationCount(), before);
}

// A car's body resting on a block beside its centre line, wheels in the air, sliding along.
class Scraping : public CarContacts {
 protected:
  void placeOnBlock(CarData& slider, int layer, float x, float sideX) {
    // The block is off the centre line, so the car would tip over it. Pitch and roll are frozen,
    // while yaw stays free.
    slider.rigidbody()->setConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    // The layer is part of the name, so a test can find one of several blocks, such as "Barrier8".
    GameObject& block = scene().createObject("Barrier" + std::to_string(layer));
    block.setLayer(layer);
    block.transform().setPosition({x + sideX, 0.5f, 50});
    // 200 units long around z = 50, so it reaches from -50 to 150 and the car does not slide off
    // its end during a test.
    block.addComponent<BoxCollider>(Vector3::zero(), Vector3(0.6f, 1, 200));
    slider.transform().setPosition({x, 0.72f, 0});
    slider.rigidbody()->setVelocity(Vector3::zero());
  }
};

TEST_F(Scraping, Layer8SlowsTheCarAndSparksOnTheTouchingSide) {
  CarData& reference = makePlayerCar({20, 0.1f, 0});
  placeOnBlock(*car, 8, 0, 0.4f);
  // The second car lies on an equal block on layer 9 and gets the same speed. Ordinary friction
  // slows both alike, so the ratio of their speeds shows what the scrape itself takes away.
  placeOnBlock(reference, 9, 20, 0.4f);
  frames(10);
  car->rigidbody()->setVelocity({0, 0, 10});
  reference.rigidbody()->setVelocity({0, 0, 10});
  frames(10);
  EXPECT_TRUE(car->sparkRight->activeSelf());
  EXPECT_FALSE(car->sparkLeft->activeSelf());
  EXPECT_FALSE(reference.sparkRight->activeSelf()) << "layer 9: no sparks";
  float onBarrier = car->rigidbody()->velocity().z;
  float onNoCrash = reference.rigidbody()->velocity().z;
  // 0.997 to the tenth power is about 0.97, which lies between the two limits of 0.95 and 0.985.
  EXPECT_LT(onBarrier, onNoCrash * 0.985f);
  EXPECT_GT(onBarrier, onNoCrash * 0.95f) << "about 0.997 per step over ten steps: a scrape slows, never stops";

  // Taking the block away ends the contact without touching the car, so the spark can go out only
  // because of that.
  scene().find("Barrier8")->transform().setPosition({0, -50, 0});
  frames(2);
  EXPECT_FALSE(car->sparkRight->activeSelf()) << "hidden when the contact ends";
}

TEST_F(Scraping, ContactLeftOfTheCentreLineSparksLeft) {
  placeOnBlock(*car, 8, 0, -0.4f);
  frames(5);
  EXPECT_TRUE(car->sparkLeft->activeSelf());
  EXPECT_FALSE(car->sparkRight->activeSelf());
}
