#pragma once
// The twelve-month result list (Frm_Maas_Genel_Listesi_12Ay, layout Ar_Maas_Genel_Listesi_12Ay):
// for the working year, one line per ticked person with one chosen quantity for each calendar month
// and the year's total, gathered from the chosen sources:
//
//   normal salary and difference periods (Personel_Aylik_Hesap; a period on its calendar month),
//   partial month (Personel_Kistel), promotions of the working year (Personel_Terfii, kinds 0 and
//   4), extra lessons (Ekders_Hesaplari; 99 on January, 98 on July), overtime (Personel_FazlaMesai,
//   each row on its own month) and the education allowance (Personel_Egitim_Odenegi, on the month
//   chosen, a difference period on its calendar month).
//
// Amounts add up; a day count takes the first source that gives it; with "EKSİK GÜN" a month whose
// sources give 30 SGK days or more shows no missing days. Civil servants (kinds 0, 1, 4) listed
// for a day count print empty months. A difference period without a definition adds nothing and is
// named once. Every source is read once for all persons before the layout is made.

#include <QStringList>
#include <array>
#include <vector>

#include "common/Donem.h"
#include "common/ListeMotoru.h"
#include "platform/money/Para.h"

namespace OnIkiAy {

inline const QString kFormAdi = QStringLiteral("Frm_Maas_Genel_Listesi_12Ay");

// The quantities of CMB_BILGI, by list index.
enum Bilgi { SgkGunu, EksikGun, Tahakkuk, Net, SgkMatrahi, VergiMatrahi, BesKesintisi };
QStringList BilgiAdlari();

struct Secenekler {
  int bilgi = SgkGunu;       // CMB_BILGI
  bool maas = false;         // Chk_Maas "Normal Maaş Dahil"
  bool fark = false;         // chk_Fark "Fark Dahil"
  bool kistel = false;       // Chk_Kistel "Kıstel Maaş Dahil"
  bool terfi = false;        // Chk_Terfi "Terfi Maaş Dahil"
  bool ekders = false;       // Chk_Ekders "Ekders Dahil"
  bool fazlaCalisma = false; // Chk_FCalisma "Fazla Çalışma"
  bool egitim = false;       // Chk_EOdenegi "Eğitim Ödeneği"
  int egitimAyi = 9;         // Cmb_EO_Ay: 1..12 the months, 13..22 "FARK 1".."FARK 10"
  QString listeTarihi;       // TXT_LISTE_TARIHI
};

// "2021 YILI NET TUTAR LİSTESİ".
QString Baslik(const QString& yil, int bilgi);
bool GunSayisi(int bilgi);

// The print grid: one row per printed person.
enum Sutun { bSira = 1, bAdSoyad, bTcKimlikNo, bGiris, bAy1, bToplam = bAy1 + 12, bCikis, bTur, bGrup };

class OnIkiAyListesi : public mvx::liste::ListeMotoru {
 public:
  enum Sutunlar { sNo = 1, sAdSoyad, sTur, sIsaret, sNoSayi, sTcKimlikNo, sSoyadAd, sGiris, sCikis, sUcretli };

  explicit OnIkiAyListesi(const Donem& donem);
  ~OnIkiAyListesi() override;

  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  Secenekler& secenekler() { return secenekler_; }
  QString denetle() const override;
  QStringList uyarilar() const override { return uyarilar_; }

 protected:
  void personelleriOku() override;
  // An empty grid opens no layout.
  bool raporGerekli() const override { return personel().maxRows() > 0; }
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  Secenekler secenekler_;
  QStringList uyarilar_;
};

}  // namespace OnIkiAy
