#include "files.h"

#include "surface/form.h"

void Files::connect() {}
