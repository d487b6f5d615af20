#include "image/shared_tables.h"

