// What a payment was paid by, as the documents read it: the rates of the rows a document prints
// are one set (then a premium is worked out of the base at them), none (rows paid before the rates
// were kept) or several; a row without a premium base does not count; a premium of the base is
// rounded once, as worked by hand.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/OdenenOranlar.h"
#include "platform/db/Database.h"

namespace {

using Odenen::OdenenOranlar;
using Odenen::PrimOranlari;
using D = OdenenOranlar::Durum;

Para P(const char* c) { return *Para::fromCText(QString::fromLatin1(c)); }

PrimOranlari oranlar(double yaslilikDevlet) {
  PrimOranlari o;
  o.yaslilikDevlet = yaslilikDevlet;
  o.yaslilikKisi = 9;
  o.saglikDevlet = 7.5;
  return o;
}

TEST(OdenenOranlar, TheRowsRatesAreOneSetNoneOrSeveral) {
  struct Durum {
    const char* ad;
    std::vector<std::optional<PrimOranlari>> satirlar;
    D durum;
  } durumlar[] = {
      {"no row", {}, D::SatirYok},
      {"one row", {oranlar(11)}, D::Ayni},
      {"rows alike", {oranlar(11), oranlar(11), oranlar(11)}, D::Ayni},
      {"a rate changed between rows", {oranlar(11), oranlar(12)}, D::Farkli},
      {"a row paid before the rates were kept", {oranlar(11), std::nullopt, oranlar(11)}, D::Kayitsiz},
      // A row without rates decides, whatever comes before or after it.
      {"different, then one without", {oranlar(11), oranlar(12), std::nullopt}, D::Kayitsiz},
      {"without, then different", {std::nullopt, oranlar(11), oranlar(12)}, D::Kayitsiz},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    OdenenOranlar o;
    for (const auto& s : d.satirlar) o.ekle(s);
    EXPECT_EQ(o.durum(), d.durum);
    EXPECT_EQ(o.oranlar().has_value(), d.durum == D::Ayni);
    if (d.durum == D::Ayni) EXPECT_EQ(o.oranlar()->yaslilikDevlet, 11);
    // Only a document that cannot work the totals out says why.
    EXPECT_EQ(o.aciklama().isEmpty(), d.durum == D::Ayni || d.durum == D::SatirYok);
    // Gathered source by source, the same.
    OdenenOranlar toplu, parca;
    for (const auto& s : d.satirlar) {
      parca = {};
      parca.ekle(s);
      toplu.ekle(parca);
    }
    EXPECT_EQ(toplu.durum(), d.durum);
  }
  OdenenOranlar kayitsiz, farkli;
  kayitsiz.ekle(std::nullopt);
  farkli.ekle(oranlar(11));
  farkli.ekle(oranlar(12));
  EXPECT_EQ(kayitsiz.aciklama(), QStringLiteral("SGK prim toplamları ödenen primlerin toplamıdır, matrahtan "
                                                "hesaplanmadı: satırların ödendiği prim oranları kayıtlı değil."));
  EXPECT_EQ(farkli.aciklama(), QStringLiteral("SGK prim toplamları ödenen primlerin toplamıdır, matrahtan "
                                              "hesaplanmadı: satırlar farklı prim oranlarıyla ödenmiş."));
}

// Worked by hand: each product to four decimals, then to the kuruş, a half away from zero.
TEST(OdenenOranlar, APremiumOfTheBaseIsRoundedOnce) {
  EXPECT_EQ(Odenen::MatrahtanPrim(P("2001.00"), 11), P("220.11"));
  EXPECT_EQ(Odenen::MatrahtanPrim(P("2001.00"), 7.5), P("150.08"));     // 150,075
  EXPECT_EQ(Odenen::MatrahtanPrim(P("2001.00"), 2.25), P("45.02"));     // 45,0225
  EXPECT_EQ(Odenen::MatrahtanPrim(P("1000.50"), 5), P("50.03"));        // 50,025
  EXPECT_EQ(Odenen::MatrahtanPrim(P("10000.00"), double(7.55f)), P("755.00"));
  EXPECT_EQ(Odenen::MatrahtanPrim(P("-1000.50"), 5), P("-50.03"));
}

TEST(OdenenOranlar, TheColumnsAreTwelveAndNamedOnce) {
  const auto s = Odenen::PrimOraniSutunlari();
  ASSERT_EQ(s.size(), 12u);
  EXPECT_EQ(s[0].ad, u"Per_PrimOrani_SskDevlet");
  EXPECT_TRUE(Odenen::PrimOraniSutunListesi(u"h.").startsWith(QStringLiteral("h.Per_PrimOrani_SskDevlet, h.Per_PrimOrani_SskKisi")));
  PrimOranlari o;
  o.kisaVadeliEmekli = 2.5;
  const QVariantList d = Odenen::PrimOraniDegerleri(o);
  ASSERT_EQ(d.size(), 12);
  EXPECT_EQ(d[11].toDouble(), 2.5);
  EXPECT_EQ(Odenen::PrimOranlariniOku([&d](int i) { return d[i]; }), o);
  EXPECT_EQ(Odenen::PrimOranlariniOku([&d](int i) { return i == 4 ? QVariant() : d[i]; }), std::nullopt);
}

// The reader: the rows of the persons and months asked, those with a premium base (a base kept as
// regional text reads as one), a table without the columns as rows paid before they were kept.
TEST(OdenenOranlar, TheReaderTakesTheRowsWithABaseOfThePersonsAndMonthsAsked) {
  QTemporaryDir klasor;
  ASSERT_TRUE(klasor.isValid());
  const mvx::db::Database db = mvx::db::Database::open(QStringLiteral("OdenenOranlar"), klasor.filePath(QStringLiteral("t.db")),
                                                       mvx::db::OpenMode::Create);
  db.execute(QStringLiteral("CREATE TABLE Sonuc (Per_No LONG, Per_Ay BYTE, Matrah TEXT(20), %1)")
                 .arg(Odenen::PrimOraniSutunListesi().replace(QStringLiteral(","), QStringLiteral(" DOUBLE,")) +
                      QStringLiteral(" DOUBLE")));
  db.execute(QStringLiteral("CREATE TABLE Eski (Per_No LONG, Per_Ay BYTE, Matrah CURRENCY)"));
  const auto ekle = [&db](int no, int ay, const QVariant& matrah, const std::optional<PrimOranlari>& o) {
    mvx::db::Params p{no, ay, matrah};
    const QVariantList d = o ? Odenen::PrimOraniDegerleri(*o) : QVariantList(12);
    for (const QVariant& v : d) p.add(v);
    db.execute(QStringLiteral("INSERT INTO Sonuc VALUES (?, ?, ?%1)").arg(QStringLiteral(", ?").repeated(12)), p);
  };
  ekle(1, 3, QStringLiteral("1000,50"), oranlar(11));
  ekle(2, 3, QStringLiteral("1000,50"), oranlar(11));
  ekle(3, 3, QStringLiteral("500,00"), oranlar(12));    // paid after the rate changed
  ekle(4, 3, QVariant(), std::nullopt);                  // no base: paid nothing
  ekle(5, 3, QStringLiteral("700,00"), std::nullopt);    // paid before the rates were kept
  ekle(1, 4, QStringLiteral("1000,50"), oranlar(13));    // another month
  const auto oku = [&db](const QString& tablo, const QList<int>& kisiler, const QList<int>& aylar = {3}) {
    return Odenen::OdenenOranlariOku(db, {tablo, QStringLiteral("Per_No"), QStringLiteral("Matrah"), aylar, kisiler});
  };
  EXPECT_EQ(oku(QStringLiteral("Sonuc"), {1, 2}).durum(), D::Ayni);
  EXPECT_EQ(oku(QStringLiteral("Sonuc"), {1, 2}).oranlar()->yaslilikDevlet, 11);
  EXPECT_EQ(oku(QStringLiteral("Sonuc"), {1, 2, 4}).durum(), D::Ayni);
  EXPECT_EQ(oku(QStringLiteral("Sonuc"), {1, 3}).durum(), D::Farkli);
  EXPECT_EQ(oku(QStringLiteral("Sonuc"), {1, 5}).durum(), D::Kayitsiz);
  EXPECT_EQ(oku(QStringLiteral("Sonuc"), {4}).durum(), D::SatirYok);
  EXPECT_EQ(oku(QStringLiteral("Sonuc"), {1}, {3, 4}).durum(), D::Farkli);
  EXPECT_EQ(oku(QStringLiteral("Sonuc"), {}).durum(), D::SatirYok);
  db.execute(QStringLiteral("INSERT INTO Eski VALUES (1, 3, 100)"));
  EXPECT_EQ(oku(QStringLiteral("Eski"), {1}).durum(), D::Kayitsiz);
  EXPECT_EQ(oku(QStringLiteral("Yok"), {1}).durum(), D::SatirYok);
  mvx::db::Database::close(QStringLiteral("OdenenOranlar"));
}

}  // namespace
