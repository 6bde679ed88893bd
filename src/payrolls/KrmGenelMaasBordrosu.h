#pragma once
// The monthly payroll over chosen institutions, without a window: the institution grid with its
// ticks and range, the copies, and the print run. For each ticked institution in grid order its
// payroll is built as the payroll form builds it (persons in surname order, the options given)
// and either printed on A3 or A4, copies times in a row, into one collected document, or summed
// into one line of the summary grid. An institution without a payroll database of the working
// year, or whose print fails, is skipped and named in the result; the chosen institution is in
// force again at the end, whatever happened.
//
//   KrmGenelMaasBordrosu krm;
//   krm.KurumYukle(durum().SabitDb);
//   krm.secenekler().a3 = true;
//   auto sonuc = krm.Yazdir(donem, 2, ilerleme);   // A, A, B, B, C, C
//   // sonuc.rapor: the collected pages (or the summary layout), sonuc.atlananlar: skipped ones

#include <QStringList>
#include <memory>

#include "common/ListeIlerleme.h"
#include "common/ListeKurumDongusu.h"
#include "common/ListeSecimi.h"
#include "payrolls/BordroSatirlari.h"
#include "platform/grid/Sheet.h"
#include "platform/report/Report.h"

class KrmGenelMaasBordrosu {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmKrmGenelMaasBordrosu");
  static inline const QString kNushaHatasi = QStringLiteral("Nüsha sayısı en az 1 olmalıdır.");
  // Columns of the institution grid.
  enum { kNo = 1, kAdi = 2, kSec = 3 };

  KrmGenelMaasBordrosu();

  mvx::grid::Sheet& kurumlar() { return kurumlar_; }   // vspKurumlar
  mvx::liste::ListeSecimi& secim() { return secim_; }
  mvx::grid::Sheet& icmal() { return icmal_; }         // the summary grid (vspBilgiler)
  MaasBordrosu::BordroSecenekleri& secenekler() { return secenekler_; }
  // "Bordroda Sadece Kurum Toplamları Çıksın": one line per institution.
  bool sadeceToplamlar = false;

  // Every institution of Okullar, ordered by name, ticked. Database errors throw.
  void KurumYukle(const mvx::db::Database& sabitDb);

  // The copies shown at first: the stored count (0 or none stored reads as 1), 3 when the list
  // has no row yet.
  static int NushaSayisiOku(const mvx::db::Database& sabitDb);
  // The copies box read: a whole number of at least 1, else std::nullopt (kNushaHatasi).
  static std::optional<int> NushaSayisi(const QString& kutu);

  struct Sonuc {
    std::unique_ptr<rpt::Report> rapor;  // the collected pages or the summary; nullptr: nothing to show
    QStringList atlananlar;              // "<number> - <name>: <why>"
    bool iptalEdildi = false;
  };
  // The print run (copies checked by the caller). `kurucu` builds an institution's period.
  // `secili`: the chosen period (its approvals and header), from which each institution's is made.
  Sonuc Yazdir(const Donem& secili, int nusha, mvx::liste::ListeIlerleme& ilerleme,
               const mvx::liste::KurumDongusu::DonemKurucu& kurucu = &mvx::liste::KurumDongusu::kurumDonemi);

  // Adds one institution's print grid into row `satir` of the summary grid: columns 13..53, 56, 59,
  // 60, 61, 62 and 63 summed over its lines, a flagged promotion line's stamp duty (column 57 = 1) moved
  // from the stamp duty and deductions totals into the two nets, and the indicator sums as
  // "47-48" and "49-50" in columns 10 and 12.
  static void KurumToplamiEkle(const mvx::grid::Sheet& bilgi, mvx::grid::Sheet& icmal, int satir);

 private:
  mvx::grid::Sheet kurumlar_;
  mvx::liste::ListeSecimi secim_;
  mvx::grid::Sheet icmal_;
  MaasBordrosu::BordroSecenekleri secenekler_;
};
