#pragma once
// Base of the components that move an object along a path.
#include "platform/core/component.h"

class PathfindingAgent : public Component {};
