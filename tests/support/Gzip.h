#pragma once

#include <QByteArray>

// `data` as a gzip stream, the form a server sends with "Content-Encoding: gzip".
QByteArray Gzip(const QByteArray &data);
