#include "patterns.h"

#include "form/form.h"

void Patterns::connect() {}

// The pattern editor is not built yet: the calling loop carries on with its turn.
void Patterns::editpat() {}
