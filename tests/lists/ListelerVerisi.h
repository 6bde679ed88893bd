#pragma once
// Fixture rows of the other payrolls and lists: persons of the month, result rows of the pay runs,
// promotion, extra-lesson, overtime and education-allowance rows, difference definitions and other
// institutions' payroll databases, written into databases made from the real templates (March
// 2026 of institution 1, "ÖRNEK ORTAOKULU").
//
// The template's Personel_Terfii holds only its first columns; the promotion results' columns the
// lists read are added here as the promotion runs store them.

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include "common/ListeIlerleme.h"
#include "platform/money/Para.h"
#include "platform/report/Golden.h"
#include "platform/report/PageModel.h"
#include "support/SablonluProgram.h"
#include "support/SatirEkle.h"
#include "support/TestDegerleri.h"

namespace listelertest {

// An amount from its C text ("1234.56"), as every test program writes one.
using mvx::test::tl;
inline QVariant para(const char* c) { return QVariant::fromValue(tl(c)); }

// Compares the document's dump with the reviewed file golden/<ad>.txt; with MVX_CIKTI_KLASORU set
// also writes the document there as <ad>.pdf, .xlsx and .rtf, for a look at the pages.
rpt::GoldenResult altinDosya(const rpt::Document& belge, const QString& ad);

// Runs a poppler tool (pdfinfo, pdftotext) on a file and returns what it wrote.
QString popplerCiktisi(const QString& arac, const QStringList& argumanlar);

// The texts of a field on a page, in printing order.
QStringList metinler(const rpt::Page& sayfa, const QString& alan);
// The text a field printed on the line of the n-th text of `satirAlani` (a text printed at the
// same height); empty when the field printed nothing there.
QString satirdaki(const rpt::Page& sayfa, const QString& satirAlani, int n, const QString& alan);

// The amounts printed in a field over a page (empty texts read 0), added.
Para toplami(const rpt::Page& sayfa, const QString& alan);
// A printed amount ("1.234,56", empty for 0).
Para tutarOku(const QString& metin);
// Every footer's running total of each field (detail field, its total) is what the field printed on
// its page and the pages before it, at least one reaches `enAzHane` digits before its decimals, and
// no text of the footers prints over another.
void toplamlarTutar(const rpt::Document& belge, const QList<QPair<QString, QString>>& alanlar, int enAzHane);

// While one lives, the files the program opens with the desktop's program are noted here instead.
class AcilanDosyalar : public QObject {
  Q_OBJECT
 public:
  AcilanDosyalar();
  ~AcilanDosyalar() override;
  QStringList yollar;

 public slots:
  void ac(const QUrl& url);
};

class ListelerTesti : public mvx::test::SablonluProgram {
 protected:
  static constexpr int kAy = 3;

  void SetUp() override;

  // A person of month `ay` (default the working month) of kind `tur`; `ek` overrides or adds columns.
  void kisiEkle(int no, const QString& ad, const QString& soyad, int tur = 0, const QVariantMap& ek = {}, int ay = kAy);
  // A result row of `tablo` (Personel_Aylik_Hesap by default).
  void sonucEkle(int no, int ay, const QVariantMap& tutarlar,
                 const QString& tablo = QStringLiteral("Personel_Aylik_Hesap"));
  // A promotion row of the month (Per_Yil the working year unless given).
  void terfiEkle(int no, const QVariantMap& degerler, int ay = kAy);
  // A difference period defined in month `sbAy`.
  void farkTanimi(int sbAy, int farkNo, const QString& aciklama);
  // The month's constants: the given columns changed.
  void sabitDegistir(const QVariantMap& degerler, int ay = kAy);
  // The approval texts of the month and the list's choice of blocks 1..4.
  void onayYaz(const QString& listeAdi, int ay = kAy);
  // The general parameters of the period in force, from its month's constants, with the leavers
  // hidden or not.
  void genelParametreler(bool ayrilanlarGizli, bool aylikHesaplama = false);

  // The rows below go into `db` (another institution's payroll database) until hedefBirak().
  void hedefAl(const mvx::db::Database& db) { hedef_ = db; }
  void hedefBirak() { hedef_ = {}; }
  const mvx::db::Database& hedef() const { return hedef_.isOpen() ? hedef_ : durum().BordroDb; }
  // The payroll database of another institution of the working year, made from the template.
  mvx::db::Database kurumBordrosu(int kurumNo);
  void okulEkle(int no, const QString& ad);
  static void terfiSutunlariEkle(const mvx::db::Database& db);

  mvx::liste::KayitliIlerleme ilerleme;

 private:
  mvx::db::Database hedef_;
};

}  // namespace listelertest
