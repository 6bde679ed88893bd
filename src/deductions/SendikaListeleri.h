#pragma once
// The union dues and union aid lists and the İlksan (teachers' fund) lists without a window:
//
//   SendikaAidatListesi      "SENDİKA AİDAT LİSTESİ": one list per ticked union of the ticked
//                            members with dues, all in one collected document;
//   KrmSendikaListesi        the same over the ticked institutions, each union's list the number
//                            of copies times;
//   SendikaYardimListesi     "SENDİKA YARDIM LİSTESİ": every ticked person who received union aid;
//   KrmSendikaYardimListesi  the same over the ticked institutions;
//   IlksanListesi            "İLKSAN LİSTESİ": the contribution and the loan instalment withheld;
//   KrmIlksanListesi         the same over the ticked institutions.
//
// One rule gathers every amount: each chosen payment's value is added as stored (a negative one
// too), the sums are amounts, and a person is listed when the sum is above 0.

#include <QList>
#include <QString>
#include <memory>

#include "common/Donem.h"
#include "common/ListeMotoru.h"
#include "deductions/IcraNafakaListeleri.h"
#include "deductions/KesintiKaynaklari.h"

namespace SendikaListeleri {

// The sums of `sutunlar` added together, per person, over the chosen payments of month `ay`.
QHash<qint32, Para> Tutarlar(const mvx::db::Database& bordroDb, int ay, const Kesintiler::KaynakSecimi& kaynak,
                             const QStringList& sutunlar);

// ---- union dues of the institution -------------------------------------------------------------
class SendikaAidatListesi : public mvx::liste::ListeMotoru {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmSendikaListesi");
  enum PersonelSutunu {
    pNo = 1, pAdSoyad, pGorev, pSec, pTcKimlikNo, pSoyadAd, pGorevYeri, pBos, pSaymanlikNo, pSendikaNo, pSendikaAdi
  };
  enum BilgiSutunu { bNo = 1, bAdSoyad, bTcKimlikNo, bSaymanlikNo, bSendikaNo, bTutar, bGrup };
  static constexpr int kGrupSatiri = 28;

  explicit SendikaAidatListesi(const Donem& donem);
  ~SendikaAidatListesi() override;

  const Donem& donem() const override { return *donem_; }
  std::optional<int> kisiSutunu() const override { return pNo; }
  Kesintiler::KaynakSecimi& kaynak() { return kaynak_; }
  // The unions grid vspSendika: 1 code, 2 name, 3 tick (every union ticked).
  mvx::grid::Sheet& sendikalar() { return sendikalar_; }
  mvx::liste::ListeSecimi& sendikaSecimi() { return sendikaSecimi_; }
  void SendikaDoldur();
  // The print grid of one union: the ticked members (by name, as the engine finds them) with dues
  // above 0.
  void SendikaBilgiHazirla(const QString& sendikaAdi, const QHash<qint32, Para>& aidatlar);
  // Appends the pages of every ticked union that has a member to list; the number of unions
  // printed.
  int ListeyeYazdir(rpt::Document& toplu, mvx::liste::ListeIlerleme& ilerleme);

 protected:
  // Every person of the month, in number order, ticked.
  void personelleriOku() override;
  // The collected lists of the ticked unions (nullptr when none has a member to list).
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  const Donem* donem_;
  Kesintiler::KaynakSecimi kaynak_;
  mvx::grid::Sheet sendikalar_;
  mvx::liste::ListeSecimi sendikaSecimi_;
};

// ---- union aid of the institution --------------------------------------------------------------
class SendikaYardimListesi : public mvx::liste::ListeMotoru {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmSendikaYardimListesi");
  enum PersonelSutunu {
    pNo = 1, pAdSoyad, pGorev, pSec, pVergiNo, pSoyadAd, pTcKimlikNo, pSendikaAdi, pSaymanlikNo, pSendikaNo
  };
  static constexpr int bYardim = 11, bGrup = 12;
  static constexpr int kGrupSatiri = 41;

  explicit SendikaYardimListesi(const Donem& donem);
  ~SendikaYardimListesi() override;

  const Donem& donem() const override { return *donem_; }
  std::optional<int> kisiSutunu() const override { return pNo; }
  Kesintiler::KaynakSecimi& kaynak() { return kaynak_; }
  void BilgiHazirla(mvx::liste::ListeIlerleme& ilerleme);

 protected:
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override { BilgiHazirla(ilerleme); }
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;
  bool raporGerekli() const override { return bilgi().maxRows() > 0; }

 private:
  const Donem* donem_;
  Kesintiler::KaynakSecimi kaynak_;
};

// ---- İlksan of the institution -----------------------------------------------------------------
class IlksanListesi : public mvx::liste::ListeMotoru {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmIlksanListesi");
  enum PersonelSutunu {
    pNo = 1, pAdSoyad, pGorev, pSec, pTcKimlikNo, pSoyadAd, pGorevYeri, pBos, pSaymanlikNo, pIlksanNo
  };
  enum BilgiSutunu { bNo = 1, bAdSoyad, bTcKimlikNo, bSaymanlikNo, bIlksanNo, bTutar, bGorev, bGrup };
  static constexpr int kGrupSatiri = 41;

  explicit IlksanListesi(const Donem& donem);
  ~IlksanListesi() override;

  const Donem& donem() const override { return *donem_; }
  std::optional<int> kisiSutunu() const override { return pNo; }
  Kesintiler::KaynakSecimi& kaynak() { return kaynak_; }
  void BilgiHazirla(mvx::liste::ListeIlerleme& ilerleme);

 protected:
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override { BilgiHazirla(ilerleme); }
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;
  bool raporGerekli() const override { return bilgi().maxRows() > 0; }

 private:
  const Donem* donem_;
  Kesintiler::KaynakSecimi kaynak_;
};

// ---- over institutions -------------------------------------------------------------------------

// The unions grid of the dues list over institutions, vspSecim: 1 code, 2 name, 3 tick, 4 and 5
// the address lines, 6 the finance account number, 7 the bank branch, 8 the bank account; every
// union ticked, at least five rows (the empty ones unticked).
class SendikaSecimi {
 public:
  enum { kKodu = 1, kAdi, kSec, kAdres1, kAdres2, kSendikaNo, kBankaSubesi, kBankaHesapNo };
  SendikaSecimi();
  mvx::grid::Sheet& sendikalar() { return sendikalar_; }
  mvx::liste::ListeSecimi& secim() { return secim_; }
  void SendikaYukle(const mvx::db::Database& sabitDb);

 private:
  mvx::grid::Sheet sendikalar_;
  mvx::liste::ListeSecimi secim_;
};

class KrmSendikaListesi {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmKrmSendikaListesi");
  enum BilgiSutunu { bKurum = 1, bTcKimlikNo, bSaymanlikNo, bSendikaNo, bAdSoyad, bTutar, bKurumToplami, bGrup };
  static constexpr int kGrupSatiri = 42;

  IcraListeleri::KurumSecimi& kurumSecimi() { return kurumlar_; }
  SendikaSecimi& sendikaSecimi() { return sendikalar_; }
  Kesintiler::KaynakSecimi& kaynak() { return kaynak_; }
  mvx::grid::Sheet& bilgi() { return bilgi_; }

  // One institution's members of each union with dues above 0, by surname and name, the
  // institution's total on its last line, appended to the union's grid (`bilgiler`, index for
  // index with `sendikaAdlari`): the personnel and the dues are read once for all unions.
  static void KurumSendikaListeleriHazirla(const Donem& donem, const QStringList& sendikaAdlari,
                                           const Kesintiler::KaynakSecimi& kaynak,
                                           const QList<mvx::liste::YazdirmaTablosu*>& bilgiler,
                                           mvx::liste::ListeIlerleme& ilerleme);
  // The same for one union.
  static void KurumSendikaListesiHazirla(const Donem& donem, const QString& sendikaAdi,
                                        const Kesintiler::KaynakSecimi& kaynak, mvx::liste::YazdirmaTablosu& bilgi,
                                        mvx::liste::ListeIlerleme& ilerleme);
  // Every ticked union over the ticked institutions (each institution visited once), `nusha`
  // copies of each union's list in a row; bilgi() then holds the last ticked union's lines.
  // `secili`: the chosen period (its approvals and header), from which each institution's is made.
  IcraListeleri::KrmSonuc ListeleriOlustur(const Donem& secili, int nusha, mvx::liste::ListeIlerleme& ilerleme,
                                           const mvx::liste::KurumDongusu::DonemKurucu& kurucu =
                                               &mvx::liste::KurumDongusu::kurumDonemi);

 private:
  IcraListeleri::KurumSecimi kurumlar_;
  SendikaSecimi sendikalar_;
  Kesintiler::KaynakSecimi kaynak_;
  mvx::grid::Sheet bilgi_;
};

class KrmSendikaYardimListesi {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmKrmSendikaYardimListesi");
  // Columns 1..10 as the aid list's personnel grid, then:
  static constexpr int bYardim = 11, bKurumToplami = 12, bKurum = 13, bGrup = 14;
  static constexpr int kGrupSatiri = 42;

  KrmSendikaYardimListesi() : kurumlar_(IcraListeleri::KurumSecimi::Duzen::NoSirali) {}
  IcraListeleri::KurumSecimi& kurumSecimi() { return kurumlar_; }
  Kesintiler::KaynakSecimi& kaynak() { return kaynak_; }
  mvx::grid::Sheet& bilgi() { return bilgi_; }
  const mvx::liste::OnayMetinleri& onaylar() const { return onaylar_; }

  // One institution's persons with aid above 0, in number order, appended to `bilgi`.
  static void KurumListesiHazirla(const Donem& donem, const Kesintiler::KaynakSecimi& kaynak,
                                  mvx::liste::YazdirmaTablosu& bilgi, mvx::liste::ListeIlerleme& ilerleme);
  // `secili`: the chosen period (its approvals and header), from which each institution's is made.
  IcraListeleri::KrmSonuc Yazdir(const Donem& secili, int nusha, mvx::liste::ListeIlerleme& ilerleme,
                                 const mvx::liste::KurumDongusu::DonemKurucu& kurucu =
                                     &mvx::liste::KurumDongusu::kurumDonemi);

 private:
  IcraListeleri::KurumSecimi kurumlar_;
  Kesintiler::KaynakSecimi kaynak_;
  mvx::grid::Sheet bilgi_;
  mvx::liste::OnayMetinleri onaylar_;
};

class KrmIlksanListesi {
 public:
  static inline const QString kListeAdi = QStringLiteral("frmKrmIlksanListesi");
  enum BilgiSutunu { bKurum = 1, bTcKimlikNo, bSaymanlikNo, bIlksanNo, bAdSoyad, bTutar, bKurumToplami, bGrup };
  static constexpr int kGrupSatiri = 42;

  IcraListeleri::KurumSecimi& kurumSecimi() { return kurumlar_; }
  Kesintiler::KaynakSecimi& kaynak() { return kaynak_; }
  mvx::grid::Sheet& bilgi() { return bilgi_; }

  // One institution's persons with an amount above 0, by surname and name, the institution's
  // total on its last line, appended to `bilgi`.
  static void KurumIlksanListesiHazirla(const Donem& donem, const Kesintiler::KaynakSecimi& kaynak,
                                        mvx::liste::YazdirmaTablosu& bilgi, mvx::liste::ListeIlerleme& ilerleme);
  // `secili`: the chosen period (its approvals and header), from which each institution's is made.
  IcraListeleri::KrmSonuc Yazdir(const Donem& secili, int nusha, mvx::liste::ListeIlerleme& ilerleme,
                                 const mvx::liste::KurumDongusu::DonemKurucu& kurucu =
                                     &mvx::liste::KurumDongusu::kurumDonemi);

 private:
  IcraListeleri::KurumSecimi kurumlar_;
  Kesintiler::KaynakSecimi kaynak_;
  mvx::grid::Sheet bilgi_;
};

}  // namespace SendikaListeleri
