#pragma once

#include <QString>
#include <QUrl>

// The maker's fixed contact details, shown by the About and License Agreement windows.
// The ".example" names are reserved placeholders: they can never lead a user to a stranger's site.
namespace MakerInfo {

inline constexpr char AuthorName[] = "Norvale Software";
inline constexpr char WebDomain[] = "www.norvale.example";
inline constexpr char SupportAddress[] = "support@norvale.example";
inline constexpr char DonationHost[] = "donate.norvale.example";
inline constexpr char DonationButtonId[] = "NVQ4LDR7TAGS2";

// "http://" and the bare domain: no path, not even "/".
QUrl WebSiteURL();

// "https://", the donation host, "/donate/" and the one query parameter "hosted_button_id".
QUrl DonationPageURL();

} // namespace MakerInfo
