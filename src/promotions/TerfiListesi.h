#pragma once
// "TERFİ ALANLAR LİSTESİ": the persons promoted in the working month with the promotion dates and
// the old and new grade, step and seniority values of each promotion, one line per promotion (the
// main one, then sets 2..8 of a person with different promotions, each further line's old values
// being the line above's new ones), in blocks of 41 lines, each block on a page of its own.
//
//   TerfiListesi        one institution (frmTerfiListesi, layout ArTerfiListesi)
//   KrmTerfiListesi     every ticked institution into one collecting preview, each institution's
//                       list `nusha` times (frmKrmTerfiListesi)
//
// The lines are gathered before the layout runs; what could not be read is collected (hatalar())
// and shown before the preview.

#include <QStringList>

#include "common/Donem.h"
#include "common/KurumSecimKurali.h"
#include "common/ListeKurumDongusu.h"
#include "common/ListeMotoru.h"

namespace Terfi {

class TerfiListesi : public mvx::liste::ListeMotoru {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmTerfiListesi");
  // The person grid vspPersonel.
  enum KisiSutunu { kNo = 1, kAdSoyad, kGorev, kSec, kSaymanlikNo, kVergiNo, kSoyadAd };
  // The print grid vspBilgi.
  enum BilgiSutunu {
    bSaymanlikNo = 1, bVergiNo, bAdSoyad, bFiiliTarih, bEskiFiili, bYeniFiili, bEmekliTarih, bBlok, bEskiEmekli,
    bYeniEmekli, bKidemTarih, bEskiKidem, bYeniKidem
  };
  static constexpr int kBlokSatiri = 41;

  explicit TerfiListesi(const Donem& donem);
  ~TerfiListesi() override;

  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return kNo; }
  // BilgiHazirla: the lines of the ticked persons in grid order into the print grid.
  void BilgiHazirla(mvx::liste::ListeIlerleme& ilerleme);
  const QStringList& hatalar() const { return hatalar_; }

 protected:
  // The persons of the month marked promoted (Per_TerfiOldu 1), by number, ticked.
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override { BilgiHazirla(ilerleme); }
  // Lines to show, or failures to name (the form names them and shows no empty preview).
  bool raporGerekli() const override { return bilgi().maxRows() > 0 || !hatalar_.isEmpty(); }
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  void kisiSatirlari(qint32 no, const QString& saymanlik, const QString& vergi, const QString& ad);

  Donem donem_;
  QStringList hatalar_;
};

class KrmTerfiListesi {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmKrmTerfiListesi");
  enum KurumSutunu { kNo = 1, kAd, kSec };
  static inline const QString kNushaHatasi = QStringLiteral("Nüsha sayısı en az 1 olmalıdır.");

  KrmTerfiListesi();

  // The copies the box starts with: the stored ones (a stored 0 as 1), 3 while the list has no row.
  static int NushaSayisiOku(const mvx::db::Database& sabitDb);

  mvx::grid::Sheet& kurumlar() { return kurumlar_; }
  mvx::liste::ListeSecimi& secim() { return secim_; }
  // Every institution of Okullar by name, ticked.
  void KurumYukle(const mvx::db::Database& sabitDb);

  struct Sonuc {
    std::unique_ptr<rpt::Report> rapor;  // the collecting report; nullptr when no page was made
    QStringList notlar;                  // per institution: "<number> - <name>: <what happened>"
    bool iptalEdildi = false;
  };
  // The run: the list of every ticked institution (its persons sorted by surname and name), its
  // pages `nusha` times (at least 1) into the collecting report. Institutions without a payroll
  // database, without promoted persons or with an error are named in the result. Each institution's
  // period is made from the chosen period `secili`.
  Sonuc Yazdir(const Donem& secili, int nusha, mvx::liste::ListeIlerleme& ilerleme,
               const mvx::liste::KurumDongusu::DonemKurucu& kurucu = &mvx::liste::KurumDongusu::kurumDonemi);

 private:
  mvx::grid::Sheet kurumlar_;
  mvx::liste::ListeSecimi secim_;
};

// The copies box read: a whole number of at least 1; std::nullopt for anything else
// (KrmTerfiListesi::kNushaHatasi).
std::optional<int> NushaSayisi(const QString& kutu);

}  // namespace Terfi
