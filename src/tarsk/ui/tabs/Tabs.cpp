// Registers the tab bars with the templates.
#include "tarsk/ui/tabs/Tabs.h"
