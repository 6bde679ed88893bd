#pragma once
// What the payroll layouts share: the header data of the month (coefficients, institution, month
// and year, the approval blocks, the signatories) read once before a layout is made, and a
// layout base that builds its column headings, detail fields and running totals from one table
// of columns, so that heading, field and total of a column can never drift apart.
//
// A column is one physical column of the page: one field over the whole line, or two fields
// stacked (upper over lower). A field prints grid columns as a text, a count, an amount (empty
// for 0) or a plain number; its total field (the field's name followed by "Toplami" unless named
// otherwise) adds what the field printed, from the first line of the run: totals are never reset
// between page groups, so every group footer holds the running totals and the last one the grand
// totals. A remainder field prints what a line's total holds beyond the fields it names (the
// amounts the totals count that no column of the layout shows), so every printed total adds up
// from the printed amounts.

#include <QList>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

#include "common/Donem.h"
#include "common/ListeBilgileri.h"
#include "common/ListeRaporu.h"
#include "engine/KesintiSabitleri.h"
#include "platform/money/Para.h"

namespace MaasBordrosu {

// The month's header data of a payroll print, read before the layout is made (so a failure shows
// before any preview). General parameters absent: empty authorising officer.
struct BordroUstBilgisi {
  QString tabanAylikKatsayisi, maasKatsayisi, yanOdemeKatsayisi;  // "0,000000" form
  QString kurumAdi;       // the institution's name (the payroll layouts print it)
  int ay = 0;             // month index of the print
  QString ayAdi;          // "OCAK" .. "ARALIK", "FARK 1" .. "FARK 10"
  QString yil;            // the working year
  QString tazminat3Adi, tazminat4Adi;  // names of the month's compensations 3 and 4
  mvx::liste::OnayMetinleri onaylar;   // the approval blocks the list prints
  QString mutemetAdi, mutemetUnvani, tahakkukAdi, tahakkukUnvani, itaAmiriAdi, itaAmiriUnvani;
  // Whether the working year is under the minimum-wage exemption (2022 on): the payrolls and their
  // summaries print its income tax and stamp duty where the minimum living allowance stood.
  bool asgariIstisnaYili() const { return yil.trimmed().toInt() >= Hesaplama::kAgiKalkisYili; }
};

// Reads the header data of the period's month: the coefficients and signatories of its
// Sabit_Bilgiler row (nothing of them without a row), the names of compensations 3 and 4, the
// authorising officer of the general parameters. A database error throws IsHatasi of `rutin`
// ("ArGenelMaasBordrosu:General(ReadStables)").
BordroUstBilgisi UstBilgileriOku(const Donem& donem, const mvx::liste::OnayMetinleri& onaylar,
                                 const QString& rutin);

// The export name of the payroll layouts: the month's name followed by "GenelMaasBordrosu"
// ("OCAKGenelMaasBordrosu").
QString DisaAktarmaAdi(int ay);

class BordroRaporu : public mvx::liste::ListeRaporu {
 public:
  enum class Tur { SiraNo, Metin, Sayi, Tutar, Duz };
  enum class Toplam { Yok, Bos, Sayi, Tutar, Gosterge };
  // The three totals a flagged promotion line (column 57 not 0) leaves for the
  // "EKSİ TERFİ TOPLAMI" row.
  enum class Rol { Yok, Damga, Kesinti, Net };

  struct Alan {
    QString ad;
    QString baslik;
    Tur tur = Tur::Tutar;
    QList<int> kaynak;            // grid columns, summed (a text field prints the first)
    Toplam toplam = Toplam::Tutar;
    QList<int> toplamKaynagi;     // the indicator total's two columns (47, 48 or 49, 50)
    Rol rol = Rol::Yok;
    QString toplamAdi;            // empty: ad + "Toplami"
    QString baslikAdi;            // empty: "lbl" + ad without its "fld"
    // A remainder: what the line's total (the source columns) holds beyond the amounts these
    // fields print on the line, so that a total always adds up from what is printed.
    QStringList dusulenler;
  };
  struct Kolon {
    int genislik = 0;
    std::optional<Alan> ust, alt;  // both: stacked; only ust: the whole line; only alt: lower half
    QString grup;                  // heading over consecutive columns of the same group
    // A stacked column's upper field's part of the line's height (0: half): a name of two lines
    // over a duty of one.
    int ustYuksekligi = 0;
  };

  // A column of two amounts: `k`'s amount over `ad`, an amount of the grid columns `kaynak`; with
  // `dusulenler`, a remainder (see Alan::dusulenler).
  static Kolon altinda(Kolon k, const char* ad, const QString& baslik, QList<int> kaynak, QStringList dusulenler = {});
  // The fields of the A3 payroll and its summary whose amounts make up a line's gross (column 27)
  // and deductions total (column 43); what else those hold prints as "Diğer Ödemeler" and
  // "Diğer Kesintiler".
  static const QStringList& a3Kazanclari();
  static const QStringList& a3Kesintileri();

  const BordroUstBilgisi& ustBilgi() const { return ust_; }
  // Distinct persons (column 1) on the lines printed so far.
  int kisiSayisi() const { return int(kisiler_.size()); }
  // Running total of a field's printed values.
  Para toplam(const QString& alan) const;
  // Sets a heading's font to the largest size (down to 4 points) at which no word is broken and
  // the text fits its box.
  static void baslikSigdir(rpt::Control& baslik);

 protected:
  BordroRaporu(const QString& ad, const mvx::grid::Sheet& tablo, BordroUstBilgisi ust, QObject* parent);

  struct Geometri {
    int sol = 0;             // left of the first column
    int baslikUst = 0;       // top of the column headings in the page header
    int grupYuksekligi = 0;  // height of the group headings' row
    int baslikYuksekligi = 0;
    int detayYuksekligi = 0;
    int toplamYuksekligi = 0;  // the totals
    int eksiYuksekligi = 0;    // the "EKSİ TERFİ TOPLAMI" row
    bool kaydirmaliToplam = true;  // amount totals twice as wide, alternating between two rows
    bool kaydirmaliGosterge = false;  // so are the indicator totals ("40500-97200" of a page)
    // The staggered totals in four even rows: a column of one field puts its total in the rows
    // of an upper field, so no two totals stand half a row apart.
    bool dortSatirliToplam = false;
    double yazi = 6, baslikYazisi = 6;
  };
  // Builds headings, detail fields, hidden group field and totals (with the "EKSİ TERFİ TOPLAMI"
  // row when eksiSatiri); the group footer's height is the totals', plus the row when shown.
  void kolonlariKur(const std::vector<Kolon>& kolonlar, const Geometri& g, bool eksiSatiri);
  // Whether the "EKSİ TERFİ TOPLAMI" row prints (its fields then start empty).
  void setEksiTerfiSatiri(bool goster);
  bool eksiTerfiSatiri() const { return eksiGoster_; }

  // The header block of the payroll layouts: coefficients left, title centre, page, institution
  // ("Dairesi"), month and year right.
  void ustBlokKur(int genislik, bool kurumAdiYaz);
  // The report footer of the payroll layouts: the closing sentence Field103 with the distinct
  // persons and the gross total in words, then under it the four approval blocks that sign it
  // (slot k of the list's approvals in block k: Field90, Field91, Field96, fldOnay41 with their
  // two lines below).
  void onayVeKapanisKur(int genislik);
  // The summaries' signatures under the totals of every block: `ilkBaslik` ("DÜZENLEYEN"),
  // "TAHAKKUK MEMURU" and "İTA AMİRİ" over the names and titles of the month's signatories.
  void imzaBloklariKur(const QString& ilkBaslik, int genislik);
  void imzalariDoldur();
  // The closing sentence for the lines printed so far.
  QString kapanisCumlesi() const;
  // "MAAŞ BORDROSU", " (", the title list without its last "+", ")".
  static QString baslikMetni(const QString& tasarim, QString baslik);

  void listeBasladi() override;
  bool satirDoldur(int satir) override;
  // A layout's own start of a run, after the totals are emptied.
  virtual void bordroBasladi() {}

  void reportEnd() override;
  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override;

 private:
  struct AlanDurumu {
    Alan alan;
    rpt::Control* detay = nullptr;
    rpt::Control* toplam = nullptr;
    rpt::Control* eksi = nullptr;  // its field in the "EKSİ TERFİ TOPLAMI" row
    Para deger;                    // printed on the current line
    Para toplamDeger, eksiDeger;         // running total; what went to the "EKSİ TERFİ" row
    Para gosterge1, gosterge2;           // the line's indicators (indicator totals)
    Para gostergeToplami1, gostergeToplami2;
  };
  void satirToplamlari();
  void toplamlariYaz();

  BordroUstBilgisi ust_;
  std::vector<AlanDurumu> alanlar_;
  std::vector<rpt::Control*> eksiKontrolleri_;  // the "EKSİ TERFİ TOPLAMI" row
  bool eksiVar_ = false, eksiGoster_ = false;
  int toplamYuksekligi_ = 0, eksiYuksekligi_ = 0;
  QSet<QString> kisiler_;
};

}  // namespace MaasBordrosu
