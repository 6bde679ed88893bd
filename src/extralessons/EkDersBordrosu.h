#pragma once
// The extra-lesson payroll of a month: the persons with a stored result of hours, chosen by their
// personnel kinds (kind 12 always), and the four layouts that print them ("ÇEŞİTLİ ÖDEMELER
// BORDROSU", "(EKDERS ÜCRET BORDROSU)"): 18 and 32 kinds with hours and rates per kind, and the
// two six-kind layouts, with a table of the hourly rates, the second with each kind's pay. A layout
// takes everything it prints as one value (EkDersBordroSecimi), never a screen's controls.

#include <QDate>
#include <QString>
#include <memory>
#include <set>
#include <vector>

#include "common/Donem.h"
#include "engine/ListeOnaylari.h"
#include "extralessons/EkDersKaydi.h"
#include "platform/db/Database.h"
#include "platform/report/Report.h"

namespace Module_EkDers {

// The personnel kinds the payroll and the chart list: "Normal Memur" 0, 1; "Normal SGK'lı
// Ücretli" 2, 5, 9; "Emekli SGK'lı Ücretli" 3, 6; "Normal SGK'lı Sözleşmeli" 7, 10; kind 12 always
// (when any box is ticked). Empty when no box is ticked.
std::set<int> BordroTurleri(bool memur, bool normalUcretli, bool emekliUcretli, bool sozlesmeli);

// One listed person of the payroll selection and of the chart.
struct BordroKisisi {
  bool Secili = true;
  qint32 No = 0;
  QString TcKimlikNo;
  QString AdSoyad;
  QString MasterDoktora;  // "Master", "Doktora" or ""
  QString Gorevi;
  QString Bransi;
  QString PersonelTuruAdi;
  QString GorevYeri;
  int SaatToplami = 0;    // hours of the stored result
};
// The persons of working month `aktifAy` of the kinds `turler` whose stored result of
// `sonucAyi` has hours, in person-number order; the kinds bound as a list.
std::vector<BordroKisisi> BordroKisileri(const mvx::db::Database& db, int aktifAy, int sonucAyi,
                                         const std::set<int>& turler);

enum class BordroDuzeni { AltiEkDers, AltiEkDersUcretli, OnSekizEkDers, OtuzIkiEkDers };

// What a payroll layout prints.
struct EkDersBordroSecimi {
  std::vector<BordroKisisi> Kisiler;  // the selection's rows in their order (the ticked ones print)
  EkDersDonemBilgisi Kurulum;         // the result month's set-up (Kurulum.Ay is the result month)
  mvx::db::Database Db;               // where the stored results are read
  int Yil = 0;
  int AktifAy = 1;
  QString KurumAdi;
  bool BransCiksin = true;            // "Branşı Çıksın" (else "Görev Çıksın")
  bool GorevYeriCiksin = false;       // "Görev Yeri Çıksın"
  QDate ListeTarihi;
  genelmodule::OnayBilgileri Onaylar;
  QString IsyeriSicilNo;              // six-kind layouts
};

// The layout a month is printed in unless the user chooses another: the smallest with a column
// for every kind in use (six, eighteen or 32). A layout with fewer columns than the month's kinds
// prints the rest together in its last column, headed "Diğer", and names them above the kinds.
BordroDuzeni VarsayilanDuzen(int turSayisi);

// A selection of the working period for the set-up `kurulum` of a result month, without persons:
// the period's payroll database, year, month and institution name, the workplace registration
// number of the month's constants (empty when it cannot be read), the approval blocks of list
// `listeAdi` and today as the list date.
EkDersBordroSecimi BordroSecimiHazirla(const Donem& donem, EkDersDonemBilgisi kurulum, const QString& listeAdi);

// The period text: start "-" end; for the December part start "-31.12.<start's year>", for the
// June part start "-30.06.<start's year>"; for January or July of a split period
// "01.01.<end's year>-" end (or "01.07.").
QString BordroDonemMetni(const EkDersDonemBilgisi& k, int aktifAy);
// The payroll of the minimum living allowance: years before 2022, and the December part of
// January 2022.
bool EskiDuzenMi(int yil, int aktifAy, int sonucAyi);

// The layout of `duzen` over the selection (named Ar_EkdersBordrosu, Ar_EkdersBordrosu_2,
// Ar_EkdersBordrosu_6Ekders, Ar_EkdersBordrosu_6Ekders_2).
std::unique_ptr<rpt::Report> BordroRaporu(BordroDuzeni duzen, EkDersBordroSecimi secim);

}  // namespace Module_EkDers
