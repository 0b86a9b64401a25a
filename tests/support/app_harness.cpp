// Compiled once so that the harness's QObject types get their meta-object code.
#include "support/app_harness.h"
