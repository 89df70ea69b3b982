#include "underpass.h"

#include "form/form.h"

void Underpass::connect() {}

void Underpass::firstnoxy() {}

void Underpass::maze3dunderpass() {}

void Underpass::mazethickunderpass() {}
