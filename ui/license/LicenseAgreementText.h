#pragma once

#include <QString>
#include <QStringList>

// The 22 lines of the donationware agreement, with programName in the "Software Title" line.
QStringList LicenseAgreementLines(const QString &programName);

// The agreement lines joined by the native line ending: 21 line endings, none after the last.
QString LicenseAgreementText(const QString &programName);
