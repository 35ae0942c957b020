#pragma once

#include <QString>

// The system's text for the error number `error` (an errno value), in the user's language.
QString SystemReason(int error);
