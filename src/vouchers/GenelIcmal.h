#pragma once
// The general summary payroll's selection ("GENEL İCMAL BORDROSU"): the personnel group, the
// persons and the pay runs whose stored results the summary layout ArGenelMaasIcmalBordrosu adds
// up. One list of the list pattern: the form shows it, the bulk listing fills it without a window.

#include <QList>
#include <QStringList>

#include "common/Donem.h"
#include "common/ListeMotoru.h"

namespace GenelIcmal {

inline const QString kListeAdi = QStringLiteral("frmGenelIcmal");

// The groups of the list " Personel Türü", in its order.
const QStringList& PersonelTurleri();
// The condition of group `tur` (0..4) on Per_Ucretli.
QString TurKosulu(int tur);
// Whether the group offers the overtime run ("SSKlı Personeller" and "İşkur Geçici Personeller").
bool FazlaMesaiGosterilir(int tur);

struct Secenekler {
  int tur = 0;
  bool maas = true;          // Chk_Maas "Normal Maaş Dahil"
  bool kistel = false;       // Chk_Kıstel "Kıstel Dahil"
  bool terfi = false;        // chk_Terfi "Terfi Dahil"
  bool fazlaMesai = false;   // Chk_FazlaMesai "Fazla Mesai Dahil"
  bool fark = false;         // chk_Fark "Fark Dahil"
  QList<int> farkNolari;     // the periods chosen in Cmb_Fark
};

// Columns of the selection grid vspPersonel.
enum Sutun { sNo = 1, sAdSoyad, sGorev, sSec, sSaymanlikNo, sVergiNo, sSoyadAd };

class GenelIcmalListesi : public mvx::liste::ListeMotoru {
 public:
  explicit GenelIcmalListesi(const Donem& donem);

  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  Secenekler& secenekler() { return secenekler_; }
  const Secenekler& secenekler() const { return secenekler_; }


 protected:
  // The persons of the group in the month, every row ticked.
  void personelleriOku() override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  Secenekler secenekler_;
};

}  // namespace GenelIcmal
