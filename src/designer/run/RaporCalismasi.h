#pragma once
// The run of one design for the working institution and month. The run works in a database of
// its own (the run database, made anew for every run): the design's rows are copied from
// Rapor.mdb and the month's rows of the shared and payroll databases, attached read-only, into
// it; the stages then build its tables one after the other, each as one unit of work, and end in
// the five output tables the run-time layout prints (TBLCIKTISAYFABASLIK, TBLCIKTINAKLIYEKUN,
// TBLCIKTIDETAY, TBLCIKTISAYFASONU, TBLCIKTIRAPORSONU). Nothing is ever written into Rapor.mdb,
// SABIT.MDB or the payroll database.
//
// A run may work on a thread of its own: it opens its connections itself and touches no program
// state. Kes() (from any thread) interrupts the statement that runs and ends the run with
// CalismaIptal; a stage that fails ends it with CalismaHatasi naming the stage.

#include "common/CakismaDenetimi.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <atomic>
#include <functional>
#include <stdexcept>

#include "designer/DizaynDurumu.h"
#include "platform/db/Database.h"

namespace Dizayn::Calisma {

// A difference period of a month, as the criteria form lists it and the run numbers it: pay kind
// 9, 10, ... in ascending Sb_Fark_Ay. Rows whose Sb_Fark_Ay is Null or outside 1..10 are skipped.
struct FarkDonemi {
  int bytMaasTip = 0;  // 9 and up
  int farkAy = 0;      // Sb_Fark_Ay, 1..10
  QString aciklama;    // Sb_Fark_Aciklama
  int ayIndeksi() const { return 12 + farkAy; }
};
// The month's difference periods in `tablo` of `db` (the payroll database's Sabit_Fark_Bilgileri,
// or the run's copy of it).
QList<FarkDonemi> FarkDonemleriOku(const mvx::db::Database& db, int ay,
                                   const QString& tablo = QStringLiteral("Sabit_Fark_Bilgileri"));

// The extra-lesson pay kinds 4 to 8 ("Ek Ders(1)" .. "Ek Ders(5)") of a month the extra-lesson
// calculation works on: the month's kinds of the year in their order (Ekders_Tanimlari of
// `sabitSemasi`, by Sira) that the institution uses (Ekders_Kodlari of `bordroSemasi`), the first
// five. Empty when the tables are missing.
struct EkDersHesapTuru {
  int kodu = 0;
  QString adi;  // Tanimi
};
QList<EkDersHesapTuru> EkDersTurleriniOku(const mvx::db::Database& db, const QString& sabitSemasi, const QString& bordroSemasi,
                                     int yil, int ay);
// True when the month's extra lessons are those of the older tables: Personel_EkDers of
// `bordroSemasi` holds rows of the month and the results of the extra-lesson calculation
// (Ekders_Hesaplari) hold none.
bool EskiEkDersAyi(const mvx::db::Database& db, const QString& bordroSemasi, int ay);

// The output table of a section (0..4): TBLCIKTISAYFABASLIK, TBLCIKTINAKLIYEKUN, TBLCIKTIDETAY,
// TBLCIKTISAYFASONU, TBLCIKTIRAPORSONU.
QString CiktiTablosu(int bolum);

// A ticked pay kind: its code (Part of the criteria form's list) and its month index (0 but for a
// difference period, 12 + Sb_Fark_Ay).
struct HesapSecimi {
  int bytMaasTip = 0;
  int farkAyi = 0;
};

enum class Siralama { PersonelNo = 1, KartNo = 2, AdiSoyadi = 3, SoyadiAdi = 4, GorevYeri = 5 };

struct RaporSecenekleri {
  bool hepsiniTopla = true;   // "Seçilen hesapların hepsini topla"
  bool terfiToplam = true;    // promotions summed into one row
  bool ekDersToplam = true;   // extra lessons summed
  bool farkToplam = true;     // differences summed
  QDate raporTarihi;
  Siralama siralama = Siralama::PersonelNo;
  bool hesaplariAyir = false; // "Hesapları ayırarak sırala"
  QString bankaAdi;
  QString hesapNo;
};

// Everything a run needs, as values.
struct RaporIstegi {
  RaporDonemi donem;
  qint32 dizaynNo = 0;
  QString calismaDbYolu;  // the run database to make (a new file)
  QList<HesapSecimi> hesaplar;
  // The ticked persons as the criteria screen listed them (number, identity number, names): the
  // run makes its report only while each still holds his number (Numaralama::ListeEylemi; the
  // refusal, Numaralama::NumaraKaydi, names the persons who moved and nothing is made).
  QList<Cakisma::Kisi> kisiler;
  qint64 kusak = -1;  // the numbering generation read before those persons (-1: not read)
  RaporSecenekleri secenekler;
  // The formula numbers that the template holds under the same name, for the salary-only rule of
  // the standard formulas 1000007..1000009 under "sum all" (none in the shipped template).
  QList<qint32> maasaOzguFormuller;
};

// A stage that failed: its name, the SQLite code and text (with a Turkish naming of a table or
// column an old payroll database lacks).
class CalismaHatasi : public std::runtime_error {
 public:
  CalismaHatasi(QString asama, int kod, QString aciklama)
      : std::runtime_error(aciklama.toStdString()), asama_(std::move(asama)), kod_(kod), aciklama_(std::move(aciklama)) {}
  const QString& asama() const { return asama_; }
  int kod() const { return kod_; }
  const QString& aciklama() const { return aciklama_; }

 private:
  QString asama_;
  int kod_;
  QString aciklama_;
};

// The run was stopped ("İptal").
class CalismaIptal : public std::runtime_error {
 public:
  CalismaIptal() : std::runtime_error("report run cancelled") {}
};

class RaporCalismasi {
 public:
  // Makes the run database at istek.calismaDbYolu (which must not exist) and opens it under the
  // connection name `baglanti`, with Rapor.mdb, SABIT.MDB and the payroll database of the period
  // attached read-only.
  RaporCalismasi(const RaporIstegi& istek, const QString& baglanti);
  ~RaporCalismasi();
  RaporCalismasi(const RaporCalismasi&) = delete;
  RaporCalismasi& operator=(const RaporCalismasi&) = delete;

  const mvx::db::Database& db() const { return db_; }
  const RaporIstegi& istek() const { return istek_; }

  // The stage in hand ("Dizayn tabloları", ...) and how far the run is (0..100), after each stage.
  std::function<void(const QString& asama, int yuzde)> ilerleme;
  // Interrupts the statement that runs; the run then ends with CalismaIptal. Any thread.
  void Kes();

  // The whole run: the selection tables, then the driver.
  void Calistir();

  // ---- the driver and its stages ----
  void SecimleriYaz();
  void RaporHazirla();
  void CalismaVeritabaniHazirla();
  void CiktilariDoldur();

  void DizaynTablolariniKopyala(qint32 d);
  void ReferansTablolariniKopyala();
  void TerfiBilgileriniUygula();
  void DigerTablosuHazirla();
  void SabitTablolariHazirla();
  void Toplanamaz1Olustur();
  void Toplanamaz2Olustur();
  void Toplanamaz1Doldur();
  void OdenenDegerleriYaz();
  void Toplanamaz2Doldur();
  void Toplanabilir1Olustur();
  void Toplanabilir1Doldur();
  void RaporSonuTablolariOlustur();
  void CiktiTablolariniOlustur(qint32 d);
  void DetayHazirla(qint32 d);
  void BolumleriHazirla(qint32 d);

  // Detail stages.
  void SuzgecUygula(qint32 d);
  void DetayTablosuOlustur(qint32 d);
  void DetaySatirlariEkle();
  void DetayDegerleriDoldur(qint32 d);
  void SabitSahalariDoldur(qint32 d);
  void EkranGirisleriDoldur(qint32 d);
  void MetinleriDoldur(qint32 d);
  void DetayFormulleriHesapla(qint32 d);
  void SiralamaOlustur();
  void CiktiDetayDoldur(qint32 d);
  void DetayDegerleriniBicimle(qint32 d);

  // ---- values of the whole run ----
  // The single value of a catalogue field for the run: a number (double) or a text; an empty text
  // for a per-person or amount field, a number of no range or without a column; 0 when such a
  // field's catalogue type is a number.
  QVariant SahaDegeriGetir(qint32 sahaNo) const;
  // The value of a formula over the whole run (the sections' way); 0 on any failure. A formula
  // number that does not exist gives an invalid QVariant (printed empty).
  QVariant FormulHesapla(qint32 formulNo) const;

  // Kinds ticked on the form.
  bool HesapSecili(int bytMaasTip) const;
  bool HesapSecili(int enAz, int enCok) const;

 private:
  template <class F>
  void asama(const QString& ad, int yuzde, F&& is);
  void tabloSil(const QString& tablo) const;

  RaporIstegi istek_;
  mvx::db::Database db_;
  bool eskiEkDers_ = false;             // the month's extra lessons are in the older tables
  QList<EkDersHesapTuru> ekDersTurleri_;     // the kinds behind pay kinds 4..8 otherwise
  std::atomic<bool> iptal_{false};
  std::atomic<void*> tutamak_{nullptr};
};

// The whole run of a request on the calling thread: makes the run database, fills it and closes
// it. Throws CalismaHatasi or CalismaIptal (the run database then stays on disk for the caller to
// delete). `kesici` receives the run while it works, so that another thread can stop it.
void RaporCalistir(const RaporIstegi& istek, const std::function<void(const QString&, int)>& ilerleme = {},
                   std::atomic<RaporCalismasi*>* kesici = nullptr);

// A run database made by RaporCalistir, opened read-only under connection `baglanti` for its
// preview; the connection closes with the value.
mvx::db::ScopedDatabase CalismaDbAc(const QString& yol, const QString& baglanti);

}  // namespace Dizayn::Calisma
