/*
 * One random factor scales all three axes of the starting turn; later turns scale with frame time.
 */
#include "vehicles/rotate.h"

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

void Rotate::start() { transform().rotate(speed * Random::value(), Transform::Space::Self); }

void Rotate::update() { transform().rotate(speed * Time::deltaTime(), Transform::Space::Self); }
