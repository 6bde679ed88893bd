#pragma once
// The one-by-one job entry and exit in SGK's insured-registration web application, without the
// browser: the application's address (a setting of its own, HTTPS only), the addresses of its five
// pages, which page fields take which values of a person's row, the occupation option matching a
// person's code, and the reading of a record query's answer.
//
// The person rows are those of the notice grid (declarations/IseGirisCikis.h, columns 1 to 24);
// the screen that drives the browser lives in declarations/web.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

#include "platform/grid/Sheet.h"

class QSettings;

namespace Bildirge::SgkWeb {

// ---- the application's address ---------------------------------------------------------------
// SGK's own insured-registration application.
inline constexpr const char* kVarsayilanSunucu = "https://uyg.sgk.gov.tr";
// The persons' identity data go to this address, so another one is never taken from the shared
// program folder (a file there is another user's input): an override is the user's own setting
// on his computer, key "SgkWeb/Sunucu" of the settings given (by default QSettings "Mavrolix",
// "Mavrolix"). The screen shows the host it talks to.
// The user's address, or SGK's own when he set none.
QString SunucuAdresiOku();
QString SunucuAdresiOku(const QSettings& ayarlar);
// Stores the user's address; an empty one (or SGK's own) removes the override.
void SunucuAdresiYaz(QSettings& ayarlar, const QString& adres);
// The address as a URL, or the Turkish reason it is refused: an "http:" address (the login sends
// the user's password), an address without a host, a scheme other than "https" and those of
// `digerSemalar` (the tests' local pages).
std::optional<QUrl> SunucuAdresiDogrula(const QString& adres, QString* hata,
                                        const QStringList& digerSemalar = {});

struct Sayfalar {
  QUrl oturum, giris, cikis, girisSorgu, cikisSorgu;
};
Sayfalar SayfaAdresleri(const QUrl& sunucu);

// ---- page fields -----------------------------------------------------------------------------
// Element kinds as the fill routine takes them: 1 text box, 3 button (clicked), 5 list (option
// chosen by text or value, blanks ignored).
inline constexpr int kMetin = 1, kDugme = 3, kListe = 5;

struct AlanDegeri {
  QString ad;
  QString deger;
  int tur = kMetin;
  bool operator==(const AlanDegeri&) const = default;
};

// Of the options of the occupation list, the last one longer than 6 characters whose last 7
// characters equal the trimmed code; empty when none does.
QString MeslekSecenegi(const QStringList& secenekler, const QString& meslekKodu);

// The two-letter nationality code of a person's row ("TC-TÜRKİYE" gives "TC").
QString UyrukKodu(const mvx::grid::Sheet& satirlar, int r);

// The fields of the entry page for row r, in the order they are filled: `tekrar` is the layout of
// a repeated registration (its date boxes are tx_TekIsGirTar..), else the first registration's.
QList<AlanDegeri> GirisAlanlari(const mvx::grid::Sheet& satirlar, int r, bool tekrar, const QString& meslekSecenegi,
                                const QString& isKolu);
// The fields typed before the person is asked for on the exit page: identity number, exit date.
QList<AlanDegeri> CikisSorguAlanlari(const mvx::grid::Sheet& satirlar, int r);
// The fields of the exit page for row r after the person was found: both periods' document kind,
// days, base, entry day and month (only when the entry fell in that period of `ay`/`yil`, the
// notice's month and year), missing days and reason, the leaving reason, then the two lists.
QList<AlanDegeri> CikisAlanlari(const mvx::grid::Sheet& satirlar, int r, int ay, int yil,
                                const QString& meslekSecenegi, const QString& isKolu);

// ---- the record query's answer ---------------------------------------------------------------
// Lines read of an answer: 28 for the entry query, 23 for the exit query.
inline constexpr int kGirisSorguSatiri = 28, kCikisSorguSatiri = 23;

struct SorguSonucu {
  bool bulundu = false;  // a record line was there
  QString tarih, evrakTarihi, evrakSayisi;  // of the latest record; empty when none could be read
  bool operator==(const SorguSonucu&) const = default;
};
// Reads the text of an answer page: of its first `satirSiniri` lines, those that are not blank and
// begin with "1", "2" or "3" are the records; each record gives its date (the ten characters from
// two before its first "."), its document date (ten characters eight after the ".") and its
// document number (the rest from eighteen after the "."). With several records the latest date
// wins (the first of equal dates); a record whose date sits one character further right is still
// read.
SorguSonucu SorguCevabiOku(const QString& govdeMetni, int satirSiniri);

}  // namespace Bildirge::SgkWeb
