#pragma once

#include "desktop/widgets/DesignSettings.h"

#include <QString>

// The main window's design-time settings: one ordered list per object, applied
// once when the window is built. Each function returns the list of the object
// it is named after, entry by entry in the order they are applied.
namespace winMainDesign {

using Settings = DesignSettings;

Settings Window();
Settings Groq(const QString &apiKey);

Settings lblHeading();
Settings lblSubheading();
Settings lblVideoType();
Settings popupVideoType();
Settings lblDescription();
Settings txtDescription();
Settings lblKeywords();
Settings txtTitle();
Settings lblMood();
Settings txtMood();
Settings lblAudience();
Settings txtAudience();
Settings lblCallToAction();
Settings txtCallToAction();
Settings chkIncludeHooks();
Settings chkBoostCommunity();
Settings lblTikTok();
Settings txtTikTokHashtags();
Settings lblYouTube();
Settings txtYouTubeTags();
Settings lblStatus();
Settings txtKeywords();
Settings lbltitle();
Settings txtGenres();
Settings lblGenre();
Settings btnCopyTikTok();
Settings btnCopyYouTube();
Settings btnGenerateAI();
Settings btnGenerateQuick();
Settings btnSaveToFile();

// The two input areas start with these texts as their real content, in grey.
QString DescriptionPlaceholder();
QString KeywordsPlaceholder();

} // namespace winMainDesign
