/*
 * Forwards the race's requests to cars, sounds, cameras, menus, physics and navigation, so that
 * race code can call them whichever of those folders are built. Each body sits behind the switch
 * of the folder whose types it uses; a switch that is not defined counts as 0 and leaves an empty
 * function or a neutral result such as nullptr, 0 or false. Car calls start from the car's
 * GameObject and find the component they need on each call, while controller calls take a pointer
 * obtained earlier from playerControllerOf or enemyControllerOf.
 */
#include "race/race_links.h"

#include "platform/core/game_object.h"

// The folders below join the build one at a time; CMake defines CIRCUITSIX_HAS_<FOLDER> for
// those present, and until then the calls do nothing.
#if CIRCUITSIX_HAS_VEHICLES
#include "vehicles/camera_controller.h"
#include "vehicles/car_data.h"
#include "vehicles/enemy_car_controller.h"
#include "vehicles/player_car_controller.h"
#include "vehicles/sound_manager.h"
#endif
#if CIRCUITSIX_HAS_HUD
#include "hud/menu_renderer.h"
#endif
#if CIRCUITSIX_HAS_PHYSICS
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#endif
#if CIRCUITSIX_HAS_NAVIGATION
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "race/base_car_manager.h"
#endif
#if CIRCUITSIX_HAS_RENDER
#include "platform/render/camera.h"
#include "platform/render/image_effects.h"
#include "platform/render/material.h"
#endif

namespace RaceLinks {

// The parameters here and below are marked maybe_unused because nothing reads them when the body
// is compiled out.
void playCountDown([[maybe_unused]] SoundManager* sounds) {
#if CIRCUITSIX_HAS_VEHICLES
  if (sounds) sounds->playCountDown();
#endif
}

void playEngine([[maybe_unused]] SoundManager* sounds) {
#if CIRCUITSIX_HAS_VEHICLES
  if (sounds) sounds->playEngine();
#endif
}

void stopEngine([[maybe_unused]] SoundManager* sounds) {
#if CIRCUITSIX_HAS_VEHICLES
  if (sounds) sounds->stopEngine();
#endif
}

void setCameraTarget([[maybe_unused]] Camera* maincam, [[maybe_unused]] Transform* target) {
#if CIRCUITSIX_HAS_RENDER
  // Sent by name, so this needs only the render folder and not the CameraController type.
  if (maincam && target) maincam->gameObject().sendMessage("setTarget", target);
#endif
}

// Needs both folders: Camera's definition comes from render and CameraController from vehicles.
void setChaseCameraEnabled([[maybe_unused]] Camera* maincam, [[maybe_unused]] bool enabled) {
#if CIRCUITSIX_HAS_VEHICLES && CIRCUITSIX_HAS_RENDER
  if (!maincam) return;
  if (auto* chase = maincam->gameObject().getComponent<CameraController>()) chase->setEnabled(enabled);
#endif
}

void setGlow([[maybe_unused]] Camera* maincam, [[maybe_unused]] bool enabled) {
#if CIRCUITSIX_HAS_RENDER
  if (!maincam) return;
  if (auto* glow = maincam->gameObject().getComponent<GlowEffect>()) {
    glow->setEnabled(enabled);
    // Written only when switching on; switching off leaves the count as it was.
    if (enabled) glow->blurIterations = 3;
  }
#endif
}

void paint([[maybe_unused]] Material* material, [[maybe_unused]] const Color& color) {
#if CIRCUITSIX_HAS_RENDER
  if (material) material->setColor(Material::kColor, color);
#endif
}

void initMiniMap([[maybe_unused]] MenuRenderer* menu) {
#if CIRCUITSIX_HAS_HUD
  if (menu) menu->initMiniMap();
#endif
}

void showStandings([[maybe_unused]] MenuRenderer* menu, [[maybe_unused]] int playerOrder,
                   [[maybe_unused]] bool isWrongWay) {
#if CIRCUITSIX_HAS_HUD
  if (!menu) return;
  // Both values are handed over together, so the menu's place and wrong-way flag come from the
  // same call.
  menu->setPlayerOrder(playerOrder);
  menu->setIsWrongWay(isWrongWay);
#endif
}

PlayerCarController* playerControllerOf([[maybe_unused]] GameObject* car) {
#if CIRCUITSIX_HAS_VEHICLES
  if (!car) return nullptr;
  auto* data = car->getComponent<CarData>();
  // The static_cast below has no runtime check, so isPlayer is what makes it valid. A car whose
  // controller has not been set yet gives nullptr, as does an opponent.
  if (!data || !data->carController || !data->carController->isPlayer()) return nullptr;
  return static_cast<PlayerCarController*>(data->carController.get());
#else
  return nullptr;
#endif
}

EnemyCarController* enemyControllerOf([[maybe_unused]] GameObject* car) {
#if CIRCUITSIX_HAS_VEHICLES
  if (!car) return nullptr;
  auto* data = car->getComponent<CarData>();
  // The mirror of playerControllerOf: any controller that is not the player's is taken to be an
  // EnemyCarController. A third kind of controller would need its own test here before the cast.
  if (!data || !data->carController || data->carController->isPlayer()) return nullptr;
  // The pointer is borrowed; the car's CarData keeps the controller, so do not delete it.
  return static_cast<EnemyCarController*>(data->carController.get());
#else
  return nullptr;
#endif
}

PathChangingController* pathChangerOf([[maybe_unused]] const PlayerCarController* controller) {
#if CIRCUITSIX_HAS_VEHICLES
  // nullptr can mean either no controller or a controller with no path changer set.
  return controller ? controller->pathChanger : nullptr;
#else
  return nullptr;
#endif
}

void setPathChanger([[maybe_unused]] PlayerCarController* controller,
                    [[maybe_unused]] PathChangingController* pathChanger) {
#if CIRCUITSIX_HAS_VEHICLES
  if (controller) controller->pathChanger = pathChanger;
#endif
}

int dollarOf([[maybe_unused]] const PlayerCarController* controller) {
#if CIRCUITSIX_HAS_VEHICLES
  // A missing controller reads as 0, the same as a player who has collected nothing.
  return controller ? controller->dollar : 0;
#else
  return 0;
#endif
}

int checkPointsOf([[maybe_unused]] const PlayerCarController* controller) {
#if CIRCUITSIX_HAS_VEHICLES
  return controller ? controller->numberCheckPoint : 0;
#else
  return 0;
#endif
}

bool isNitroUsedOf([[maybe_unused]] const PlayerCarController* controller) {
#if CIRCUITSIX_HAS_VEHICLES
  return controller && controller->isNitroUsed;
#else
  return false;
#endif
}

void clearStuck([[maybe_unused]] PlayerCarController* controller) {
#if CIRCUITSIX_HAS_VEHICLES
  if (!controller) return;
  // The timer and the flag are cleared together; clearing only the flag would leave the time
  // already counted in place.
  controller->stuckTime = 0;
  controller->isStuck = false;
#endif
}

bool isStuckOf([[maybe_unused]] const PlayerCarController* controller) {
#if CIRCUITSIX_HAS_VEHICLES
  return controller && controller->isStuck;
#else
  return false;
#endif
}

float currentSpeedOf([[maybe_unused]] GameObject* car) {
#if CIRCUITSIX_HAS_VEHICLES
  if (auto* data = car ? car->getComponent<CarData>() : nullptr) return data->CurrentSpeed();
#endif
  // Outside the #if on purpose: it serves a null car, a car without CarData and a build without
  // vehicles. nitroBarOf and isNitroUsingOf are laid out the same way.
  return 0;
}

float nitroBarOf([[maybe_unused]] GameObject* car) {
#if CIRCUITSIX_HAS_VEHICLES
  if (auto* data = car ? car->getComponent<CarData>() : nullptr) return data->NitroBar();
#endif
  return 0;
}

bool isNitroUsingOf([[maybe_unused]] GameObject* car) {
#if CIRCUITSIX_HAS_VEHICLES
  if (auto* data = car ? car->getComponent<CarData>() : nullptr) return data->IsNitroUsing();
#endif
  return false;
}

void releaseBrake([[maybe_unused]] GameObject* car) {
#if CIRCUITSIX_HAS_VEHICLES
  if (!car) return;
  if (auto* data = car->getComponent<CarData>()) data->runningForward();
#endif
}

void startEnemy([[maybe_unused]] EnemyCarController* controller) {
#if CIRCUITSIX_HAS_VEHICLES
  if (controller) controller->startCar();
#endif
}

void setEnemyOrder([[maybe_unused]] EnemyCarController* controller, [[maybe_unused]] int order) {
#if CIRCUITSIX_HAS_VEHICLES
  if (controller) controller->setOrder(order);
#endif
}

void setEnemyAgent([[maybe_unused]] EnemyCarController* controller, [[maybe_unused]] NavMeshAgent* agent) {
#if CIRCUITSIX_HAS_VEHICLES
  if (controller) controller->setAgent(agent);
#endif
}

void setRotationConstraints([[maybe_unused]] GameObject* car, [[maybe_unused]] int constraints) {
#if CIRCUITSIX_HAS_PHYSICS
  // A car without a Rigidbody is skipped, which covers opponents once removeWheelPhysics has taken
  // theirs away; setVelocity behaves alike.
  if (!car) return;
  if (auto* body = car->getComponent<Rigidbody>()) body->setConstraints(constraints);
#endif
}

void setVelocity([[maybe_unused]] GameObject* car, [[maybe_unused]] const Vector3& velocity) {
#if CIRCUITSIX_HAS_PHYSICS
  if (!car) return;
  if (auto* body = car->getComponent<Rigidbody>()) body->setVelocity(velocity);
#endif
}

void removeWheelPhysics([[maybe_unused]] GameObject* car) {
#if CIRCUITSIX_HAS_PHYSICS
  if (!car) return;
  // The body is destroyed, but the wheels below are only disabled and stay on the car.
  if (auto* body = car->getComponent<Rigidbody>()) destroy(*body);
#if CIRCUITSIX_HAS_VEHICLES
  // The wheels are reached through CarData, hence the vehicles switch nested in the physics one. A
  // car with no CarData still loses its body, and a wheel that is not set is skipped.
  if (auto* data = car->getComponent<CarData>())
    for (WheelCollider* wheel : {data->wheelFL, data->wheelFR, data->wheelRL, data->wheelRR})
      if (wheel) wheel->setEnabled(false);
#endif
#endif
}

void addObstacle([[maybe_unused]] GameObject* car, [[maybe_unused]] float radius, [[maybe_unused]] float height) {
#if CIRCUITSIX_HAS_NAVIGATION
  if (car) car->addComponent<NavMeshObstacle>(radius, height);
#endif
}

NavMeshAgent* addEnemyAgent([[maybe_unused]] GameObject* car, [[maybe_unused]] int id,
                            [[maybe_unused]] int templateId) {
#if CIRCUITSIX_HAS_NAVIGATION
  if (!car) return nullptr;
  auto& agent = car->addComponent<NavMeshAgent>();
  // id selects the difficulty, while templateId is used only for the body height below. The fixed
  // settings come after this call, so they win over anything it sets on the same properties.
  BaseCarManager::initEnemyDifficulty(agent, id);
  agent.setAngularSpeed(720);
  agent.setAutoBraking(false);
  agent.setAutoTraverseOffMeshLink(false);
  agent.setRadius(2.5f);
  agent.setHeight(3);
  // These two bodies sit lower on their wheels.
  if (templateId == static_cast<int>(CAR_NAME::PORSCHE_911) ||
      templateId == static_cast<int>(CAR_NAME::MASERATI_GRAN_TURISMO))
    agent.setBaseOffset(0.6f);
  // The agent belongs to the car; callers get a pointer they can pass to setEnemyAgent, and
  // nullptr when there is no car.
  return &agent;
#else
  return nullptr;
#endif
}

}  // namespace RaceLinks
