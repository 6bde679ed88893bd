#pragma once
// Personal payslips ("KİŞİSEL MAAŞ BORDROSU"): one page per person of the institution for the
// period's month, with the kinds of pay chosen (normal salary, partial month, promotions, chosen
// difference periods, extra lessons, chosen special deductions).
//
// KisiselBordroListesi is the list without a window: the person grid vspPersonel (1 number,
// 2 name, 3 duty, 4 tick, 5 identity number, 6 tax number, 7 grade/step, 8 pension grade/step,
// 9 seniority), the hidden print list vspBilgi (the same columns, one row per person with a
// result), the options, and the run that reads every listed person's payslip (KisiOku) and builds
// ArKisiselBordro over them. Two entries serve other screens: one person's payslip from the
// results screen of the salary runs (TekKisiBordrosu) and all persons of an institution without a
// preview (TumKisilerBordrosu, for the payslip mail sender).

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "common/Donem.h"
#include "common/ListeBilgileri.h"
#include "common/ListeMotoru.h"
#include "platform/money/Para.h"

namespace KisiselBordro {

inline const QString kListeAdi = QStringLiteral("frmKisiselBordro");

struct Secenekler {
  bool maas = true;         // Chk_Maas "Normal Maaş Dahil"
  bool kistel = false;      // Chk_Kıstel "Kıstel Maaş Dahil"
  bool terfi = false;       // chk_Terfi "Terfi Dahil"
  bool ekders = false;      // chk_EkDers "Ek Ders Dahil"
  bool fark = false;        // chk_Fark "Fark Maaş Dahil"
  QList<int> farkNolari;    // the chosen entries of Cmb_Fark, in list order
  bool ozelKesinti = false; // chk_OzelKesinti "Özel Kesinti Dahil"
  QList<int> ozelKesintiNolari;  // the chosen entries of cmb_OzelKesinti (their two-digit numbers)
  QString dipNot;           // txtDipNot, printed on every payslip
};

// The title of the payslip: "MAAŞ BORDROSU (" with "MAAŞ", "+KISTEL", "+TERFİ", "+FARK", "+EKDERS"
// for the kinds chosen, then ")".
QString Baslik(const Secenekler& s);
// The export's proposed name: month number, "_", year and "Kisisel_Bordro" ("1_2024Kisisel_Bordro").
QString AktarmaAdi(const Donem& donem);

// A line of the payslip: the amount box, its caption and caption label, and the columns a
// salary row (S: Personel_Aylik_Hesap or Personel_Kistel), a promotion row (T) and the extra-lesson
// row (E) add to it. The lines whose rule is not a plain sum (the state shares, the state health
// premium, the pension bases, the yearly base, the special deductions) carry no columns.
struct Satir {
  // Which months print the line: every month, only months under the rules before the minimum-wage
  // exemption (the minimum living allowance, before 2022) or only months under the exemption.
  enum class Kural { Her, AgiDonemi, IstisnaDonemi };
  QString alan;
  QString baslik;
  QString etiket;
  QStringList maas, terfi, ekders;
  bool altBolum = false;  // below the column's rule (bases and allowances; totals)
  Kural kural = Kural::Her;
  bool oncekiYerinde = false;  // printed in the place of the line before it (the other months' line)
};
// Whether the period's month is under the minimum-wage exemption's rules (working year 2022 on):
// no minimum living allowance, the income-tax and stamp-duty exemptions instead.
bool IstisnaDonemi(const Donem& donem);
// Whether the line prints in the period's month.
bool SatirBasilir(const Satir& s, bool istisnaDonemi);
// The left column (earnings, then bases and allowances), top to bottom.
const QList<Satir>& SolSatirlar();
// The right column (deductions and the special deductions, then the totals), top to bottom.
const QList<Satir>& SagSatirlar();

// Whether a person of this kind (Per_Ucretli) is paid on a grade and step: civil servants (0),
// contracted civil servants of the health ministry (4) and the others paid on a grade (8). The
// payslip prints the grades of no one else.
bool DerecesiVar(qint64 personelTuru);

// Whether the person has a result of a chosen kind in the period's month: the first kind (normal
// month, partial month, promotions, chosen periods, extra lessons) whose row has a non-zero
// earnings or deductions total. Special deductions do not count. Database errors throw IsHatasi.
bool SonucuVarMi(const Donem& donem, qint32 kisiNo, const Secenekler& s);

// What every payslip of the month shares: the seniority points, the names of allowances 6..10
// and of special deductions 1..10.
struct AyBilgisi {
  Para kidemPuani;
  QHash<int, QString> tazminatAdlari;
  QHash<int, QString> ozelKesintiAdlari;
};
// Read failures throw IsHatasi ("General:ReadStables").
AyBilgisi AyBilgisiOku(const Donem& donem);

// One payslip.
struct Kisi {
  qint32 no = 0;
  QString adSoyad, gorev, tcKimlikNo, vergiNo;  // from the print list
  QString maasDereceKademe, emekliDereceKademe, kidemYili;
  QHash<QString, Para> tutarlar;       // box name -> amount
};
// The person's payslip for the period's month. A read failure throws IsHatasi
// ("ArKisiselBordro:General(FetchData)").
Kisi KisiOku(const Donem& donem, qint32 kisiNo, const Secenekler& s, const AyBilgisi& ay);

class KisiselBordroListesi : public mvx::liste::ListeMotoru {
 public:
  enum Sutunlar { sNo = 1, sAdSoyad, sGorev, sIsaret, sTcKimlikNo, sVergiNo, sDereceKademe, sEmekliDereceKademe, sKidem };

  explicit KisiselBordroListesi(const Donem& donem);
  ~KisiselBordroListesi() override;

  const Donem& donem() const override { return donem_; }
  std::optional<int> kisiSutunu() const override { return sNo; }
  Secenekler& secenekler() { return secenekler_; }
  // One row of the person grid from the person's row of the month (the results screen's one
  // person); false when the person has no row.
  bool kisiYukle(qint32 kisiNo);
  // Empties vspBilgi and adds every ticked person who has a result (SonucuVarMi), in the grid's
  // order.
  void BilgiHazirla();
  const std::vector<Kisi>& kisiler() const { return kisiler_; }
  const mvx::liste::OnayMetinleri& onaylarim() const { return onaylar_; }

 protected:
  // Every person of the period's month, in number order, ticked; a value that cannot be read
  // leaves its cell empty.
  void personelleriOku() override;
  void satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) override;
  bool raporGerekli() const override { return bilgi().maxRows() > 0; }
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme& ilerleme) override;

 private:
  Donem donem_;
  Secenekler secenekler_;
  AyBilgisi ay_;
  std::vector<Kisi> kisiler_;
  mvx::liste::OnayMetinleri onaylar_;
};

// The payslip of one person from the results screen of the salary runs: the month index the
// screen shows and the run screen that opened it ("Form_Kistel_Hesabi": the partial month;
// "frmFarkMaas" or "Form_Fark_Hesabi": the difference period of that month index; any other: the
// normal month). The payslip is printed for that month, with the approvals of "frmKisiselBordro"
// and no footnote. nullptr when the person has no result there (nothing to show). Errors throw
// IsHatasi.
std::unique_ptr<rpt::Report> TekKisiBordrosu(const Donem& donem, qint32 kisiNo, int ay, const QString& calistiranForm);

// The payslips of every person of the period's institution with a result of the kinds chosen,
// without a preview (special deductions and footnote as the options give them): the layout after
// its run, its pages in document(); nullptr when nobody has a result. The approvals are loaded for
// this run. Errors throw IsHatasi.
std::unique_ptr<rpt::Report> TumKisilerBordrosu(const Donem& donem, const Secenekler& s,
                                                mvx::liste::ListeIlerleme& ilerleme);

}  // namespace KisiselBordro
