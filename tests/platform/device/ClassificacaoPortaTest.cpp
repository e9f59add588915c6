#include "TRvtTipoPorta.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
