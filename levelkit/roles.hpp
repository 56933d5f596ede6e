#pragma once

#include <memory>

#include "engine/kind.hpp"

namespace levelkit {

// The handlers of each role of a level. One behaviour serves that role in every level: a handler
// takes its level and slot from its kind's LevelRole.
std::shared_ptr<const engine::Behaviour> controllerBehaviour();
std::shared_ptr<const engine::Behaviour> checkButtonBehaviour();
// A check button whose release has no pause test.
std::shared_ptr<const engine::Behaviour> secondCheckButtonBehaviour();
std::shared_ptr<const engine::Behaviour> emptyCellBehaviour();
std::shared_ptr<const engine::Behaviour> paletteTileBehaviour();
std::shared_ptr<const engine::Behaviour> selectionMarkerBehaviour();
std::shared_ptr<const engine::Behaviour> placedAnimalBehaviour();

// Shared by all levels.
std::shared_ptr<const engine::Behaviour> checkMarkerBehaviour();
std::shared_ptr<const engine::Behaviour> eraseButtonBehaviour();
std::shared_ptr<const engine::Behaviour> eraseIndicatorBehaviour();
std::shared_ptr<const engine::Behaviour> givenCellBehaviour();

}  // namespace levelkit
