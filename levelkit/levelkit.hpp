#pragma once

// The level kit: what every level is made of, run from its level definition.
#include "levelkit/asian_desert.hpp"
#include "levelkit/controller.hpp"
#include "levelkit/level_definition.hpp"
#include "levelkit/level_record.hpp"
#include "levelkit/level_registry.hpp"
#include "levelkit/level_room.hpp"
#include "levelkit/shared_names.hpp"
#include "levelkit/validate.hpp"
