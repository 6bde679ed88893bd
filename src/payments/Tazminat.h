#pragma once
// The severance of a leaving temporary (4/C) staff member: one monthly contract amount per year
// of service and the same amount pro rata for the months (1/12) and days (1/360) left over, less
// stamp duty. Nothing is stored; the result rows feed the payroll and the voucher.
//
// The service length counts a day 31 as 30 and carries 30 days into a month and 12 months into a
// year, so a whole number of years of 30-day months comes out whole (01.01.2010 to 31.12.2014 is 5
// years). A month without a salary coefficient refuses the calculation; a person who cannot be
// computed is listed with the reason.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "common/Donem.h"
#include "engine/Rakamlar.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"

namespace Odeme {

// The payment as a refusal names it.
inline const QString kTazminatIsi = QStringLiteral("tazminat hesabı");

struct HizmetSuresi {
  int yil = 0, ay = 0, gun = 0;
  bool operator==(const HizmetSuresi&) const = default;
};
// From start to end, both days counted; nullopt when the end lies before the start.
std::optional<HizmetSuresi> HizmetSuresiHesapla(const QDate& baslangic, const QDate& bitis);
// The calculator's text: "5 yıl, 3 ay, 12 gün." (the parts above 0 only); empty for none.
QString HizmetSuresiMetni(const std::optional<HizmetSuresi>& s);

// The month's figures of the calculation, taken from the gate of every payment
// (Hesaplama::AyinRakamlari); a month the gate refuses holds its refusal and no coefficient.
struct TazminatSabitleri {
  std::optional<double> maasKatsayisi;  // none: the month's figures were not taken
  QString red;                          // the gate's refusal
  // The month's figures, each judged as it is read: a person's 4/C indicator is read for his
  // education only, and an empty one leaves him out with its reason
  // (Hesaplama::SozlesmeliGeciciGostergesi, as the salary run refuses him).
  Hesaplama::Rakamlar rakamlar;
  // The confirmed carried coefficients the month pays at (OdemeRakamlari::onayNotu); empty for none.
  QString onayNotu;
};
TazminatSabitleri TazminatSabitOku(const Donem& donem);
// The gate's refusal, or "<ay> ayında maaş katsayısı yok." for figures not taken; empty otherwise.
QString KatsayiYokMesaji(const Donem& donem, const TazminatSabitleri& k);

// The stamp rate last typed on the screen, kept in TazmOran.ini (one line, per mille as typed);
// empty when the file is missing. The screen's box starts from the month's figure, not from it.
QString TazminatOraniOku(const QString& programYolu);
bool TazminatOraniYaz(const QString& programYolu, const QString& oran, QString* hata = nullptr);

// A person of the list (kind 7 of the month).
struct TazminatKisisi {
  qint32 perNo = 0;
  QString adSoyad, brans, gorev;
  QDate giris, ayrilis;
  bool secili = false;
};
QList<TazminatKisisi> TazminatPersonelYukle(const Donem& donem);

// One result row: a component (years, months or days) of one person.
struct TazminatSatiri {
  qint32 perNo = 0;
  QString adSoyad, ogrenim, medeniHal, tcKimlikNo;
  int gosterge = 0, cocukSayisi = 0;
  Para sozlesmeTutari;
  int yil = 0, ay = 0, gun = 0;  // the one count of the component
  Para tahakkuk, gelirVergisi, damga, kesinti, net;
};
struct AtlananKisi {
  qint32 perNo = 0;
  QString adSoyad, neden;
};
struct TazminatSonucu {
  QList<TazminatSatiri> satirlar;
  QList<AtlananKisi> atlananlar;
};
// Every ticked person up to his leaving date, or `islemTarihi` when he has none, at the stamp rate
// typed on the screen as judged (Hesaplama::YazilanDamgaOrani). Throws IsHatasi for a month
// without a salary coefficient.
TazminatSonucu TazminatHesapla(const Donem& donem, const QList<TazminatKisisi>& kisiler, const TazminatSabitleri& k,
                               const Hesaplama::YazilanOran& damgaOrani, const QDate& islemTarihi);

// The result list's columns 1..16.
const QStringList& TazminatBasliklari();
void TazminatListesiniDoldur(const QList<TazminatSatiri>& satirlar, mvx::grid::Sheet& g);

// The voucher of the severance: 22 rows; the names of rows 1 to 9, the amounts from the results,
// "Toplam" in row 22. Its lines are kept in TzNkFs.ss3.
QString TazminatFisDosyasi(const QString& programYolu);
void TazminatVarsayilanFis(mvx::grid::Sheet& fis);
void TazminatFisiYukle(const QString& programYolu, mvx::grid::Sheet& fis);
void TazminatFisiDoldur(mvx::grid::Sheet& fis, const QList<TazminatSatiri>& satirlar);

}  // namespace Odeme
