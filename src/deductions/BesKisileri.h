#pragma once
// The persons of a month as the private-pension screens list them: the bulk assignment of a
// company (FRM_TopluBesGirisi) and the check list (Frm_BES_KontrolListesi) share one loader with
// one age rule and the program's one leavers rule, and the bulk save.
//
// Age: the years completed by the month before the active month (December of the previous year
// in January; a difference period counts as the calendar month it belongs to):
//   reference year - birth year - 1, plus 1 when the reference month is at least the birth month;
// a person without a birth date is 0 years old. So a birthday in the active month is not counted
// yet.
// Leavers: Personel::AyrilmisMi against Personel::AyrilanlarSinirTarihi of the period (a leaver
// whose leaving date is the cut-off itself stays; one who left the day before is hidden; a leaver
// without a leaving date stays).

#include <QDate>
#include <QList>
#include <QStringList>
#include <QString>
#include <utility>

#include "common/Donem.h"

namespace BesKisileri {

// The month whose end the age is counted at: (year, month).
std::pair<int, int> YasReferansi(int yil, int takvimAyi);
int Yas(const QDate& dogum, int referansYil, int referansAy);

enum class BesDurumu { Hepsi, Olanlar, Olmayanlar };

struct Filtre {
  bool ayrilanlarGizli = false;   // "İşten Ayrılan Personeller Gözükmesin"
  bool sadece45Alti = false;      // "Sadece 45 Yaşından Küçük Personeller Çıksın"
  BesDurumu bes = BesDurumu::Hepsi;  // "Bes Kesilenler" / "Bes Kesilmeyenler" / "Sadece BESİ Olmayanlar Çıksın"
};

struct Kisi {
  qint32 siraNo = 0;
  QString tcKimlikNo, ad, soyad;
  QDate dogumTarihi;   // invalid when the stored value is no date
  int yas = 0;
  int ucretli = 0;     // Per_Ucretli, the personnel kind
  int sirketKodu = 0;  // Per_BES_Sirketi; 0 none
  QString sirketAdi;   // empty when none or unknown
  QString adSoyad() const { return ad + u' ' + soyad; }
  QString soyadAd() const { return soyad + u' ' + ad; }
};

// The persons of the period's month in number order under the filter. Database errors throw
// IsHatasi of routine `rutin`.
QList<Kisi> Kisiler(const Donem& donem, const Filtre& filtre, const QString& rutin);

// One assignment of the bulk screen: the person and the company code (0 removes the company).
// The person as the screen listed him (his identity number and "ad soyad") guards the write.
struct Atama {
  qint32 siraNo = 0;
  int sirketKodu = 0;
  QString tcKimlikNo, adSoyad;
};
struct KayitSonucu {
  int yazilan = 0;             // rows changed
  QStringList yazilamayanlar;  // those passed over, each with where he is now (Numaralama::GecilenMetni)
};
// Writes the companies into the persons' rows of the period's month, in one unit of work: all or
// nothing. A person whose row of the month is gone, or whose number is now another person's
// (Cakisma::SatirOnun), is passed over and named. Errors throw IsHatasi
// ("FRM_TopluBesGirisi:CmdSave_Click").
KayitSonucu Kaydet(const Donem& donem, const QList<Atama>& atamalar);

}  // namespace BesKisileri
