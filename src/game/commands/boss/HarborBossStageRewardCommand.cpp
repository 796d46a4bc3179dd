#include "game/commands/boss/HarborBossStageRewardCommand.h"
