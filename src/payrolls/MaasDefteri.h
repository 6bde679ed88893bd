#pragma once
// The salary ledger ("MAAŞ DEFTERİ"): one page per chosen person with the person's record and,
// month by month from January to December, the pay items, deductions, extra-lesson pay and
// minimum-living-allowance refund of the kinds of pay chosen.
//
// MaasDefteriListesi is the list without a window: the person grid vaSpread1 (column 1 the
// person number, 2 name, 3 tick, 4 the number as a sort key, 5 tax number, 6 surname first,
// 7 place of duty), the options, and the run that reads every chosen person's twelve months
// (KisiOku) and builds the layout ArMaasDefteri over them.
//
// Tables of the ledger (what each cell adds up) are listed once, as data: the layout builds its
// cells from them and the reader fills the cells' amounts by the same names.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "common/Donem.h"
#include "common/ListeMotoru.h"
#include "platform/money/Para.h"

namespace MaasDefteri {

// The kinds of pay that enter a month (frame "Maaş Seçenekleri", "Fark Seçenekleri").
struct Secenekler {
  bool maas = true;      // Chk_Maas "Normal Maaş Dahil": Personel_Aylik_Hesap of the month
  bool kistel = false;   // Chk_Kıstel "Kıstel Maaş Dahil": Personel_Kistel
  bool terfi = false;    // Chk_Terfi "Terfi Dahil": Personel_Terfii
  bool ekders = false;   // Chk_Ekders "Ek Ders Dahil": the extra-lesson table (Ekders_Hesaplari)
  bool fark = false;     // chk_Fark "Fark Dahil": the chosen difference periods
  QList<int> farkNolari; // the periods chosen in Cmb_Fark, in list order
};

// A column of a month table: the cell of month m is named `alan` + m.
struct Sutun {
  QString alan;
  QString baslik;
  QStringList maas;   // columns a salary, partial-month or difference row adds
  QStringList terfi;  // columns a promotion row adds
  QString grup;       // caption over the column (or its group), empty for none
};
// The income table (16 rows, months in rows 1..12), left to right.
const QList<Sutun>& GelirSutunlari();
// The deduction table, left to right (the signature column is not listed).
const QList<Sutun>& KesintiSutunlari();
// The extra-lesson table "EK DERS ÜCRETLERİ": `maas` holds the Ekders_Hesaplari column.
const QList<Sutun>& EkDersSutunlari();
// The refund table "VERGİ İADESİ" (amounts worked out by KisiOku).
const QList<Sutun>& IadeSutunlari();

// A field of the person block: caption, field name, Personel_Genel column (empty: stays empty).
struct KisiAlani {
  QString baslik;
  QString alan;
  QString sutun;
};
// The 22 fields, left half first.
const QList<KisiAlani>& KisiAlanlari();

struct Ay {
  QHash<QString, Para> tutarlar;  // column field name -> the month's amount
  bool ekdersVar = false;         // the month's extra-lesson row was found
};

struct Kisi {
  qint32 no = 0;
  QHash<QString, QString> bilgiler;  // person block field name -> text
  std::array<Ay, 12> aylar;          // January .. December
};

// The person's page: the block from the person's row of the period's month (and the promotion
// date of Personel_Terfi_Bilgileri), the twelve months from the result tables of the kinds
// chosen. `farkAylari` maps a difference period to the month it belongs to (FarkTabanAylari).
// A table that cannot be read throws IsHatasi naming the step ("ArMaasDefteri:General(...)").
Kisi KisiOku(const Donem& donem, qint32 kisiNo, const Secenekler& secenekler, const QHash<int, int>& farkAylari);

// The export's proposed name: the period's month name and "Maas_Defteri" ("OCAKMaas_Defteri").
QString AktarmaAdi(const Donem& donem);

class MaasDefteriListesi : public mvx::liste::ListeMotoru {
 public:
  enum Sutunlar { sNo = 1, sAdSoyad, sIsaret, sNoSayi, sVergiNo, sSoyadAd, sGorevYeri };

  explicit MaasDefteriListesi(const Donem& donem);
  ~MaasDefteriListesi() override;

  const Donem& donem() const override { return *donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  Secenekler& secenekler() { return secenekler_; }
  // The pages of the last run, in the grid's order.
  const std::vector<Kisi>& kisiler() const { return kisiler_; }

 protected:
  // Every person of the period's month, in number order, ticked.
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  const Donem* donem_;
  Secenekler secenekler_;
  std::vector<Kisi> kisiler_;
};

}  // namespace MaasDefteri
