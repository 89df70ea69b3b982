#include "files.h"

#include "form/form.h"

void Files::connect() {}
