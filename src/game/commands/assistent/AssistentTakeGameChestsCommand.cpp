#include "game/commands/assistent/AssistentTakeGameChestsCommand.h"
