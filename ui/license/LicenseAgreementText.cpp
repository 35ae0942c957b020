/*
 * Assembles the donationware agreement as a list of lines, filling in the program name and, from
 * MakerInfo, the author name, the domain and the support address. It then joins the lines with the
 * platform's line ending for display. Empty QString entries are the blank lines between sections.
 * The list has 22 entries, so the joined text holds 21 line endings and none after the last.
 */
#include "ui/license/LicenseAgreementText.h"

#include "app/MakerInfo.h"
#include "desktop/text/LineEndings.h"

QStringList LicenseAgreementLines(const QString &programName)
{
    // Pictographs written as code points: the variation selector (U+FE0F) after some of them
    // asks for the colour form and must stay exactly where it is.
    return {
        QString::fromUtf8("\U0001F4C4 Donationware License Agreement"),
        QString(),
        QStringLiteral("Software Title: ") + programName,
        QStringLiteral("Author: ") + QString::fromUtf8(MakerInfo::AuthorName),
        QString(),
        QStringLiteral(
            "This program is donationware: it is free to use, and a donation is welcome but never required."),
        QString(),
        QString::fromUtf8("\U0001F4A1 If it saves you time, a small donation keeps it growing."),
        QString(),
        QString::fromUtf8("\u2696\uFE0F Terms of Use"),
        QStringLiteral(" - You may use it at no cost, for personal and commercial work."),
        QStringLiteral(" - You may share unmodified copies together with this agreement."),
        QStringLiteral(" - You may not sell it or pass it off as your own work."),
        QStringLiteral(" - You may not remove or change this agreement or the author's notices."),
        QString(),
        QString::fromUtf8("\u26A0\uFE0F Disclaimer"),
        QStringLiteral("The program is provided \"as-is\", without warranty of any kind; the author is not liable for "
                       "any loss or damage arising from its use."),
        QString(),
        QString::fromUtf8("\U0001F4AC Contact"),
        QStringLiteral("Questions, ideas and bug reports are welcome:"),
        QString::fromUtf8("\U0001F310 ") + QString::fromUtf8(MakerInfo::WebDomain),
        QString::fromUtf8("\u2709\uFE0F ") + QString::fromUtf8(MakerInfo::SupportAddress),
    };
}

QString LicenseAgreementText(const QString &programName)
{
    return LicenseAgreementLines(programName).join(EndOfLine());
}
