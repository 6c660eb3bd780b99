#pragma once

// The texts a user reads: translate() and fillIn() (compat/Translation.h), answered through the
// installed services' Translate (Services.h), which know the language.
#include "compat/Translation.h"
