// Reading the web payroll service's data sets: whole texts, encodings, refused and faulty files,
// the conversion rules of the stored values.

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "exchange/WebVeriSetleri.h"
#include "platform/text/CodePage.h"
#include "exchange/TestVerisi.h"
#include "support/FileTestSupport.h"
#include "support/QtPrinters.h"

using namespace WebBordro;

namespace {

struct Okunan {
  OkumaSonucu sonuc;
  QList<QStringList> kayitlar;
};

Okunan oku(const QByteArray& xml, const QStringList& alanlar = {QStringLiteral("Ad"), QStringLiteral("No")}) {
  Okunan o;
  o.sonuc = VeriSetiOkuBayt(xml, QStringLiteral("Kayit"), alanlar, [&](const QStringList& d) {
    o.kayitlar << d;
    return true;
  });
  return o;
}

}  // namespace

TEST(VeriSetiOkuma, KurumlarDosyasiAlanTablosuylaOkunur) {
  QList<clsKurumlar> l;
  const OkumaSonucu s = KurumlarXmlOku(mvx::test::exchangeVerisi(QStringLiteral("Kurumlar.xml")), [&](const clsKurumlar& k) {
    l << k;
    return true;
  });
  ASSERT_FALSE(s.bozuk) << s.hata.toStdString();
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(l[0].KurumID, u"501");
  EXPECT_EQ(l[0].KurumAdi, u"Atatürk İlkokulu");
  EXPECT_EQ(l[0].MebKodu, u"700100");
  EXPECT_EQ(l[0].EPosta, u"ataturk@meb.k12.tr");
  // The three bank fields carry other names in the file than in the record.
  EXPECT_EQ(l[0].BankaKurumHesapNo, u"987654");
  EXPECT_EQ(l[0].BankaFirmaKodu, u"F-1");
  EXPECT_EQ(l[0].BankaSaymanlikSubeKodu, u"0042");
  // Entities and CDATA are joined into one text, not cut at the first piece.
  EXPECT_EQ(l[1].KurumAdi, u"Ali & Veli <Ortaokulu>");
  EXPECT_EQ(l[1].Adres, u"");
}

TEST(VeriSetiOkuma, KimlikVeVergiNumarasininUzunlukKurallari) {
  QList<clsPersonel> l;
  PersonellerXmlOku(mvx::test::exchangeVerisi(QStringLiteral("Personeller.xml")), [&](const clsPersonel& p) {
    l << p;
    return true;
  });
  ASSERT_EQ(l.size(), 4);
  EXPECT_EQ(l[0].TCKimlikNo, u"12345678901");
  EXPECT_EQ(l[0].VergiNo, u"");          // 4 characters: left empty
  EXPECT_EQ(l[1].TCKimlikNo, u"");       // 10 characters: left empty
  EXPECT_EQ(l[3].VergiNo, u"98765");
  // The four elements the record class carries beside the table's are read as well.
  EXPECT_EQ(l[0].PostaKodu, u"06100");
  EXPECT_EQ(l[0].KidemBaslamaTarihi, u"2001-09-01");
}

// Each case: the bytes of a file, and either the names read or the line of the fault.
struct VeriDurumu {
  const char* ad;
  QByteArray xml;
  QStringList adlar;   // the Ad field of each record, in order
  int hataSatiri;      // > 0: the file is faulty at that line
};

class VeriSetiDurumlari : public ::testing::TestWithParam<VeriDurumu> {};

TEST_P(VeriSetiDurumlari, OkunurYaDaSatiriylaReddedilir) {
  const VeriDurumu& d = GetParam();
  const Okunan o = oku(d.xml);
  if (d.hataSatiri > 0) {
    EXPECT_TRUE(o.sonuc.bozuk);
    EXPECT_EQ(o.sonuc.satir, d.hataSatiri) << o.sonuc.hata.toStdString();
    EXPECT_TRUE(o.sonuc.mesaj(QStringLiteral("X.Xml")).contains(QStringLiteral("X.Xml, satır %1").arg(d.hataSatiri)));
    return;
  }
  ASSERT_FALSE(o.sonuc.bozuk) << o.sonuc.hata.toStdString();
  QStringList adlar;
  for (const auto& k : o.kayitlar) adlar << k[0];
  EXPECT_EQ(adlar, d.adlar);
}

QByteArray utf16(const QString& s) {
  QByteArray b("\xFF\xFE", 2);
  b.append(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
  return b;
}

INSTANTIATE_TEST_SUITE_P(
    Dosyalar, VeriSetiDurumlari,
    ::testing::Values(
        VeriDurumu{"CrLfVeBom", QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<NewDataSet>\r\n<Kayit>\r\n<Ad>Şükrü</Ad>\r\n</Kayit>\r\n</NewDataSet>\r\n"),
              {QStringLiteral("Şükrü")}, 0},
        VeriDurumu{"Utf16", utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><NewDataSet><Kayit><Ad>Çağrı</Ad></Kayit></NewDataSet>")),
              {QStringLiteral("Çağrı")}, 0},
        VeriDurumu{"Windows1254", QByteArray("<?xml version=\"1.0\" encoding=\"windows-1254\"?><NewDataSet><Kayit><Ad>\xDE\xFD\xF0\xFE\xDD</Ad></Kayit></NewDataSet>"),
              {QStringLiteral("Şığşİ")}, 0},
        VeriDurumu{"Iso88599", QByteArray("<?xml version='1.0' encoding='ISO-8859-9'?><NewDataSet><Kayit><Ad>\xD0\xFD</Ad></Kayit></NewDataSet>"),
              {QStringLiteral("Ğı")}, 0},
        VeriDurumu{"AlanDisiMetinVeBilinmeyenEleman", QByteArray("<NewDataSet>serbest<Kayit>x<Ad> Ali </Ad><Baska>y</Baska><No>1</No></Kayit></NewDataSet>"),
              {QStringLiteral("Ali")}, 0},
        VeriDurumu{"KayitYok", QByteArray("<NewDataSet></NewDataSet>"), {}, 0},
        VeriDurumu{"TekKayitSondaSaklanir", QByteArray("<NewDataSet><Kayit><Ad>Son</Ad></Kayit></NewDataSet>"), {QStringLiteral("Son")}, 0},
        VeriDurumu{"KapanmamisEtiket", QByteArray("<NewDataSet>\n<Kayit>\n<Ad>Ali</Kayit>\n</NewDataSet>"), {}, 3},
        VeriDurumu{"DoctypeDisVarlik", QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE NewDataSet [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n<NewDataSet><Kayit><Ad>&x;</Ad></Kayit></NewDataSet>"), {}, 2},
        VeriDurumu{"VarlikCogaltma", QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE a [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>\n<NewDataSet><Kayit><Ad>&b;</Ad></Kayit></NewDataSet>"), {}, 2},
        VeriDurumu{"GecersizUtf8", QByteArray("<NewDataSet>\n<Kayit><Ad>\xC3\x28</Ad></Kayit></NewDataSet>"), {}, 2}),
    [](const auto& info) { return std::string(info.param.ad); });

TEST(VeriSetiOkuma, UzunMetinVeDerinIcIceElemanlarOkunur) {
  const QByteArray uzun(10 * 1024 * 1024, 'a');
  Okunan o = oku("<NewDataSet><Kayit><Ad>" + uzun + "</Ad></Kayit></NewDataSet>");
  ASSERT_FALSE(o.sonuc.bozuk);
  ASSERT_EQ(o.kayitlar.size(), 1);
  EXPECT_EQ(o.kayitlar[0][0].size(), uzun.size());

  QByteArray derin = "<NewDataSet><Kayit><Ad>Derin</Ad>";
  for (int i = 0; i < 10000; ++i) derin += "<d>";
  for (int i = 0; i < 10000; ++i) derin += "</d>";
  derin += "</Kayit></NewDataSet>";
  o = oku(derin);
  ASSERT_FALSE(o.sonuc.bozuk) << o.sonuc.hata.toStdString();
  ASSERT_EQ(o.kayitlar.size(), 1);
  EXPECT_EQ(o.kayitlar[0][0], u"Derin");
}

TEST(VeriSetiOkuma, KayitAlicisiDurdurunca) {
  int n = 0;
  const OkumaSonucu s = VeriSetiOkuBayt("<NewDataSet><Kayit><Ad>1</Ad></Kayit><Kayit><Ad>2</Ad></Kayit></NewDataSet>",
                                        QStringLiteral("Kayit"), {QStringLiteral("Ad")}, [&](const QStringList&) {
                                          ++n;
                                          return false;
                                        });
  EXPECT_TRUE(s.durduruldu);
  EXPECT_EQ(n, 1);
}

TEST(VeriSetiOkuma, OlmayanDosyaBozukSayilir) {
  const OkumaSonucu s = VeriSetiOku(mvx::test::exchangeVerisi(QStringLiteral("yok.xml")), QStringLiteral("Kayit"), {}, [](auto&) { return true; });
  EXPECT_TRUE(s.bozuk);
}

TEST(DegerKurallari, Tarih) {
  struct {
    const char* metin;
    QDate beklenen;
  } const durumlar[] = {
      {"2026-03-15", QDate(2026, 3, 15)},
      {"2026-03-15T00:00:00+03:00", QDate(2026, 3, 15)},
      {"2026-13-01", SifirTarih()},     // month 13
      {"2026-02-31", SifirTarih()},     // a day February lacks
      {"1900-01-01", SifirTarih()},     // the year must be over 1900
      {"", SifirTarih()},
      {"15.03.2026", SifirTarih()},
  };
  for (const auto& d : durumlar) EXPECT_EQ(XmlTarihCevir(QString::fromLatin1(d.metin)), d.beklenen) << d.metin;
  EXPECT_EQ(SifirTarih(), QDate(1899, 12, 30));
}

TEST(DegerKurallari, TutarVeSayi) {
  EXPECT_EQ(XmlTutarCevir(QStringLiteral(".56")), Para::fromTenThousandths(5600));
  EXPECT_EQ(XmlTutarCevir(QStringLiteral("1234.5")), Para::fromTenThousandths(12345000));
  EXPECT_EQ(XmlTutarCevir(QStringLiteral("")), Para());
  EXPECT_EQ(XmlTutarCevir(QStringLiteral("  ")), Para());
  EXPECT_EQ(XmlTutarCevir(QStringLiteral("-7.25")), Para::fromTenThousandths(-72500));
  EXPECT_FALSE(XmlTutarCevir(QStringLiteral("on bin")).has_value());
  EXPECT_EQ(XmlSayiCevir(QStringLiteral("42")), 42.0);
  EXPECT_EQ(XmlSayiCevir(QStringLiteral("")), 0.0);
  EXPECT_EQ(XmlSayiCevir(QStringLiteral("abc")), 0.0);
  EXPECT_EQ(XmlSayiCevir(QStringLiteral("1234567890123456789012345")), 0.0);  // no number that fits
}

// Every number of the export is read as its amounts are: "." is the decimal point, never a
// thousands mark ("2.5" is two and a half, not 25).
TEST(DegerKurallari, SayilarTutarlarinBicimiyle) {
  const struct {
    const char* metin;
    std::optional<double> sayi;
  } durumlar[] = {{"2.5", 2.5},      {"0.5", 0.5}, {"1.5", 1.5}, {"12.0", 12.0}, {"2,5", 2.5},
                  {"1234.5", 1234.5}, {"", 0.0},   {"42", 42.0}, {"abc", std::nullopt}, {"5 saat", std::nullopt}};
  for (const auto& d : durumlar) {
    EXPECT_EQ(XmlSayiOku(QString::fromUtf8(d.metin)), d.sayi) << d.metin;
    EXPECT_EQ(XmlSayiCevir(QString::fromUtf8(d.metin)), d.sayi.value_or(0.0)) << d.metin;
  }
}

// An hours value is a whole number by the same rule; anything else is refused with its reason.
TEST(DegerKurallari, SaatTamSayiOlmali) {
  const struct {
    const char* metin;
    std::optional<qint64> saat;
    const char* red;
  } durumlar[] = {
      {"3", 3, ""},          {"12.0", 12, ""},        {" 7 ", 7, ""},
      {"", std::nullopt, "boş"},                      {"  ", std::nullopt, "boş"},
      {"1e1", std::nullopt, "sayı değil"},            {"1e3", std::nullopt, "sayı değil"},
      {"2.5", std::nullopt, "tam saat değil"},        {"0.5", std::nullopt, "tam saat değil"},
      {"2,5", std::nullopt, "tam saat değil"},        {"2.00001", std::nullopt, "tam saat değil"},
      {"abc", std::nullopt, "sayı değil"},            {"5 saat", std::nullopt, "sayı değil"},
  };
  for (const auto& d : durumlar) {
    const XmlSaat s = XmlSaatOku(QString::fromUtf8(d.metin));
    EXPECT_EQ(s.saat, d.saat) << d.metin;
    EXPECT_EQ(s.red, QString::fromUtf8(d.red)) << d.metin;
  }
}

TEST(DegerKurallari, DilSeviyesiHarfleri) {
  const QStringList beklenen = {"", "A1", "A2", "B", "C", "DA", "DB", "DC", ""};
  for (int kod = 0; kod <= 8; ++kod) EXPECT_EQ(KodHarfKarsiligi(kod), beklenen[kod]) << kod;
  EXPECT_EQ(KodHarfKarsiligi(-1), u"");
}
