#include "patterns.h"

#include "form/form.h"

// The random pattern maker is not built yet: the patterns stay as they are.
void Patterns::editrandompat() {}
