#include "app/MakerInfo.h"

namespace MakerInfo {

QUrl WebSiteURL()
{
    // StrictMode keeps the text exactly as written; QUrl would otherwise be free to add a "/".
    return QUrl(QStringLiteral("http://") + QLatin1String(WebDomain), QUrl::StrictMode);
}

QUrl DonationPageURL()
{
    return QUrl(QStringLiteral("https://") + QLatin1String(DonationHost) + QStringLiteral("/donate/?hosted_button_id=")
                    + QLatin1String(DonationButtonId),
                QUrl::StrictMode);
}

} // namespace MakerInfo
