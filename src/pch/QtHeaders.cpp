// Carries the precompiled Qt headers that the app's libraries reuse.
#include "QtHeaders.h"
