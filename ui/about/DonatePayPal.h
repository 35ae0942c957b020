#pragma once

#include <QPixmap>

// The donate picture "DonatePayPal.png" from the executable's folder, loaded on first use and
// then kept for the run; a null pixmap when the file cannot be opened. Main thread only.
QPixmap DonatePayPal();
