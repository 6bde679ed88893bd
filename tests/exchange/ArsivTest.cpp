// Unpacking the web payroll service's export archives: the base-name rule, the members taken,
// and hostile or broken archives refused with nothing left written.

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "exchange/WebArsiv.h"
#include "exchange/WebBordroHazirlik.h"
#include "platform/archive/ZipFixture.h"
#include "support/QtPrinters.h"

using namespace WebBordro;
using mvx::test::ZipMember;

namespace {

class Arsiv : public ::testing::Test {
 protected:
  QString program() const { return dizin.path(); }
  QString arsiv(const QString& ad = QStringLiteral("Okul123.zip")) const { return dizin.filePath(ad); }
  QString xml(const QString& ad) const { return XmlKlasoru(program()) + u'/' + ad; }
  QStringList xmlDosyalari() const {
    return QDir(XmlKlasoru(program())).entryList(QDir::Files, QDir::Name);
  }
  QTemporaryDir dizin;
};

TEST(ArsivTabani, SecilenDosyaAdindanSonDortKarakterAtilir) {
  EXPECT_EQ(ArsivTabanAdi(QStringLiteral("/home/a/Okul123.zip")), u"Okul123");
  EXPECT_EQ(ArsivTabanAdi(QStringLiteral("C:\\İndirilenler\\Okul123.ZIP")), u"Okul123");
  EXPECT_EQ(ArsivTabanAdi(QStringLiteral("Okul123.zip")), u"Okul123");
  // An extension of another length is cut four characters before the end all the same.
  EXPECT_EQ(ArsivTabanAdi(QStringLiteral("/x/Okul123.gz")), u"Okul12");
  EXPECT_EQ(ArsivTabanAdi(QStringLiteral("/x/.zip")), u"");
}

TEST_F(Arsiv, TablodakiUyelerSabitAdlarinaYazilirDigerleriAtlanir) {
  ASSERT_TRUE(mvx::test::makeZip(arsiv(), {{"okul123_0.xml", "<NewDataSet/>"},   // letter case ignored
                                           {"Okul123_2.Xml", "<NewDataSet><Personeller/></NewDataSet>"},
                                           {"Okul123_1.Xml", "x"},
                                           {"Baska_0.Xml", "y"},
                                           {"Okul123_3_1.Xml", "z"}}));
  // Left from an earlier unpacking.
  ASSERT_TRUE(KlasorleriHazirla(program()));
  mvx::test::writeFileBytes(xml(QStringLiteral("Eski_9.Xml")), "eski");
  const CikarmaSonucu r = ArsivDosyalariniCikar(arsiv(), program(), PersonelArsivUyeleri());
  ASSERT_EQ(r.sonuc, CikarmaSonucu::Sonuc::Tamam) << r.mesaj.toStdString();
  EXPECT_EQ(r.yazilanlar, (QStringList{"Kurumlar.Xml", "Personeller.Xml"}));
  EXPECT_EQ(xmlDosyalari(), (QStringList{"Kurumlar.Xml", "Personeller.Xml"}));
  EXPECT_EQ(mvx::test::fileBytes(xml(QStringLiteral("Personeller.Xml"))), "<NewDataSet><Personeller/></NewDataSet>");
  EXPECT_EQ(QFileInfo(xml(QStringLiteral("Kurumlar.Xml"))).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
}

TEST_F(Arsiv, EkDersArsiviAltiUyeyiAlir) {
  ASSERT_TRUE(mvx::test::makeZip(arsiv(QStringLiteral("E1.zip")),
                                 {{"E1_0.Xml", "k"}, {"E1_1.Xml", "-"}, {"E1_2.Xml", "t"}, {"E1_3_1.Xml", "a"},
                                  {"E1_4_1.Xml", "b"}, {"E1_5_2.Xml", "c"}}));
  const CikarmaSonucu r = ArsivDosyalariniCikar(arsiv(QStringLiteral("E1.zip")), program(), EkDersArsivUyeleri());
  ASSERT_EQ(r.sonuc, CikarmaSonucu::Sonuc::Tamam);
  EXPECT_EQ(r.yazilanlar, (QStringList{"Kurumlar.Xml", "EkDersTurleri.Xml", "Toplam_1.Xml", "Puantaj_1.Xml", "Toplam_2.Xml"}));
  EXPECT_EQ(r.eksikler, QStringList{"Puantaj_2.Xml"});
  EXPECT_EQ(mvx::test::fileBytes(xml(QStringLiteral("Toplam_2.Xml"))), "c");
}

TEST_F(Arsiv, BaskaTabanliArsivHicbirSeyVermez) {
  ASSERT_TRUE(mvx::test::makeZip(arsiv(QStringLiteral("Indirilen.zip")), {{"Okul123_0.Xml", "k"}, {"Okul123_2.Xml", "p"}}));
  const CikarmaSonucu r = ArsivDosyalariniCikar(arsiv(QStringLiteral("Indirilen.zip")), program(), PersonelArsivUyeleri());
  EXPECT_EQ(r.sonuc, CikarmaSonucu::Sonuc::Tamam);
  EXPECT_TRUE(r.yazilanlar.isEmpty());
  EXPECT_TRUE(xmlDosyalari().isEmpty());
}

// Another copy sharing the program folder makes TolvekNet (or its Xml) a link to a folder of the
// officer's: the unpacking deletes none of its xml files, writes nothing there and names the link;
// the readings read nothing through it.
TEST_F(Arsiv, BaglantiOlanCalismaKlasoruAdlandirilirOtesineDokunulmaz) {
  ASSERT_TRUE(mvx::test::makeZip(arsiv(), {{"Okul123_0.Xml", "k"}, {"Okul123_2.Xml", "p"}}));
  for (const QString& bag : {QStringLiteral("TolvekNet"), QStringLiteral("TolvekNet/Xml")}) {
    SCOPED_TRACE(bag.toStdString());
    QTemporaryDir memur;
    mvx::test::writeFileBytes(memur.filePath(QStringLiteral("rapor.xml")), "memurun");
    mvx::test::writeFileBytes(memur.filePath(QStringLiteral("Kurumlar.Xml")), "k");
    mvx::test::writeFileBytes(memur.filePath(QStringLiteral("Personeller.Xml")), "p");
    QDir(program() + QStringLiteral("/TolvekNet")).removeRecursively();
    QDir().mkpath(QFileInfo(program() + u'/' + bag).absolutePath());
    ASSERT_TRUE(QFile::link(memur.path(), program() + u'/' + bag));

    const CikarmaSonucu r = ArsivDosyalariniCikar(arsiv(), program(), PersonelArsivUyeleri());
    EXPECT_EQ(r.sonuc, CikarmaSonucu::Sonuc::Basarisiz);
    EXPECT_TRUE(r.mesaj.contains(QDir::toNativeSeparators(program() + u'/' + bag))) << r.mesaj.toStdString();
    EXPECT_EQ(QDir(memur.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"Kurumlar.Xml", "Personeller.Xml", "rapor.xml"}));
    EXPECT_EQ(mvx::test::fileBytes(memur.filePath(QStringLiteral("rapor.xml"))), "memurun");
    EXPECT_EQ(mvx::test::fileBytes(memur.filePath(QStringLiteral("Kurumlar.Xml"))), "k");
    EXPECT_FALSE(PersonelVeriSetleriVar(program()));
    EXPECT_FALSE(KlasorSorunu(program()).isEmpty());
    QFile::remove(program() + u'/' + bag);
  }
}

TEST_F(Arsiv, YolSecilmemis) {
  const CikarmaSonucu r = ArsivDosyalariniCikar(QStringLiteral("  "), program(), PersonelArsivUyeleri());
  EXPECT_EQ(r.sonuc, CikarmaSonucu::Sonuc::YolYok);
  EXPECT_EQ(r.mesaj, u"Tolvek.Net'ten indirilen dosyanın yeri seçilmemis.\nDosyayı seçerek tekrar deneyiniz.");
}

// Each case makes a hostile or broken archive of base "Okul123"; every one is refused whole.
struct KotuArsiv {
  const char* ad;
  std::function<bool(const QString& yol)> yap;
};

class KotuArsivler : public Arsiv, public ::testing::WithParamInterface<KotuArsiv> {};

TEST_P(KotuArsivler, UnzipUnsuccesfulVeYariYazilmisDosyaYok) {
  if (!GetParam().yap(arsiv())) GTEST_SKIP() << "libzip cannot make this archive here";
  mvx::archive::Limits sinir;
  sinir.maxEntryBytes = 4 * mvx::archive::kMiB;
  sinir.ratioAbove = 64 * 1024;
  sinir.maxEntries = 8;
  const CikarmaSonucu r = ArsivDosyalariniCikar(arsiv(), program(), PersonelArsivUyeleri(), sinir);
  EXPECT_EQ(r.sonuc, CikarmaSonucu::Sonuc::Basarisiz);
  EXPECT_TRUE(r.mesaj.startsWith(QStringLiteral("Unzip Unsuccesful"))) << r.mesaj.toStdString();
  EXPECT_TRUE(xmlDosyalari().isEmpty()) << xmlDosyalari().join(u',').toStdString();
  EXPECT_TRUE(QDir(XmlKlasoru(program())).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// An archive whose second member has the traditional PKWARE encryption; false when this libzip
// cannot write it.
bool gelenekselSifreli(const QString& yol) {
  QFile::remove(yol);
  int kod = 0;
  zip_t* z = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_EXCL, &kod);
  if (!z) return false;
  static const char acik[] = "<NewDataSet/>";
  static const char gizli[] = "<NewDataSet><Personeller/></NewDataSet>";
  zip_file_add(z, "Okul123_0.Xml", zip_source_buffer(z, acik, sizeof acik - 1, 0), ZIP_FL_ENC_UTF_8);
  const zip_int64_t i =
      zip_file_add(z, "Okul123_2.Xml", zip_source_buffer(z, gizli, sizeof gizli - 1, 0), ZIP_FL_ENC_UTF_8);
  if (i < 0 || zip_file_set_encryption(z, zip_uint64_t(i), ZIP_EM_TRAD_PKWARE, "gizli") != 0) {
    zip_discard(z);
    return false;
  }
  return zip_close(z) == 0;
}

bool normal(const QString& yol, std::vector<ZipMember> ek) {
  std::vector<ZipMember> m = {{"Okul123_0.Xml", "<NewDataSet/>"}};
  m.insert(m.end(), ek.begin(), ek.end());
  return mvx::test::makeZip(yol, m);
}

INSTANTIATE_TEST_SUITE_P(
    Arsivler, KotuArsivler,
    ::testing::Values(
        KotuArsiv{"UstKlasor", [](const QString& y) { return normal(y, {{"../x_0.Xml", "x"}}); }},
        KotuArsiv{"TersBolu", [](const QString& y) { return normal(y, {{"..\\x_0.Xml", "x"}}); }},
        KotuArsiv{"MutlakYol", [](const QString& y) { return normal(y, {{"/tmp/Okul123_2.Xml", "x"}}); }},
        KotuArsiv{"AltKlasor", [](const QString& y) { return normal(y, {{"a/Okul123_2.Xml", "x"}}); }},
        KotuArsiv{"Baglanti", [](const QString& y) { return normal(y, {{"Okul123_2.Xml", "/etc/passwd", 0120777}}); }},
        KotuArsiv{"AesSifreli",
                  [](const QString& y) { return normal(y, {{"Okul123_2.Xml", "gizli", 0, true}}); }},
        KotuArsiv{"GelenekselSifreli", [](const QString& y) { return gelenekselSifreli(y); }},
        KotuArsiv{"Bomba",   // twice the injected entry limit, well packed
                  [](const QString& y) { return normal(y, {{"Okul123_2.Xml", QByteArray(8 * 1024 * 1024, 'a')}}); }},
        KotuArsiv{"FazlaUye",
                  [](const QString& y) {
                    std::vector<ZipMember> m;
                    for (int i = 0; i < 9; ++i) m.push_back({QByteArray("u") + QByteArray::number(i), "x"});
                    return normal(y, m);
                  }},
        KotuArsiv{"BuyukKucukIkizi", [](const QString& y) { return normal(y, {{"OKUL123_0.XML", "x"}}); }},
        KotuArsiv{"Kesik",
                  [](const QString& y) {
                    normal(y, {{"Okul123_2.Xml", QByteArray(5000, 'p')}});
                    const QByteArray b = mvx::test::fileBytes(y);
                    mvx::test::writeFileBytes(y, b.left(b.size() / 2));
                    return true;
                  }},
        KotuArsiv{"BozukCrc",
                  [](const QString& y) {
                    normal(y, {{"Okul123_2.Xml", "ABCDEFGHIJ", 0, false, true}});
                    QByteArray b = mvx::test::fileBytes(y);
                    const qsizetype i = b.indexOf("ABCDEFGHIJ");
                    if (i < 0) return false;
                    b[i] = 'Z';
                    mvx::test::writeFileBytes(y, b);
                    return true;
                  }},
        KotuArsiv{"ZipDegil", [](const QString& y) { mvx::test::writeFileBytes(y, "bu bir arşiv değil"); return true; }},
        KotuArsiv{"SifirBayt", [](const QString& y) { mvx::test::writeFileBytes(y, {}); return true; }}),
    [](const auto& info) { return std::string(info.param.ad); });

}  // namespace
