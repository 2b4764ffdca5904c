#pragma once
// The coins a career result is worth: a base by map and a bonus by mode, each by stars won.
// What the career tile shows and what the race pays are this one table.
#include "race/game_data.h"

// 0 unless stars is 1, 2 or 3; a map or mode outside the tables adds nothing for its part.
int careerReward(MAP_NAME map, GAME_MODE mode, int stars);
