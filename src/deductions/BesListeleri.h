#pragma once
// The private-pension (BES) lists, each a list of the pattern without a window:
//
//   BesKesintiListesi  "BİREYSEL EMEKLİLİK KESİNTİ LİSTESİ" (Frm_BireyselEmeklilikListesi,
//                      layout Ar_BireyselEmeklilikListesi): the persons of the month with a
//                      company, ticked in column 5; each one's deduction over the pay runs chosen;
//                      a person whose deduction is 0 is not printed.
//   BesKontrolListesi  "BİREYSEL EMEKLİLİK KONTROL LİSTESİ" (Frm_BES_KontrolListesi, layout
//                      AR_BES_KontrolListesi): the persons of the month with their company and
//                      age under the filters; every row is printed, in grid order.
//   KrmBesListesi      "BİREYSEL EMEKLİ KESİNTİ LİSTESİ (TÜM KURUMLAR)" (frmKrmBESListesi, layout
//                      ArKrmBESListesi): the ticked institutions' persons with a company and a
//                      deduction, the institution's total on its last line, 42 lines a page group.
//
// The deductions are gathered before the layout runs, so a person whose rows cannot be read is
// reported (hatalar()) and the list is not shown half read; the layouts print what was gathered.

#include <QHash>
#include <QStringList>

#include "common/Donem.h"
#include "common/ListeKurumDongusu.h"
#include "common/ListeMotoru.h"
#include "deductions/BesKisileri.h"
#include "deductions/KesintiKaynaklari.h"

namespace BesListeleri {

inline const QString kKesintiListesi = QStringLiteral("Frm_BireyselEmeklilikListesi");
inline const QString kKontrolListesi = QStringLiteral("Frm_BES_KontrolListesi");
inline const QString kKrmListesi = QStringLiteral("frmKrmBESListesi");

// The deduction column of the pay runs.
inline const QString kSonucSutunu = QStringLiteral("Per_BireyselEmeklilikKesintisi");

// A person's deduction over the chosen runs: normal month, partial month, difference periods
// (Per_BireyselEmeklilikKesintisi), promotions of the month (their sum), the extra-lesson part
// (BireyselEmeklilikKesintisi) and the education allowance (Per_BES_Kesintisi, whatever month).
Para Kesinti(const Kesintiler::Kaynaklar& kaynaklar, qint32 kisiNo, const Kesintiler::KaynakSecimi& s);

class BesKesintiListesi : public mvx::liste::ListeMotoru {
 public:
  enum Sutunlar { sNo = 1, sAd, sSoyad, sTcKimlikNo, sIsaret, sSaymanlikNo, sGorev, sSoyadAd, sSirket, sOran };

  explicit BesKesintiListesi(const Donem& donem);
  ~BesKesintiListesi() override;

  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  Kesintiler::KaynakSecimi& secenekler() { return secenekler_; }

  // After a run: the deduction of each ticked person, and what could not be read.
  Para kesinti(qint32 kisiNo) const { return kesintiler_.value(kisiNo); }
  const QStringList& hatalar() const { return hatalar_; }
  // The month's rate (Sb_BireyselEmeklilikOrani), printed for a person without a rate of his own.
  double varsayilanOran() const { return varsayilanOran_; }

 protected:
  // The persons of the month whose company code is above 0, in number order, ticked.
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  Kesintiler::KaynakSecimi secenekler_;
  QHash<qint32, Para> kesintiler_;
  QStringList hatalar_;
  double varsayilanOran_ = 0;
};

class BesKontrolListesi : public mvx::liste::ListeMotoru {
 public:
  // Column 8 is the hidden, locked tick: every listed person is printed.
  enum Sutunlar { sNo = 1, sAdSoyad, sTcKimlikNo, sDogumTarihi, sYas, sSoyadAd, sSirket, sIsaret };

  explicit BesKontrolListesi(const Donem& donem);
  ~BesKontrolListesi() override;

  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  BesKisileri::Filtre& filtre() { return filtre_; }

 protected:
  void personelleriOku() override;
  bool raporGerekli() const override { return true; }
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  BesKisileri::Filtre filtre_;
};

class KrmBesListesi : public mvx::liste::ListeMotoru {
 public:
  // The institution grid (vspKurumlar).
  enum KurumSutunlari { kNo = 1, kAd, kGrup, kIsaret };
  // The intermediate and the print grid.
  enum Sutunlar { bNo = 1, bAdSoyad, bGorev, bSec, bVergiNo, bSoyadAd, bTcKimlikNo, bSirket, bSaymanlikNo,
                  bSendika, bTutar, bToplam, bKurumAdi, bGrup };
  static constexpr int kGrupSatiri = 42;

  explicit KrmBesListesi(const Donem& donem);
  ~KrmBesListesi() override;

  const Donem& donem() const override { return donem_; }
  // Its rows are the institutions of the shared list: each institution's persons are read by its
  // own loop step, at once.
  std::optional<int> kisiSutunu() const override { return std::nullopt; }
  Kesintiler::KaynakSecimi& secenekler() { return secenekler_; }
  // The loop over the institutions (tests give a period maker of their own).
  void setDongu(mvx::liste::KurumDongusu dongu) { dongu_ = std::move(dongu); }

  // The print run of the form: the list over the ticked institutions, its pages `nusha` times (the
  // first copy first) in the collecting report. nullptr when nothing is to be shown (no line, no
  // copy, or a cancel).
  std::unique_ptr<rpt::Report> yazdir(int nusha, mvx::liste::ListeIlerleme& ilerleme);

  // After a run: the loop's result, and what could not be read, institution by institution and
  // person by person, as texts for the user.
  const mvx::liste::KurumDongusu::Sonuc& sonuc() const { return sonuc_; }
  QStringList uyarilar() const;

  // One institution's persons with a company and a deduction into `ara` (the intermediate grid),
  // with the institution's running total in column 12 of each row.
  void kurumSatirlari(const Donem& kurum, mvx::grid::Sheet& ara, mvx::liste::ListeIlerleme& ilerleme);

 protected:
  // Every institution of Okullar in number order, ticked.
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  bool raporGerekli() const override { return bilgi().maxRows() > 0; }
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  Kesintiler::KaynakSecimi secenekler_;
  mvx::liste::KurumDongusu dongu_;
  mvx::liste::KurumDongusu::Sonuc sonuc_;
  QStringList kisiHatalari_;
};

}  // namespace BesListeleri
