// The header's moc is compiled with this file.
#include "support/status_source.h"
