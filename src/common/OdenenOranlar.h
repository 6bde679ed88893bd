#pragma once
// What a payment was paid by, kept on its result row: the month's premium rates as the payer took
// them (Personel_Aylik_Hesap, Personel_Kistel, Ekders_Hesaplari and Personel_FazlaMesai carry the
// same twelve columns). A document printed later reads the rates of the rows it prints from here,
// never from the month's constants row: a rate changed on the constants screen after the payment
// changes what the next payment pays, not what the printed documents say was paid.
//
// The documents that work the premium totals out of the premium base ("SGK matrahtan hesapla")
// apply the rates their rows were paid by. Rows paid before the rates were kept carry none (Null):
// such a document, and one whose rows were paid by different rates, prints the premiums paid (the
// sums of the rows) and says why (OdenenOranlar::aciklama()).
//
//   Odenen::OdenenOranlar o = Odenen::OdenenOranlariOku(db, kaynak);
//   if (const auto r = o.oranlar()) toplam = Odenen::MatrahtanPrim(matrah, r->yaslilikDevlet);
//   else not_ = o.aciklama();

#include <QList>
#include <QString>
#include <QStringView>
#include <QVariantList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace Odenen {

// The month's premium rates (per cent) as a payer applied them: a rate kept as Single is its 32-bit
// value, one kept as Currency its four-decimal value, each as the double the payer multiplied by.
struct PrimOranlari {
  double sskDevlet = 0, sskKisi = 0;            // the single SSK shares (years before 2015)
  double emekliDevlet = 0, emekliKisi = 0;      // retired insured staff (the support premium)
  double issizlikDevlet = 0, issizlikKisi = 0;  // unemployment insurance
  double yaslilikDevlet = 0, yaslilikKisi = 0;  // old age, invalidity and death (from 2015)
  double saglikDevlet = 0, saglikKisi = 0;      // general health insurance (from 2015)
  double kisaVadeliDevlet = 0, kisaVadeliEmekli = 0;  // short-term branches, retired staff's apart
  bool operator==(const PrimOranlari&) const = default;
};

// The twelve columns, in one order: the same names in every result table that keeps them.
struct PrimOraniSutunu {
  QStringView ad;
  double PrimOranlari::*uye;
};
std::span<const PrimOraniSutunu> PrimOraniSutunlari();
// The column names joined for a statement ("Per_PrimOrani_SskDevlet, ..."), each after `onEk`
// ("h." for a table alias).
QString PrimOraniSutunListesi(QStringView onEk = {});
// The values to bind, in the columns' order.
QVariantList PrimOraniDegerleri(const PrimOranlari& o);
// A row's rates from its twelve values in the columns' order (`deger(i)` gives the i-th); nullopt
// when the row keeps none (any of them Null: written before the rates were kept).
std::optional<PrimOranlari> PrimOranlariniOku(const std::function<QVariant(int)>& deger);

// The rates of the rows a document prints, gathered row by row.
class OdenenOranlar {
 public:
  enum class Durum {
    SatirYok,  // no row with a premium base
    Ayni,      // every row paid by the same rates
    Kayitsiz,  // a row paid before the rates were kept
    Farkli     // rows paid by different rates
  };
  void ekle(const std::optional<PrimOranlari>& satirinki);
  void ekle(const OdenenOranlar& diger);
  Durum durum() const { return durum_; }
  // The rates every printed row was paid by; nullopt unless durum() is Ayni.
  std::optional<PrimOranlari> oranlar() const;
  // What a document prints when it gives the premiums paid in place of the totals worked out of
  // the base (Kayitsiz, Farkli); empty otherwise.
  QString aciklama() const;

 private:
  Durum durum_ = Durum::SatirYok;
  PrimOranlari oranlar_;
};

// Where a document's rows are: a result table, its person column, its premium-base column, the
// months (Per_Ay) and the persons printed. Only rows with a premium base count.
struct OdenenSatirlar {
  QString tablo;
  QString kisiSutunu = QStringLiteral("Per_Sira_No");
  QString matrahSutunu;
  QList<int> aylar;
  QList<int> kisiler;
};
// The rates of those rows, read in one query. A table without the columns (an older database not
// yet checked) counts as rows paid before the rates were kept.
OdenenOranlar OdenenOranlariOku(const mvx::db::Database& db, const OdenenSatirlar& satirlar);

// A premium worked out of the premium base at `oran` per cent: base x rate / 100 taken to four
// decimals, then to two by the rounding coefficient (genelmodule::RoundByCoefficient).
Para MatrahtanPrim(const Para& matrah, double oran, long yuvarlama = 1);
// One premium over parts of the base at their own rates (the retired staff's part at theirs): each
// base x rate / 100 taken to four decimals, their sum rounded once.
struct MatrahPayi {
  Para matrah;
  double oran = 0;
};
Para MatrahtanPrim(std::initializer_list<MatrahPayi> paylar, long yuvarlama = 1);

}  // namespace Odenen
