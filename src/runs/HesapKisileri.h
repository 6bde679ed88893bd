#pragma once
// The persons of a run screen and who a run may pay.
//
// A normal and a partial-month run list the persons of the month (leavers hidden when the month's
// parameters ask for it), all ticked; a difference run lists the persons of the period's base
// month, and a person that run does not pay is a fixed row: shown, but never ticked or
// calculated.
//
// One eligibility rule per run kind, checked before anything of the person is touched, so a
// person a run does not pay keeps the result row an earlier run left:
//   * no run pays hourly staff and the kinds without a salary (Per_Ucretli 1, 2, 3, 5, 6, 9, 12);
//   * a partial month does not pay a person who left (process code 02..05) before the 15th of the
//     month, a difference period one who left before the 15th of its base month.
// The day boxes of the partial and difference runs are checked here too.

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "common/Donem.h"
#include "common/NumaraKusagi.h"
#include "engine/HesapAyarlari.h"

namespace MaasHesabi {

// A row of a run screen's person grid.
struct ListeKisisi {
  qint32 no = 0;
  QString adSoyad;  // Per_Ad, a blank and Per_Soyad, each trimmed
  QString gorev;    // Per_Gorev, trimmed
  int ucretli = 0;
  bool sabit = false;    // the run does not pay the person (difference runs show it locked)
  bool ayrildi = false;  // left before the 15th of the base month (a fixed row of another colour)
};

// The persons of month `ay` of the period's payroll database for a normal or partial run: every
// person by number, leavers (the leavers rule of the personnel records) left out when the
// period's general parameters hide them.
QList<ListeKisisi> AyinKisileri(const Donem& donem, int ay);
// The persons of base month `esasAy` for a difference run, by number, with their fixed rows
// marked; `bosAdlar` false leaves out rows whose name and surname are both empty.
QList<ListeKisisi> FarkKisileri(const Donem& donem, int esasAy, bool bosAdlar = true);

// What a run needs of a person's row before it calculates.
struct KisiDurumu {
  bool kayitVar = false;  // the person has a Personel_Genel row of the month calculated
  int ucretli = 0;
  QString kadroDurumu;
  QDate islemTarihi;
  bool ekMatrahVar = false;  // an earlier months' income-tax base typed on the row (Ek Matrah + or -)
};
// The rows of month `ay`, by person number (one query). With `kisiler`, the same query also gives
// every numbered person of the month as Numaralama::AyYukle does (the generation read first): a
// run that needs both reads the month once.
QHash<qint32, KisiDurumu> KisiDurumlari(const mvx::db::Database& bordroDb, int ay,
                                        Numaralama::Yukleme* kisiler = nullptr);

enum class Uygunluk {
  Uygun,
  KayitYok,        // no Personel_Genel row of the month
  TurOdenmez,      // the run kind pays no one of this kind
  OnbestenOnceAyrildi,
};
// Whether a run of kind `tur` pays the person; `takvimAyi` is the month whose 15th the leaving
// date is tested against (the partial month itself, the difference period's base month).
Uygunluk HesapUygunlugu(Hesaplama::HesapTuru tur, const KisiDurumu& kisi, int yil, int takvimAyi);
// The reason as the closing report gives it.
QString UygunlukMetni(Uygunluk u);

// The payment period of calendar month `ay` of the persons paid in advance (civil servants and
// 657-4/B staff, kinds 0 and 4): from the month's 15th to the next month's 14th.
struct OdemeDonemi {
  QDate baslangic, bitis;
};
OdemeDonemi PesinOdemeDonemi(int yil, int ay);
// Whether a normal run pays the person the whole month in advance although his leaving date (a
// leaving code 02..05) falls inside that period: the days after it were paid for nothing.
bool OdemeDonemindeAyrildi(const KisiDurumu& kisi, int yil, int ay);

// Kinds no run pays.
bool TurOdenmez(int ucretli);
// Process code 02..05 with a process date before the 15th of `ay` of `yil`.
bool OnbestenOnceAyrildi(const QString& kadroDurumu, const QDate& islemTarihi, int yil, int ay);

// The days of the partial and difference runs: days to pay 1..days of the month, days of the
// month 28..31. Returns the message for the user, or std::nullopt when both are valid.
struct Gunler {
  int odenecek = 0;
  int ayinGunu = 0;
};
std::optional<QString> GunHatasi(const QString& odenecek, const QString& ayinGunu, Gunler* gunler = nullptr);

}  // namespace MaasHesabi
