#pragma once
// The garnishment and alimony lists without a window:
//
//   IcraNafakaListesi          "İCRA VE NAFAKA KESİNTİ LİSTESİ": the month's deduction of every
//                              ticked person of the institution, one line per garnishment file
//                              (the amount of its slot) and per active alimony file (its share of
//                              the alimony deducted), over the payments chosen;
//   KrmIcraNafakaListesi       the same for every person of every ticked institution, each
//                              institution's lines by surname and name, in one list;
//   KrmIcraNafakaBilgiListesi  "PERSONEL İCRA VE NAFAKA BİLGİ LİSTESİ": the files themselves (the
//                              monthly amount or ratio, the debt and what was paid including the
//                              month's deduction), for every ticked institution or one person.
//
// Amounts come from the pay results (Per_Icra1..6 and Per_Nafaka of the normal, partial and
// difference results whose earnings or deductions are not 0; IcraKesintisi1..6 and
// NafakaKesintisi of the extra lessons), read per source for all persons at once; the files from
// Personel_Icra, their slots by Icra::Slotlar.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <span>
#include <vector>

#include "common/Donem.h"
#include "common/ListeIlerleme.h"
#include "common/ListeKurumDongusu.h"
#include "common/ListeMotoru.h"
#include "common/ListeSecimi.h"
#include "common/ListeYazdirma.h"
#include "deductions/IcraDosyalari.h"
#include "deductions/KesintiKaynaklari.h"
#include "platform/grid/Sheet.h"

namespace Module_EkDers {
struct EkDersDonemBilgisi;
}

namespace IcraListeleri {

// "Dönem": the extra-lesson period's first and last day; for the December part (99) up to the
// 31st of December, for the June part (98) up to the 30th of June of its start's year; for the
// month itself in a split January or July from the 1st of the month. Empty without a period.
QString DonemMetni(const Module_EkDers::EkDersDonemBilgisi* kayit, int aktifAy, const QList<int>& okunanAylar);

struct Secenekler {
  bool icra = true;               // chk_Icra "İcra"
  bool nafaka = true;             // chk_Nafaka "Nafaka"
  Kesintiler::KaynakSecimi kaynak;
  bool tip2 = false;              // "Tip2": the list without the IBAN and tax-number columns
};

// The title of the lists by the kinds chosen ("İCRA KESİNTİ LİSTESİ", "NAFAKA KESİNTİ LİSTESİ",
// "İCRA VE NAFAKA KESİNTİ LİSTESİ", empty for none).
QString Baslik(bool icra, bool nafaka);

// The seven amounts of every person of month `ay` over the sources chosen.
Kesintiler::SonucToplayici TutarToplayici(const mvx::db::Database& bordroDb, int ay,
                                          const Kesintiler::KaynakSecimi& kaynak);
// A person's amounts, the garnishment slots cleared without "İcra" and the alimony without
// "Nafaka".
Icra::Tutarlar KisiTutarlari(const Kesintiler::SonucToplayici& t, qint32 kisiNo, bool icra, bool nafaka);

// One printed line of the deduction lists.
struct Satir {
  QString tur;       // "İcra" or "Nafaka"
  QString daire, dosyaNo;
  Para tutar;
  QString iban, vergiNo;  // garnishment lines only
};
// A person's lines, added to `satirlar`: the active garnishment files in file-number order, each
// with its slot's amount when that is not 0, then, when the alimony is not 0, the active alimony
// files with their shares (lines whose share is 0 left out). `dosyalar`: the person's files of
// the month.
void KisiSatirlari(std::span<const Icra::Dosya> dosyalar, const Icra::Tutarlar& tutarlar, std::vector<Satir>& satirlar);

// ---- the institution's deduction list ----------------------------------------------------------
class IcraNafakaListesi : public mvx::liste::ListeMotoru {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmIcraNafakaListesi");
  enum PersonelSutunu { pNo = 1, pAdSoyad, pGorev, pSec, pSaymanlikNo, pTcKimlikNo, pSoyadAd };
  enum BilgiSutunu { bSaymanlikNo = 1, bTcKimlikNo, bAdSoyad, bTur, bDaire, bDosyaNo, bTutar, bGrup, bKurum, bIban, bVergiNo };
  static constexpr int kGrupSatiri = 41;

  explicit IcraNafakaListesi(const Donem& donem);
  ~IcraNafakaListesi() override;

  const Donem& donem() const override { return *donem_; }
  std::optional<int> kisiSutunu() const override { return pNo; }
  Secenekler& secenekler() { return secenekler_; }
  // The print grid for the ticked persons (also run by hazirla()).
  void BilgiHazirla(mvx::liste::ListeIlerleme& ilerleme);

 protected:
  // Every person of the period's month, in number order, ticked.
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override { BilgiHazirla(ilerleme); }
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;
  bool raporGerekli() const override { return bilgi().maxRows() > 0; }

 private:
  const Donem* donem_;
  Secenekler secenekler_;
};

// The institution grid of the lists over institutions, every institution of Okullar ticked:
//   by name (AdSirali): 1 number, 2 name, 3 tick, 4 e-mail address, in name order;
//   by number (NoSirali, the union aid lists): 1 number, 2 name, 3 "Grubu" (empty), 4 tick.
class KurumSecimi {
 public:
  enum { kNo = 1, kAdi = 2, kSec = 3, kEmail = 4 };
  enum class Duzen { AdSirali, NoSirali };
  explicit KurumSecimi(Duzen duzen = Duzen::AdSirali);
  mvx::grid::Sheet& kurumlar() { return kurumlar_; }
  mvx::liste::ListeSecimi& secim() { return secim_; }
  int isaretSutunu() const { return secim_.isaretSutunu(); }
  // Fills the grid; by name also the e-mail column when `email`. Database errors throw.
  void KurumYukle(const mvx::db::Database& sabitDb, bool email = true);
  QList<mvx::liste::KurumDongusu::Kurum> isaretliler() const;

 private:
  Duzen duzen_;
  mvx::grid::Sheet kurumlar_;
  mvx::liste::ListeSecimi secim_;
};

// What a run over institutions gives back.
struct KrmSonuc {
  std::unique_ptr<rpt::Report> rapor;  // the collecting report with the pages; nullptr: nothing to show
  QStringList atlananlar;              // "<number> - <name>: <why>"
  bool iptalEdildi = false;
};

// ---- the deduction list over institutions -------------------------------------------------------
class KrmIcraNafakaListesi {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmKrmIcraNafakaListesi");
  enum AraSutun { aSaymanlikNo = 1, aTcKimlikNo, aAdSoyad, aTur, aDaire, aDosyaNo, aTutar, aGrup, aKurum, aSoyadAd };
  static constexpr int kGrupSatiri = 42;

  KurumSecimi& kurumSecimi() { return kurumlar_; }
  Secenekler& secenekler() { return secenekler_; }
  mvx::grid::Sheet& bilgi() { return bilgi_; }
  const mvx::liste::OnayMetinleri& onaylar() const { return onaylar_; }

  // One institution's lines (every person of its month), by surname and name, into `ara`.
  static void KurumBilgiHazirla(const Donem& donem, const Secenekler& s, mvx::grid::Sheet& ara,
                                mvx::liste::ListeIlerleme& ilerleme);
  // The run: the lines of every ticked institution, then the layout into the collecting report
  // `nusha` times. `kurucu` builds an institution's period.
  // `secili`: the chosen period (its approvals and header), from which each institution's is made.
  KrmSonuc Yazdir(const Donem& secili, int nusha, mvx::liste::ListeIlerleme& ilerleme,
                  const mvx::liste::KurumDongusu::DonemKurucu& kurucu = &mvx::liste::KurumDongusu::kurumDonemi);

 private:
  KurumSecimi kurumlar_;
  Secenekler secenekler_;
  mvx::grid::Sheet bilgi_;
  mvx::liste::OnayMetinleri onaylar_;
};

// ---- the information list over institutions ----------------------------------------------------
class KrmIcraNafakaBilgiListesi {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmKrmIcraNafakaBilgiListesi");
  enum BilgiSutunu {
    bSaymanlikNo = 1, bTcKimlikNo, bAdSoyad, bTur, bDaire, bDosyaNo, bKesinti, bGrup, bKurum, bDaireKodu, bBorc, bOdenen
  };
  static constexpr int kGrupSatiri = 28;

  KurumSecimi& kurumSecimi() { return kurumlar_; }
  bool icra = true;     // chk_Icra
  bool nafaka = true;   // chk_Nafaka
  mvx::grid::Sheet& bilgi() { return bilgi_; }
  const mvx::liste::OnayMetinleri& onaylar() const { return onaylar_; }

  // Appends the files of the period's institution (of person `tekPersonelNo` only, when not 0) to
  // the print grid: every file of the kinds chosen with a monthly amount or a complete ratio.
  // Database errors throw.
  static void BilgiHazirla(const Donem& donem, bool icra, bool nafaka, qint32 tekPersonelNo,
                           mvx::liste::YazdirmaTablosu& bilgi, mvx::liste::ListeIlerleme& ilerleme);
  // `secili`: the chosen period (its approvals and header), from which each institution's is made.
  KrmSonuc Yazdir(const Donem& secili, int nusha, mvx::liste::ListeIlerleme& ilerleme,
                  const mvx::liste::KurumDongusu::DonemKurucu& kurucu = &mvx::liste::KurumDongusu::kurumDonemi);

 private:
  KurumSecimi kurumlar_;
  mvx::grid::Sheet bilgi_;
  mvx::liste::OnayMetinleri onaylar_;
};

// The copies of a list over institutions as first shown: the stored count, 0 read as 1; without a
// row the designed count.
int NushaSayisiOku(const mvx::db::Database& sabitDb, const QString& listeAdi, int tasarlanan);
// The copies box read as a run prints them: a whole number above 0, anything else (empty, "0")
// one copy, as it is stored.
int NushaSayisi(const QString& kutu);

// "<number> - <name>: <why>" of every institution a loop skipped.
QStringList Atlananlar(const mvx::liste::KurumDongusu::Sonuc& sonuc,
                       const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar);

}  // namespace IcraListeleri
