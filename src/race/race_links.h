#pragma once
// The race's calls into the vehicles, display, navigation, physics and render folders, in one
// place. Each call accepts a missing object (nullptr) and then does nothing, so a race scene
// with a part left out (a test fixture, a broken template) still runs.
#include "platform/core/math.h"

class Camera;
class EnemyCarController;
class GameObject;
class Material;
class MenuRenderer;
class NavMeshAgent;
class PathChangingController;
class PlayerCarController;
class SoundManager;
class Transform;

namespace RaceLinks {
// Sounds.
void playCountDown(SoundManager* sounds);
void playEngine(SoundManager* sounds);
void stopEngine(SoundManager* sounds);

// "setTarget" to the main camera's object, with the followed car.
void setCameraTarget(Camera* maincam, Transform* target);
// The chase camera (CameraController) on the main camera's object.
void setChaseCameraEnabled(Camera* maincam, bool enabled);
// Glow on the main camera: enabled with blurIterations 3, or disabled.
void setGlow(Camera* maincam, bool enabled);
void paint(Material* material, const Color& color);

// The display.
void initMiniMap(MenuRenderer* menu);
void showStandings(MenuRenderer* menu, int playerOrder, bool isWrongWay);

// A car's controllers, after "initCar" has run on it.
PlayerCarController* playerControllerOf(GameObject* car);
EnemyCarController* enemyControllerOf(GameObject* car);
PathChangingController* pathChangerOf(const PlayerCarController* controller);
void setPathChanger(PlayerCarController* controller, PathChangingController* pathChanger);
int dollarOf(const PlayerCarController* controller);
int checkPointsOf(const PlayerCarController* controller);
bool isNitroUsedOf(const PlayerCarController* controller);
void clearStuck(PlayerCarController* controller);
bool isStuckOf(const PlayerCarController* controller);
// The car's CarData readings; 0 / false without one.
float currentSpeedOf(GameObject* car);
float nitroBarOf(GameObject* car);
bool isNitroUsingOf(GameObject* car);
// CarData.runningForward of the car.
void releaseBrake(GameObject* car);
void startEnemy(EnemyCarController* controller);
void setEnemyOrder(EnemyCarController* controller, int order);
void setEnemyAgent(EnemyCarController* controller, NavMeshAgent* agent);

// Physics of a car.
void setRotationConstraints(GameObject* car, int constraints);
void setVelocity(GameObject* car, const Vector3& velocity);
// Opponents are moved by their agent: no rigid body, wheels disabled.
void removeWheelPhysics(GameObject* car);

// Navigation.
void addObstacle(GameObject* car, float radius, float height);
// Adds the agent with the difficulty of opponent id and the opponents' agent settings.
NavMeshAgent* addEnemyAgent(GameObject* car, int id, int templateId);
}  // namespace RaceLinks
