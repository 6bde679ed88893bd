#pragma once
// The choice of the minimum-living-allowance list ("ASGARİ GEÇİM İNDİRİMİ BORDROSU"): the persons
// of the month (grid vaSpread1: 1 number as text, 2 name, 3 duty, 4 tick, 5 the number as a sort
// key, 6 identity number, 7 surname first, 8 place of duty) and the options the list's layout
// ArAgiBordrosu reads (Secenekler). The layout belongs to the other payrolls and lists; it is
// given to this list by a maker registered once both exist (RaporUreticisiKaydet), until then
// "Liste Al" prints nothing.
//
// The month part of the extra-lesson results is an option of this list: in January and July of a
// period calculated in two parts under the 15th-to-14th insurance month, the list reads the part
// before the month (99 in January, 98 in July) or the month itself. The period's own extra-lesson
// record is never changed: the list keeps a copy of it with the month index chosen.

#include <QString>
#include <functional>
#include <memory>

#include "common/Donem.h"
#include "common/ListeMotoru.h"
#include "extralessons/EkDersKaydi.h"

namespace AgiBordrosu {

inline const QString kListeAdi = QStringLiteral("Form_AGI");

struct Secenekler {
  bool maas = true;            // Chk_Maas "Normal Maaş Dahil"
  bool kistel = false;         // Chk_Kistel "Kıstel Maaş Dahil"
  bool ekders = false;         // Chk_OGIEkders "Ekders Dahil"
  bool fark = false;           // chk_Fark "Fark Dahil"
  QList<int> farkNolari;       // the chosen entries of Cmb_Fark
  bool alanlarCiksin = true;   // CHK_AGI_ALANLAR_CIKSIN "Asgari Geçim indirim Alanlar Çıksın"
  bool buAy = true;            // OPT_AGI_ALANLAR_BUAY (else OPT_AGI_ALANLAR_BUYIL)
  bool aylaraAktar = false;    // chkAylaraAktar
  // The extra-lesson record of the month as the list reads it: its month index (Ay) is the part
  // chosen (the active month, 99 or 98).
  Module_EkDers::EkDersDonemBilgisi ekDers;
};

// The defaults; under the simplified main window the normal salary is not ticked and the extra
// lessons are.
Secenekler Varsayilan(bool sadeMenu);

// The month part (frame FRA_AY_SECIMI with its two options OPT_ISLEM_AYI).
struct AyBolumu {
  bool goster = false;
  QString secenek0, secenek1;  // "ARALIK"/"OCAK" or "HAZİRAN"/"TEMMUZ"
  int ekdersAyi = 0;           // the month index chosen at first (option 0 when shown)
};
// The part of a month: shown in January and July when the insurance month runs from the 15th and
// the period is calculated in two parts.
AyBolumu AyBolumuBul(int aktifAy, bool ssk15_14, int hesaplamaAyriAyri);
// The month index of option 0 (the part before the month: 99 in January, 98 otherwise) or of
// option 1 (the month itself).
int SecenekAyi(int aktifAy, int secenek);

// Loads the extra-lesson record of the period's month into a copy (Module_EkDers::EKDERS_TANIMLARI_DOLDUR
// with the month index of the period) and returns its month part; the copy goes to `kayit`, with
// the month index of the part chosen at first. Errors throw IsHatasi.
AyBolumu EkDersDonemiOku(const Donem& donem, Module_EkDers::EkDersDonemBilgisi& kayit);

class AgiListesi;
// Makes the list's layout over the list (its grid vaSpread1 in display order, the options and the
// approvals of this run); what it could not read or left out it names through setUyarilar.
using RaporUreticisi = std::function<std::unique_ptr<rpt::Report>(AgiListesi& liste, mvx::liste::ListeIlerleme&)>;
void RaporUreticisiKaydet(RaporUreticisi uretici);
bool RaporUreticisiVar();

class AgiListesi : public mvx::liste::ListeMotoru {
 public:
  enum Sutunlar { sNo = 1, sAdSoyad, sGorev, sIsaret, sNoSayi, sTcKimlikNo, sSoyadAd, sGorevYeri };

  explicit AgiListesi(const Donem& donem);
  ~AgiListesi() override;

  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  Secenekler& secenekler() { return secenekler_; }
  const Secenekler& secenekler() const { return secenekler_; }
  // The approvals loaded for the last run (list "Form_AGI" in the period).
  const mvx::liste::OnayMetinleri& onaylarim() const { return onaylar_; }
  // What the layout's maker could not read or left out in the last run, shown before the preview.
  void setUyarilar(const QStringList& uyarilar) { uyarilar_ = uyarilar; }
  QStringList uyarilar() const override { return uyarilar_; }

 protected:
  // Every person of the period's month in number order, ticked.
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  // The print does not look at the ticks: the layout is shown whenever the grid has a row.
  bool raporGerekli() const override { return personel().maxRows() > 0; }
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  Secenekler secenekler_;
  mvx::liste::OnayMetinleri onaylar_;
  QStringList uyarilar_;
};

}  // namespace AgiBordrosu
