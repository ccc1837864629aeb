#pragma once

// Everything a game script needs from the runtime core.
#include "platform/core/Behaviour.hpp"
#include "platform/core/Color.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/NumberFormat.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/World.hpp"
