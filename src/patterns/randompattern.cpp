#include "patterns.h"

#include "surface/form.h"

// The random pattern maker is not built yet: the patterns stay as they are.
void Patterns::editrandompat() {}
