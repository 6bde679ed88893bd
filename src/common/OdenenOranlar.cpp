/*
 * Finds out which premium rates a set of result rows was paid by, and works a premium out of its
 * base. OdenenOranlariOku selects the rows, passes over those with a zero base, turns each other
 * row into optional rates and folds them into an OdenenOranlar through ekle. The caller then takes
 * the common rates from oranlar(), or the reason there are none from aciklama(). The column table
 * fixes one order for the select list, the bound values and the reading back, so the three must
 * keep going through it.
 */
#include "common/OdenenOranlar.h"

#include <QStringList>
#include <array>

#include "common/Okuyucular.h"
#include "platform/db/Schema.h"

namespace Odenen {

namespace {

using P = PrimOranlari;

const std::array<PrimOraniSutunu, 12> kSutunlar{{
    {u"Per_PrimOrani_SskDevlet", &P::sskDevlet},
    {u"Per_PrimOrani_SskKisi", &P::sskKisi},
    {u"Per_PrimOrani_EmekliDevlet", &P::emekliDevlet},
    {u"Per_PrimOrani_EmekliKisi", &P::emekliKisi},
    {u"Per_PrimOrani_IssizlikDevlet", &P::issizlikDevlet},
    {u"Per_PrimOrani_IssizlikKisi", &P::issizlikKisi},
    {u"Per_PrimOrani_YaslilikDevlet", &P::yaslilikDevlet},
    {u"Per_PrimOrani_YaslilikKisi", &P::yaslilikKisi},
    {u"Per_PrimOrani_SaglikDevlet", &P::saglikDevlet},
    {u"Per_PrimOrani_SaglikKisi", &P::saglikKisi},
    {u"Per_PrimOrani_KisaVadeliDevlet", &P::kisaVadeliDevlet},
    {u"Per_PrimOrani_KisaVadeliEmekli", &P::kisaVadeliEmekli},
}};

// Writes the list as JSON text, {3, 7} as "[3,7]", so that a list of whatever length binds as one
// parameter for json_each. An empty list gives "[]".
QString jsonListe(const QList<int>& l) {
  QStringList s;
  s.reserve(l.size());
  for (int v : l) s << QString::number(v);
  return u'[' + s.join(u',') + u']';
}

}  // namespace

std::span<const PrimOraniSutunu> PrimOraniSutunlari() { return kSutunlar; }

QString PrimOraniSutunListesi(QStringView onEk) {
  QStringList l;
  for (const PrimOraniSutunu& s : kSutunlar) l << onEk.toString() + s.ad.toString();
  return l.join(QStringLiteral(", "));
}

QVariantList PrimOraniDegerleri(const PrimOranlari& o) {
  QVariantList l;
  for (const PrimOraniSutunu& s : kSutunlar) l << QVariant(o.*s.uye);
  return l;
}

std::optional<PrimOranlari> PrimOranlariniOku(const std::function<QVariant(int)>& deger) {
  PrimOranlari o;
  for (int i = 0; i < int(kSutunlar.size()); ++i) {
    const QVariant v = deger(i);
    if (v.isNull()) return std::nullopt;
    bool sayi = false;
    const double d = v.toDouble(&sayi);
    // A value that does not convert to a number counts like Null; storing it as 0 would pass for a
    // real rate.
    if (!sayi) return std::nullopt;
    o.*kSutunlar[size_t(i)].uye = d;
  }
  return o;
}

// Kayitsiz is final and outranks Farkli. Rows with rates A, A, B go Ayni, Ayni, Farkli; one row
// without rates after them still makes it Kayitsiz.
void OdenenOranlar::ekle(const std::optional<PrimOranlari>& satirinki) {
  if (durum_ == Durum::Kayitsiz) return;
  if (!satirinki) {
    durum_ = Durum::Kayitsiz;
    return;
  }
  switch (durum_) {
    case Durum::SatirYok:
      durum_ = Durum::Ayni;
      oranlar_ = *satirinki;
      break;
    case Durum::Ayni:
      if (!(oranlar_ == *satirinki)) durum_ = Durum::Farkli;
      break;
    default:
      break;
  }
}

void OdenenOranlar::ekle(const OdenenOranlar& diger) {
  switch (diger.durum_) {
    case Durum::SatirYok: break;
    case Durum::Ayni: ekle(std::optional(diger.oranlar_)); break;
    case Durum::Kayitsiz: ekle(std::nullopt); break;
    // Handled apart from ekle of a single row, as oranlar_ does not describe the rows once they
    // differ.
    case Durum::Farkli:
      if (durum_ != Durum::Kayitsiz) durum_ = Durum::Farkli;
      break;
  }
}

std::optional<PrimOranlari> OdenenOranlar::oranlar() const {
  if (durum_ != Durum::Ayni) return std::nullopt;
  return oranlar_;
}

QString OdenenOranlar::aciklama() const {
  switch (durum_) {
    case Durum::Kayitsiz:
      return QStringLiteral("SGK prim toplamları ödenen primlerin toplamıdır, matrahtan hesaplanmadı: satırların "
                            "ödendiği prim oranları kayıtlı değil.");
    case Durum::Farkli:
      return QStringLiteral("SGK prim toplamları ödenen primlerin toplamıdır, matrahtan hesaplanmadı: satırlar "
                            "farklı prim oranlarıyla ödenmiş.");
    default:
      return {};
  }
}

OdenenOranlar OdenenOranlariOku(const mvx::db::Database& db, const OdenenSatirlar& s) {
  OdenenOranlar o;
  if (s.aylar.isEmpty() || s.kisiler.isEmpty()) return o;
  const std::optional<mvx::db::TableInfo> tanim = mvx::db::readTable(db, s.tablo);
  if (!tanim) return o;
  for (const QString& sutun : {s.kisiSutunu, s.matrahSutunu, QStringLiteral("Per_Ay")})
    if (!tanim->column(sutun)) return o;
  // All twelve columns or none: if one is missing, only the base is selected and every row with a
  // base counts as Kayitsiz.
  bool hepsi = true;
  for (const PrimOraniSutunu& p : kSutunlar) hepsi = hepsi && tanim->column(p.ad) != nullptr;
  // The base is read as the program reads an amount (some tables keep it as regional text): a row
  // whose base reads 0 paid no premium and does not count.
  const QString sql =
      QStringLiteral("SELECT %1%2 FROM %3 WHERE %4 IN (SELECT value FROM json_each(?)) AND Per_Ay IN "
                     "(SELECT value FROM json_each(?))")
          .arg(mvx::db::quoteIdentifier(s.matrahSutunu),
               hepsi ? QStringLiteral(", ") + PrimOraniSutunListesi() : QString(), mvx::db::quoteIdentifier(s.tablo),
               mvx::db::quoteIdentifier(s.kisiSutunu));
  for (mvx::db::Cursor c = db.query(sql, {jsonListe(s.kisiler), jsonListe(s.aylar)}); c.next();) {
    if (MGenel::NullToCurrency(c.value(0)).isZero()) continue;
    if (!hepsi) {
      o.ekle(std::nullopt);
      continue;
    }
    // Column 0 is the base, so the i-th rate stands at i + 1.
    o.ekle(PrimOranlariniOku([&c](int i) { return c.value(i + 1); }));
  }
  return o;
}

Para MatrahtanPrim(const Para& matrah, double oran, long yuvarlama) { return MatrahtanPrim({{matrah, oran}}, yuvarlama); }

Para MatrahtanPrim(std::initializer_list<MatrahPayi> paylar, long yuvarlama) {
  Para toplam;
  // Each part is taken to four decimals before the sum: 1000.55 at 14 gives 140.0770, 200 at 7.5
  // gives 15.0000, and the total 155.0770 is rounded once to 155.08.
  for (const MatrahPayi& p : paylar) toplam += Para::fromDoubleBankers(p.matrah.toDouble() * p.oran / 100.0);
  return genelmodule::RoundByCoefficient(toplam, yuvarlama);
}

}  // namespace Odenen
