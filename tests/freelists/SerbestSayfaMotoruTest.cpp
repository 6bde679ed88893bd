// The free listing's pages: rows per page from the paper and margins, which rows each page shows
// with headings on the first or on every page, cut cells, centring, and the print settings that
// feed the engine.
#include "freelists/SerbestListeAyarlari.h"
#include "freelists/SerbestSayfaMotoru.h"

#include "platform/report/Export.h"
#include "platform/report/Golden.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mvx::serbest;

namespace {

Listeleme liste(int satir, QList<double> genislikler = {16, 8}) {
  Listeleme l;
  for (int i = 0; i < genislikler.size(); ++i) {
    l.basliklar << QStringLiteral("Sütun %1").arg(i + 1);
    l.tipKodlari << kMetin;
  }
  l.genislikler = genislikler;
  for (int i = 1; i <= satir; ++i) {
    QStringList r;
    for (int c = 0; c < genislikler.size(); ++c) r << QStringLiteral("S%1C%2").arg(i).arg(c + 1);
    l.satirlar.push_back(r);
  }
  return l;
}

SayfaAyari a4(bool herSayfaya) {
  SayfaAyari a;
  a.sayfaCinsi = QStringLiteral("A4");
  a.ustBosluk = 20;
  a.altBosluk = 20;
  a.basliklarHerSayfaya = herSayfaya;
  return a;
}

// The grid rows a page shows, as the sequence numbers printed on it.
QStringList siraNumaralari(const rpt::Page& p) {
  QStringList s;
  for (const rpt::TextItem* t : p.texts(QStringLiteral("hucre")))
    if (t->font.bold && !t->text.startsWith(QStringLiteral("Sütun"))) s << t->text;
  return s;
}

int cizgiSayisi(const rpt::Page& p) {
  int n = 0;
  for (const auto& i : p.items) n += i.asLine() != nullptr;
  return n;
}

TEST(SerbestSayfa, YuzYirmiSatirA4BasliklarIlkSayfadaVeHerSayfada) {
  struct Durum {
    bool herSayfaya;
    std::vector<std::pair<int, int>> sayfalar;
  };
  for (const Durum& d : {Durum{false, {{1, 49}, {50, 99}, {100, 120}}}, Durum{true, {{1, 49}, {50, 98}, {99, 120}}}}) {
    SCOPED_TRACE(d.herSayfaya);
    const Listeleme l = liste(120);
    const SerbestSayfaMotoru m(l, a4(d.herSayfaya));
    EXPECT_FALSE(m.hazirlikHatasi());
    EXPECT_EQ(m.satirSayisi(), 50);
    ASSERT_EQ(m.sayfaSayisi(), 3);
    for (int s = 1; s <= 3; ++s) {
      EXPECT_EQ(m.ilkSatir(s), d.sayfalar[size_t(s - 1)].first);
      EXPECT_EQ(m.sonSatir(s), d.sayfalar[size_t(s - 1)].second);
      const rpt::Page p = m.sayfa(s);
      const QStringList no = siraNumaralari(p);
      EXPECT_EQ(no.first(), QString::number(d.sayfalar[size_t(s - 1)].first));
      EXPECT_EQ(no.last(), QString::number(d.sayfalar[size_t(s - 1)].second));
      EXPECT_EQ(p.allTexts().contains(QStringLiteral("Sütun 1")), s == 1 || d.herSayfaya);
      // The grid lines cover all 50 rows on the short last page too: frame 4, 49 rows, 2 columns.
      EXPECT_EQ(cizgiSayisi(p), 4 + 49 + 2);
    }
  }
}

TEST(SerbestSayfa, SatirSayisiYuvarlamaVeReddedilenAyarlar) {
  EXPECT_EQ(yuvarla(2.5), 2);
  EXPECT_EQ(yuvarla(3.5), 4);
  EXPECT_EQ(tamamla(2.0), 2);
  EXPECT_EQ(tamamla(2.01), 3);
  const Listeleme l = liste(10);
  SayfaAyari a = a4(false);
  a.ustBosluk = 12.5;  // 297 - 32.5 = 264.5 -> 264 (half to even) / 5 = 52 -> 51
  EXPECT_EQ(SerbestSayfaMotoru(l, a).satirSayisi(), 51);
  a.sigdirmaOrani = 0.5;  // 5 x 0.5 = 2.5 -> 2: 264 / 2 = 132 -> 131
  EXPECT_EQ(SerbestSayfaMotoru(l, a).satirSayisi(), 131);
  a.sigdirmaOrani = 0.09;  // 5 x 0.09 rounds to 0: no rows
  EXPECT_TRUE(SerbestSayfaMotoru(l, a).hazirlikHatasi());
  a.sigdirmaOrani = 1;
  a.ustBosluk = 140;
  a.altBosluk = 148;  // 9 mm left: one row less one
  const SerbestSayfaMotoru m(l, a);
  ASSERT_TRUE(m.hazirlikHatasi());
  EXPECT_EQ(m.sayfaSayisi(), 0);
  EXPECT_TRUE(m.sayfa(1).items.empty());
}

TEST(SerbestSayfa, UzunHucreUcNoktaylaSutundaKalir) {
  Listeleme l = liste(1, {6});
  l.satirlar[0][0] = u"ÇOK UZUN BİR SOYADI OLAN KİŞİ"_qs;
  const rpt::Page p = SerbestSayfaMotoru(l, a4(false)).sayfa(1);
  const auto hucreler = p.texts(QStringLiteral("hucre"));
  const rpt::TextItem* kesik = nullptr;
  for (const auto* t : hucreler)
    if (t->text.endsWith(QStringLiteral("..."))) kesik = t;
  ASSERT_TRUE(kesik);
  EXPECT_TRUE(u"ÇOK UZUN BİR SOYADI OLAN KİŞİ"_qs.startsWith(kesik->text.chopped(3)));
  EXPECT_LT(metinGenisligi(kesik->text, 8), 12 - 1.5);
  EXPECT_EQ(bilgiKisalt(QStringLiteral("   "), 10, 8), QString());
}

TEST(SerbestSayfa, SiraNumarasizCizelgeIlkAlanlaBaslarOrtalamaSigdirmaOranli) {
  const Listeleme l = liste(3);
  SayfaAyari a = a4(false);
  a.siraNumarasiVer = false;
  a.solBosluk = 15;
  const rpt::Page p = SerbestSayfaMotoru(l, a).sayfa(1);
  // The first vertical line lies on the table's left edge, x0 = the left margin.
  const rpt::Twips x0 = rpt::Twips(std::lround(15 * 56.7));
  int solda = 0;
  for (const auto& i : p.items)
    if (const auto* c = i.asLine(); c && c->a.x() == x0 && c->b.x() == x0) ++solda;
  EXPECT_EQ(solda, 2);  // the frame and the first column line
  EXPECT_TRUE(siraNumaralari(p).isEmpty());

  a.cizelgeOrtalansin = true;
  a.sigdirmaOrani = 0.5;
  const SerbestSayfaMotoru m(l, a);
  const double w = m.cizelgeGenisligi();
  EXPECT_DOUBLE_EQ(w, 2 * 16 + 2 * 8);
  const double beklenen = 0.5 * (211 - w * 0.5 / 2 * 2) / 1;  // k × (paper / 2 − W × ratio / 2)
  const rpt::Page q = m.sayfa(1);
  const auto* ilk = q.items.front().asLine();
  ASSERT_TRUE(ilk);
  // Centred; the page is placed inside the 5 mm margin (its page number stands 3 mm above the
  // bottom edge, so the whole page is set 1,6 % smaller), which moves the line by a few twips.
  EXPECT_NEAR(ilk->a.x(), rpt::Twips(std::lround(0.5 * (211.0 / 2 - w * 0.5 / 2) * 56.7)), 10);
  (void)beklenen;
}

TEST(SerbestSayfa, TarihSayfaNumarasiVeBasliklar) {
  const Listeleme l = liste(120);
  SayfaAyari a = a4(false);
  a.ustBaslik = QStringLiteral("PERSONEL LİSTESİ");
  a.altBaslik = QStringLiteral("Müdür");
  a.altBaslikHerSayfaya = true;
  a.tarih = QStringLiteral("15.12.2026");
  a.sayfaNoAlt = true;
  const SerbestSayfaMotoru m(l, a);
  const rpt::Page p1 = m.sayfa(1), p2 = m.sayfa(2);
  EXPECT_EQ(p1.text(QStringLiteral("ustBaslik")), QStringLiteral("PERSONEL LİSTESİ"));
  EXPECT_FALSE(p2.has(QStringLiteral("ustBaslik")));
  EXPECT_EQ(p2.text(QStringLiteral("altBaslik")), QStringLiteral("Müdür"));
  EXPECT_EQ(p1.text(QStringLiteral("tarih")), QStringLiteral("15.12.2026"));
  EXPECT_FALSE(p2.has(QStringLiteral("tarih")));
  EXPECT_EQ(p2.texts(QStringLiteral("sayfaNo")).size(), 2u);
  EXPECT_EQ(p2.text(QStringLiteral("sayfaNo")), QStringLiteral("2"));
  a.tarih = QStringLiteral("__.__.____");
  EXPECT_FALSE(SerbestSayfaMotoru(l, a).sayfa(1).has(QStringLiteral("tarih")));
}

TEST(SerbestSayfa, SayfaDokumuVePdf) {
  Listeleme l = liste(0, {12, 12, 6});
  l.basliklar = {QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Tutar")};
  l.satirlar = {{u"Ayşe"_qs, u"ÖZTÜRK"_qs, "1234,5"}, {u"Ömer"_qs, u"ÇELİK"_qs, "800"},
                {u"İsmail"_qs, u"IŞIK GÜNDOĞDU KARAAĞAÇLI"_qs, ""}};
  DokumOzellikleri o;
  o.ustBaslik = QStringLiteral("ARALIK 2026 MAAŞ LİSTESİ");
  o.kagitTuru = QStringLiteral("A4");
  const SayfaAyari a = sayfaAyari(o, QStringLiteral("15.12.2026"), true, true, true);
  const SerbestSayfaMotoru m(l, a);
  rpt::Document d;
  d.append(m.sayfa(1));
  const auto g = rpt::compareGolden(d.dump(), QStringLiteral(MVX_TEST_DATA_DIR "/golden/serbest_liste.txt"));
  EXPECT_TRUE(g.ok) << g.message.toStdString();
  const QString pdf = qEnvironmentVariable("MVX_SERBEST_PDF");
  if (!pdf.isEmpty()) {
    EXPECT_TRUE(rpt::exportPdf(d, pdf));
  }
}

TEST(SerbestAyarlar, KenarBosluklariKagitAdlariVeSigdirma) {
  EXPECT_EQ(kenarBoslugu(QStringLiteral("12,5")), 12.5);
  EXPECT_EQ(kenarBoslugu(QStringLiteral(" 10 ")), 10.0);
  EXPECT_FALSE(kenarBoslugu(QStringLiteral(",")));
  EXPECT_FALSE(kenarBoslugu(QString()));
  EXPECT_FALSE(kenarBoslugu(QStringLiteral("1,2,3")));
  EXPECT_FALSE(kenarBoslugu(QStringLiteral("1a")));
  EXPECT_TRUE(kenarKarakteriKabul(QStringLiteral("12"), u','));
  EXPECT_FALSE(kenarKarakteriKabul(QStringLiteral("12,"), u','));
  EXPECT_FALSE(kenarKarakteriKabul(QStringLiteral("12"), u'.'));
  DokumOzellikleri o;
  EXPECT_TRUE(hazirlanabilir(o));
  o.altBosluk = QStringLiteral(",");
  EXPECT_FALSE(hazirlanabilir(o));
  for (const QString& ad : kagitTurleri()) EXPECT_EQ(kagitAdi(kagitKodu(ad)), ad);

  // A table exactly as wide as the paper less the side margins is too wide.
  SayfaAyari a;  // "DF": 210 mm, margins 10 and 10: 190 mm
  const Listeleme tam = liste(1, {(190 - 8.4) / 2});
  EXPECT_EQ(sigdirmaGerekir(tam, a), 1.0);
  const Listeleme genis = liste(1, {(380 - 8.4) / 2});
  EXPECT_DOUBLE_EQ(*sigdirmaGerekir(genis, a), 0.5);
  EXPECT_FALSE(sigdirmaGerekir(liste(1, {50}), a));
}

}  // namespace
