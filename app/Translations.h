#pragma once

class QLocale;

// Loads the translations for locale's languages (the system's, as LANG and the desktop set them):
// Quillon's own, from <program folder>/../share/locale/<language>/LC_MESSAGES, and Qt's for its dialogs
// and buttons. A language without a translation leaves the English texts. The translators live
// as long as the application object and replace any that an earlier call installed. The layout
// runs left to right unless Quillon's own translation is of a right-to-left language.
void installTranslations(const QLocale& locale);

// The same catalogues for a program without a window yet (a QCoreApplication): its texts only.
void installTextTranslations(const QLocale& locale);
