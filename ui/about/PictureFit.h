#pragma once

#include <QImage>
#include <QSize>

// A new picture of exactly `size`, with an alpha channel, holding the whole of `source` scaled
// into the whole of it with separate horizontal and vertical factors: nothing is cropped or left
// uncovered, and the aspect ratio is not kept. `source` itself is only read. An empty size
// gives a null picture.
QImage FitPicture(const QImage &source, const QSize &size);
