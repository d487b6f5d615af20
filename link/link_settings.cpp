/*
 * Defines the one shared Link_Setup, starting from the struct's default values.
 */
#include "link/link_settings.h"

Link_Settings Link_Setup;
