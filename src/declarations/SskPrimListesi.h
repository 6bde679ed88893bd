#pragma once
// The SSK premium list: the active month's insured staff of the chosen kinds with their SGK days,
// premium base and premium shares summed over the ticked pay runs (normal salary, partial month,
// extra lessons, overtime, the chosen difference periods), and the printed list ArSskPrimListesi
// (A4 landscape, "SGK PRİM LİSTESİ"): the ticked rows in groups of 32, each group footer with the
// running totals, the approval blocks, a contents entry per printed person.
//
// The grid is the contract (17 columns): 1 No, 2 name, 3 identity number, 4 tick, 5 days, 6 base,
// 7 old-age employer, 8 health employer, 9 short-term, 10 employer total, 11 old-age person,
// 12 health person, 13 person total, 14 SGK total, 15 unemployment employer, 16 unemployment
// person, 17 unemployment total. Amounts are the program's amount texts (empty for 0).

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include "common/Donem.h"
#include "common/OdenenOranlar.h"
#include "engine/ListeOnaylari.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"
#include "platform/report/Report.h"

namespace SskPrim {

inline constexpr int kSutunSayisi = 17;
inline constexpr int kGrupSatiri = 32;

// The kinds of cmb_PersonelTuru's positions 0..5.
const QStringList& TurSecenekleri();
QList<int> TurKodlari(int secenek);

struct Secim {
  int tur = 0;  // cmb_PersonelTuru position
  bool maas = true, kistel = false, ekDers = false, fazlaMesai = false, fark = false;
  QList<int> farkNolari;  // the selected difference numbers, in list order
};

void IzgarayiHazirla(mvx::grid::Sheet& izgara);
// PersonelListele: the grid rebuilt from the choices. Database errors throw.
void PersonelListele(const Donem& donem, const Secim& s, mvx::grid::Sheet& izgara);

// The period printed: the active month, or with the previous-month option the month before
// (December of the year before for January): "ARALIK/2014".
QString DonemMetni(int ay, int yil, bool oncekiAy);

// The result rows behind the grid's persons `kisiler` for the choices the grid was listed with:
// where the list reads the premiums they were paid.
QList<Odenen::OdenenSatirlar> OdenenSatirlar(const Donem& donem, const Secim& s, const QList<int>& kisiler);

// What the printed list takes besides the grid.
struct ListeBilgisi {
  QString kurumAdi;
  QString donem;      // DonemMetni
  QDate tarih;        // printed under the list
  genelmodule::OnayBilgileri onaylar;
  Secim kaynaklar;    // the choices the grid was listed with (PersonelListele)
};

}  // namespace SskPrim

class ArSskPrimListesi : public rpt::Report {
 public:
  // `donem` gives the month's registration number and the recompute switch; the rates are those
  // the printed persons' result rows were paid by (bilgi.kaynaklar), read at the start of the run
  // (a failure stops the run with IsHatasi naming "ReadStables"). Each share is worked out of the
  // base of those who pay it: the retired staff's part at the support premium's rates, the
  // unemployment shares over the kinds that pay them. When the rows do not share one set of rates
  // paid by, the totals are the premiums paid and the list says why under them.
  ArSskPrimListesi(const mvx::grid::Sheet& izgara, const Donem& donem, SskPrim::ListeBilgisi bilgi,
                   QObject* parent = nullptr);

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;
  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;

 private:
  void ReadStables();
  void toplamlariYaz();

  const mvx::grid::Sheet& izgara_;
  const Donem& donem_;
  SskPrim::ListeBilgisi bilgi_;
  int satir_ = 0, listelenen_ = 0, grup_ = 0;
  bool yenidenHesapla_ = false;
  Odenen::PrimOranlari oranlar_;
  QString primAciklamasi_;
  // The printed persons' kinds, and the running bases the totals are worked out of: of the staff
  // paying the full premiums, of the retired staff (the support premium) and of those paying the
  // unemployment premium.
  QHash<qint32, int> turler_;
  Para matrahNormal_, matrahEmekli_, matrahIssizlik_;
  long yuvarlama_ = 1;
  qint64 gun_ = 0;
  Para toplam_[8];  // base, old-age employer, health employer, short-term, old-age person, health person, unemployment x2
};
