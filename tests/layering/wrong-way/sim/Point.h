#include "window/MainWndo.h"
