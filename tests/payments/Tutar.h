#pragma once
// An amount from its C text in the side-payment tests: P("852.41").

#include <QString>

#include "common/Okuyucular.h"
#include "platform/money/Para.h"

inline Para P(const char* t) { return *Para::fromCText(QString::fromLatin1(t)); }
