// The old-format SGK declaration of the side payments: its bytes against a reviewed file, parsed
// back as XML, the persons declared, the escaping, the code page and the refusals.

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "OdemeVeritabani.h"
#include "Tutar.h"
#include "common/Hata.h"
#include "payments/EgitimOdenegi.h"
#include "payments/SgkBildirge.h"
#include "support/TestDonemi.h"

using namespace Odeme;

namespace {

class SgkBildirgesi : public mvx::test::OdemeVeritabani {
 protected:
  void SetUp() override {
    OdemeVeritabani::SetUp();
    ay(3, {{"Sb_SSK_Isyeri_Sicil_No", QStringLiteral("28511010112345601234567")}});
  }
  void ayarDosyasi(const QByteArray& icerik) const {
    QFile f(QDir(durum().donem.ProgramYolu).filePath(QStringLiteral("SGKLST%1.INI").arg(durum().donem.KurumNo)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
  }
  static QList<SgkSigortali> kisiler() {
    return {{1, QStringLiteral("11111111110"), QStringLiteral("Ayşe"), QStringLiteral("O'Brien & <Şahin>"),
             QStringLiteral("Yıldız"), P("1234.56")},
            {2, QStringLiteral("22222222220"), QStringLiteral("Can \"Cem\""), QStringLiteral("Öztürk"), QString(),
             P("900")}};
  }
  static std::map<QString, QStringList> nitelikler(const QByteArray& veri) {
    std::map<QString, QStringList> m;
    QXmlStreamReader x(veri);
    while (!x.atEnd()) {
      if (x.readNext() != QXmlStreamReader::StartElement) continue;
      for (const QXmlStreamAttribute& a : x.attributes())
        m[x.name().toString() + u'.' + a.name().toString()] << a.value().toString();
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    return m;
  }
};

TEST_F(SgkBildirgesi, TheFileAsReviewedAndReadBackAsXml) {
  ayarDosyasi(QByteArray("[*]\r\n7=ÇAĞDAŞ İLKÖĞRETİM OKULU\r\n8=Atatürk Cad. No: 5\r\n9=Çankaya / ANKARA\r\n17=1234567890\r\n"));
  const SgkIsyeri isyeri = SgkIsyeriOku(donem());
  EXPECT_TRUE(isyeri.bosBilgiler.isEmpty());
  const QByteArray veri = SgkXmlIcerigi(donem(), isyeri, {QStringLiteral(" 01"), QStringLiteral("05510")}, kisiler());

  const QString altin = QStringLiteral(MVX_TEST_DATA_DIR "/golden/SgkBildirge.xml");
  if (qEnvironmentVariable("MVX_UPDATE_GOLDEN") == QLatin1String("1")) {
    QFile f(altin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(veri);
  }
  QFile f(altin);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(veri, f.readAll());

  // ISO-8859-9: ş is 0xFE, İ 0xDD, ğ 0xF0; lines end with CR LF.
  EXPECT_TRUE(veri.contains("Ay\xFE" "e"));
  EXPECT_TRUE(veri.contains("\xDDLK\xD6\xD0RET\xDDM"));
  EXPECT_TRUE(veri.endsWith("</AYLIKBILDIRGELER>\r\n"));

  auto n = nitelikler(veri);
  EXPECT_EQ(n["ISYERI.ISYERISICIL"], QStringList{QStringLiteral("285110101123456012345")});
  EXPECT_EQ(n["ISYERI.KONTROLNO"], QStringList{QStringLiteral("67")});
  EXPECT_EQ(n["ISYERI.ISYERIADRES"], QStringList{QStringLiteral("Atatürk Cad. No: 5 Çankaya / ANKARA")});
  EXPECT_EQ(n["BORDRO.DONEMAY"], QStringList{QStringLiteral("03")});
  EXPECT_EQ(n["BILDIRGELER.BELGETURU"], QStringList{QStringLiteral("01")});
  EXPECT_EQ(n["SIGORTALI.SOYAD"], QStringList({QStringLiteral("O'Brien & <Şahin>"), QStringLiteral("Öztürk")}));
  EXPECT_EQ(n["SIGORTALI.AD"][1], QStringLiteral("Can \"Cem\""));
  EXPECT_EQ(n["SIGORTALI.ILKSOYAD"], QStringList{QStringLiteral("Yıldız")});  // only the one who has it
  EXPECT_EQ(n["SIGORTALI.PEK"], QStringList({QStringLiteral("1234.56"), QStringLiteral("900.00")}));
  EXPECT_EQ(n["SIGORTALI.SIRA"], QStringList({QStringLiteral("1"), QStringLiteral("2")}));
  EXPECT_EQ(n["SIGORTALI.GUN"], QStringList({QStringLiteral("0"), QStringLiteral("0")}));
}

TEST_F(SgkBildirgesi, EveryRowWithABaseIsDeclaredTickedOrNot) {
  QList<EgitimOdenegiSatiri> satirlar(3);
  satirlar[0].perNo = 1;
  satirlar[0].t.brut = P("1234.56");
  satirlar[0].secili = false;
  satirlar[1].perNo = 2;  // no base
  satirlar[2].perNo = 3;
  satirlar[2].t.brut = P("10");
  mvx::grid::Sheet g;
  IzgarayiDoldur(satirlar, g);
  const auto l = SgkSigortalilari(g, kEgitimSgkSutunlari);
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].pek, P("1234.56"));  // "1.234,56" in the grid
  EXPECT_EQ(l[1].perNo, 3);
  const QByteArray bos = SgkXmlIcerigi(donem(), SgkIsyeriOku(donem()), {}, {});
  EXPECT_TRUE(bos.contains("\t\t<SIGORTALILAR>\r\n\t\t</SIGORTALILAR>\r\n"));
}

TEST_F(SgkBildirgesi, MissingWorkplaceValuesAreNamed) {
  const SgkIsyeri isyeri = SgkIsyeriOku(donem());
  EXPECT_EQ(isyeri.bosBilgiler,
            QStringList({QStringLiteral("İşyeri Unvanı"), QStringLiteral("İşyeri Adresi"), QStringLiteral("İşyeri Vergi No")}));
  EXPECT_TRUE(isyeri.ayarDosyasi.endsWith(QStringLiteral("SGKLST%1.INI").arg(donem().KurumNo)));
}

struct RetDurumu {
  const char* ad;
  int ay;
  const char* sicil;
  const char* soyad;
  const char* mesaj;
};

class SgkBildirgeRetleri : public SgkBildirgesi, public testing::WithParamInterface<RetDurumu> {};

TEST_P(SgkBildirgeRetleri, AreRefusedWithAMessage) {
  const RetDurumu& d = GetParam();
  mvx::test::testDonemi().Ay = d.ay;
  SgkIsyeri isyeri;
  isyeri.sicilNo = QString::fromUtf8(d.sicil);
  QList<SgkSigortali> l = kisiler();
  l[1].soyad = QString::fromUtf8(d.soyad);
  try {
    SgkXmlIcerigi(donem(), isyeri, {}, l);
    FAIL() << "not refused";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(HataMetni(e), QString::fromUtf8(d.mesaj));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, SgkBildirgeRetleri,
    testing::Values(RetDurumu{"FarkDonemi", 13, "28511010112345601234567", "Öztürk",
                              "Fark dönemlerinde SGK bildirge dosyası hazırlanamaz."},
                    RetDurumu{"KisaSicil", 3, "2851101011234560123456", "Öztürk",
                              "Bu ayın işyeri sicil numarası 23 karakter olmalıdır; kayıtlı olan 22 karakter."},
                    RetDurumu{"KodSayfasiDisi", 3, "28511010112345601234567", "Öztürk€",
                              "2 Can \"Cem\" Öztürk€: \"€\" karakteri bildirge dosyasına yazılamaz (ISO-8859-9 dışında)."}),
    [](const testing::TestParamInfo<RetDurumu>& i) { return std::string(i.param.ad); });

}  // namespace
