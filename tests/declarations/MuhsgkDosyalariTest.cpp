// The MUHSGK declaration of the SGK screen: the XML and its tab-separated twin against reviewed
// golden files, the XML parsed; the period, the folder and name, the tax block, the refusals.

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "BildirgeVerisi.h"
#include "IzgaraVerisi.h"
#include "common/Hata.h"
#include "declarations/MuhsgkDosyalari.h"
#include "platform/text/CodePage.h"
#include "support/ProgramFixture.h"

namespace muhsgkdosyalari_testleri {

using namespace Bildirge;
using Module_Ortak::BeyannameBilgileri;
using mvx::test::altinDosyaylaAyni;
using mvx::test::sgkSatiri;

using mvx::test::tl;

// Two persons: every optional element of the person block once.
void ikiKisi(mvx::grid::Sheet& g) {
  // The grid is prepared before rows are appended, because sgkSatiri writes its cells by the
  // column numbers of Sutun.
  SgkIzgarasiniHazirla(g);
  // The values are picked to strain the writers: an ampersand to be escaped, a first name of 20
  // characters, blanks around the registry number, a negative tax, and a 26-digit workplace number
  // whose parts can be told apart.
  sgkSatiri(g, {{Sutun::No, "1"}, {Sutun::TcKimlikNo, "12345678901"}, {Sutun::Adi, "Ayşe Nur Gülsüm Bade"},
                {Sutun::Soyadi, "Öz&Tan"}, {Sutun::Giris, "05.03"}, {Sutun::Cikis, "20.03"}, {Sutun::EksikGun, "5"},
                {Sutun::SgkGun, "10"}, {Sutun::Pek, "1.234,50"}, {Sutun::EksikGunNedeni, "01-İstirahat"},
                {Sutun::IstenCikisNedeni, "04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi"},
                {Sutun::Istirahat, "E-Evet"}, {Sutun::MeslekKodu, "2341.05"}, {Sutun::SgkSicilNo, " 9876 "},
                {Sutun::GvMatrahi, "1.049,33"}, {Sutun::SakatlikDerecesi, "2"}, {Sutun::HesaplananGv, "157,40"},
                {Sutun::BelgeTuru, "13"}, {Sutun::KanunNo, "00000"}, {Sutun::KurumNo, "1"},
                {Sutun::KurumSicilNo, "12345678901234567890123456"}, {Sutun::GvIstisnasi, "157,65"},
                {Sutun::GelirVergisi, "-0,25"}, {Sutun::DvIstisnasi, "9,37"}, {Sutun::DamgaVergisi, "0,00"}});
  // The counterpart with gaps: no workplace number, no leaving reason, zero missing days, and an
  // identity number one digit too long.
  sgkSatiri(g, {{Sutun::No, "2"}, {Sutun::TcKimlikNo, "234567890123"}, {Sutun::Adi, "Çağrı"}, {Sutun::Soyadi, "Işık"},
                {Sutun::EksikGun, "0"}, {Sutun::SgkGun, "30"}, {Sutun::Pek, "33.000,00"}, {Sutun::KurumNo, "2"},
                {Sutun::BelgeTuru, "02"}, {Sutun::KanunNo, "00000"}});
}

BeyannameBilgileri ayarlar(const QString& klasor) {
  BeyannameBilgileri b;
  b.VergiDairesiKodu = QStringLiteral("006252");
  b.DonemTipiMetni = QStringLiteral("aylik");
  b.BeyannameKodu = QStringLiteral("MUHSGK");
  b.SubeNo = QStringLiteral("0");
  b.SonrakiAyBeyanVar = 1;
  b.VergiSorumlusuMetni = QStringLiteral("kendisi");
  b.TahakkukNedeni = QStringLiteral("A");
  b.DataYolu = klasor;
  b.EbynVersiyonNo = QStringLiteral("8");
  b.NaceFaaliyetKodu = QStringLiteral("841211");
  // The first field, the identity number, is left empty on purpose, so file paths fall back on the
  // tax number 1234567890.
  b.Kisiler[0] = {QString(), QStringLiteral("1234567890"), QStringLiteral("T-55"), QStringLiteral("LİSESİ"),
                  QStringLiteral("ATATÜRK ANADOLU"), QStringLiteral("okul@meb.gov.tr"), QStringLiteral("312"),
                  QStringLiteral("4445566")};
  b.Kisiler[1] = b.Kisiler[0];
  b.Kisiler[2].ADI = QStringLiteral("Mali");
  b.Kisiler[2].SOYADI = QStringLiteral("Müşavir");
  b.Kisiler[2].TC_KIMLIK_NO = QStringLiteral("11111111110");
  auto& t = b.Toplamlar;
  t[1] = {1, tl("1.000,00"), tl("850,00"), tl("0,00"), tl("127,50"), tl("0,00"), tl("1.000,00"), tl("0,00"), tl("7,59")};
  t[2] = {1, tl("34.234,50"), tl("30.000,00"), tl("4.500,25"), tl("300,00"), tl("10,00"), tl("34.234,50"),
          tl("250,30"), tl("9,37")};
  // Entry 0 is the total of entries 1 and 2, for gross pay 1.000,00 + 34.234,50 = 35.234,50. A
  // test that changes a part has to renew the total itself.
  t[0] = t[1];
  t[0] += t[2];
  return b;
}

MuhsgkBilgileri bilgi(int ay, int yil, bool oncekiAy, bool sgk15_14) {
  MuhsgkBilgileri m;
  m.ay = ay;
  m.yil = yil;
  m.oncekiAy = oncekiAy;
  m.sgk15_14 = sgk15_14;
  return m;
}

// Element texts of the file by name (repeated names joined by "|"), parsed.
QMap<QString, QString> elemanlar(const QByteArray& bytes) {
  // The bytes are decoded from Windows-1254 first, so the parser works on Unicode text and the
  // Turkish letters compare correctly.
  QXmlStreamReader x(mvx::text::decodeCp1254(bytes));
  QMap<QString, QString> m;
  QString metin;
  // True from a start tag until the next end tag. A parent's end tag follows a child's end tag and
  // finds it false, so just the innermost elements are recorded.
  bool yaprak = false;
  while (!x.atEnd()) {
    switch (x.readNext()) {
      case QXmlStreamReader::StartElement:
        // Drops the indentation collected since the previous tag, which would otherwise stand in
        // front of the element's text.
        metin.clear();
        yaprak = true;
        break;
      case QXmlStreamReader::Characters:
        metin += x.text();
        break;
      case QXmlStreamReader::EndElement:
        if (yaprak) {
          const QString ad = x.name().toString();
          // An element that one person lacks leaves no gap in the joined text, so a position in it
          // does not always identify the person.
          m[ad] = m.contains(ad) ? m[ad] + u'|' + metin : metin;
        }
        yaprak = false;
        break;
      default:
        break;
    }
  }
  // Broken XML also ends the loop, so the error shows up here; the elements read until then are
  // still returned.
  EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
  return m;
}

class MuhsgkDosyalariTest : public mvx::test::ProgramFixture {
 protected:
  mvx::grid::Sheet izgara;
};

TEST_F(MuhsgkDosyalariTest, XmlVeTxtAltinDosyalar) {
  ikiKisi(izgara);
  const BeyannameBilgileri b = ayarlar(klasor());
  // January 2015 with both switches on is declared under the month in which the period begins, so
  // year and month both step back to December 2014.
  const QByteArray xml = MuhsgkXmlOlustur(izgara, b, bilgi(1, 2015, true, true));
  EXPECT_TRUE(altinDosyaylaAyni(xml, QStringLiteral("MUHSGK.xml")));
  const auto e = elemanlar(xml);
  EXPECT_EQ(e[QStringLiteral("yil")], u"2014");
  EXPECT_EQ(e[QStringLiteral("ay")], u"12");
  EXPECT_EQ(e[QStringLiteral("hizmetAy")], u"12|12");
  EXPECT_EQ(e[QStringLiteral("hizmetYil")], u"2014|2014");
  EXPECT_EQ(e[QStringLiteral("turKodu")], u"011|012|302");
  // The 26 digits are cut by position: 6-7 give 67, 8-9 give 89, 10-16 give 0123456, 17-19 give
  // 789 and the last three give 456.
  EXPECT_EQ(e[QStringLiteral("isyeriYeniSubeKod")], u"67");
  EXPECT_EQ(e[QStringLiteral("isyeriEskiSubeKod")], u"89");
  EXPECT_EQ(e[QStringLiteral("isyeriSiraNo")], u"0123456");
  EXPECT_EQ(e[QStringLiteral("isyeriIlKod")], u"789");
  EXPECT_EQ(e[QStringLiteral("isyeriAraciSiraNo")], u"456");
  // The grid's Turkish notation is rewritten for the XML: 1.234,50 loses its thousands dot and
  // gets a decimal point. An empty amount, as in the second person's gvKesinti, becomes 0.00.
  EXPECT_EQ(e[QStringLiteral("hakEdilenUcret")], u"1234.50|33000.00");
  EXPECT_EQ(e[QStringLiteral("gvKesinti")], u"-0.25|0.00");
  EXPECT_EQ(e[QStringLiteral("soyad")], u"Öz&Tan|Işık");
  EXPECT_EQ(e[QStringLiteral("ad")], u"Ayşe Nur Gülsüm Ba|Çağrı") << "cut to 18";
  EXPECT_EQ(e[QStringLiteral("tckno")], u"12345678901|23456789012") << "cut to 11";
  // One value for two persons: the element is left out for the second, who has no missing days.
  // From "01-İstirahat" the code before the dash is kept, without its leading zero.
  EXPECT_EQ(e[QStringLiteral("eksikGunNedeni")], u"1");
  EXPECT_EQ(e[QStringLiteral("istenCikisNedeni")], u"4");
  EXPECT_EQ(e[QStringLiteral("sigortaliSicil")], u" 9876 ");
  EXPECT_TRUE(xml.contains("<sigortaliSicil> 9876 </sigortaliSicil>")) << "as the grid holds it";

  const QByteArray txt = MuhsgkTxtOlustur(izgara, b, bilgi(1, 2015, true, true));
  EXPECT_TRUE(altinDosyaylaAyni(txt, QStringLiteral("EBYANNAME_EXCEL_12.TXT")));
  const QStringList satirlar = mvx::text::decodeCp1254(txt).split(QStringLiteral("\r\n"));
  // Two persons and the empty piece after the last line break. The check is fatal because the
  // lines are indexed next.
  ASSERT_EQ(satirlar.size(), 3);
  const QStringList a = satirlar[0].split(u'\t'), ikinci = satirlar[1].split(u'\t');
  ASSERT_EQ(a.size(), 36);
  // Unlike the XML, the text file keeps the amount in Turkish notation.
  EXPECT_EQ(a[14], u"1.234,50");
  // Here the part after the dash is written, in capitals by the Turkish rule that turns i into İ.
  EXPECT_EQ(a[22], u"İSTİRAHAT");
  // A missing workplace number is written as blanks in the widths of its parts (2, 2, 7, 3, 3),
  // not as empty fields.
  EXPECT_EQ(ikinci.mid(3, 5), (QStringList{"  ", "  ", "       ", "   ", "   "})) << "no registration number";
  EXPECT_EQ(ikinci[21], u"") << "no missing days";
  EXPECT_EQ(ikinci[22], u"");
}

TEST_F(MuhsgkDosyalariTest, DonemVeDosyaAdi) {
  BeyannameBilgileri b = ayarlar(klasor() + QStringLiteral("/ebyn"));
  // Just the program's own folder is made here; the folders below it are expected to come from
  // MuhsgkXmlYolu, which the isDir check confirms.
  ASSERT_TRUE(QDir().mkpath(b.DataYolu));
  const MuhsgkDonemi d = MuhsgkDonemiBul(1, 2015, true);
  EXPECT_EQ(MuhsgkXmlYolu(b, d.baslangic, d.bitis),
            b.DataYolu + QStringLiteral("/beyannameler/1234567890/006252_1234567890_MUHSGK_8_15122014-14012015.xml"))
      << "the key is the tax number when the identity number is empty";
  EXPECT_TRUE(QFileInfo(b.DataYolu + QStringLiteral("/beyannameler/1234567890")).isDir());
  // With both numbers present the identity number wins, in the folder as well as in the file name.
  b.Kisiler[0].TC_KIMLIK_NO = QStringLiteral("22222222220");
  const MuhsgkDonemi mart = MuhsgkDonemiBul(3, 2026, false);
  EXPECT_TRUE(MuhsgkXmlYolu(b, mart.baslangic, mart.bitis).endsWith(u"/22222222220/006252_22222222220_MUHSGK_8_01032026-31032026.xml"));

  ikiKisi(izgara);
  // oncekiAy has no effect on a calendar month: March stays March. The month is written as 3 in
  // "ay" but as 03 in "hizmetAy".
  const auto e = elemanlar(MuhsgkXmlOlustur(izgara, b, bilgi(3, 2026, true, false)));
  EXPECT_EQ(e[QStringLiteral("ay")], u"3");
  EXPECT_EQ(e[QStringLiteral("hizmetAy")], u"03|03");
  // Without oncekiAy the 15th-to-14th period is declared under the month it ends in, here January
  // 2015, and "ay" then has two digits.
  const auto e2 = elemanlar(MuhsgkXmlOlustur(izgara, b, bilgi(1, 2015, false, true)));
  EXPECT_EQ(e2[QStringLiteral("yil")], u"2015");
  EXPECT_EQ(e2[QStringLiteral("ay")], u"01");
  EXPECT_EQ(e2[QStringLiteral("hizmetAy")], u"01|01");
  // m is the month in which the period begins: 15 February to 14 March gives 02.
  EXPECT_EQ(MuhsgkTxtYolu(klasor(), MuhsgkDonemiBul(3, 2026, true).m), klasor() + QStringLiteral("/EBYANNAME_EXCEL_02.TXT"));
}

TEST_F(MuhsgkDosyalariTest, VergiBolumu) {
  ikiKisi(izgara);
  BeyannameBilgileri b = ayarlar(klasor());
  b.Toplamlar[1] = {};
  // The total has to follow the emptied part; the sums checked below would otherwise not match the
  // one remaining entry.
  b.Toplamlar[0] = b.Toplamlar[2];
  auto e = elemanlar(MuhsgkXmlOlustur(izgara, b, bilgi(3, 2026, false, false)));
  EXPECT_EQ(e[QStringLiteral("turKodu")], u"012|302");
  // The number of employees, 1, is padded to three digits.
  EXPECT_EQ(e[QStringLiteral("calisanBilgisi")], u"001");
  EXPECT_EQ(e[QStringLiteral("odenecek")], u"4500.25");
  EXPECT_EQ(e[QStringLiteral("toplamKesintiTutari")], u"4510.25");  // 4.500,25 + 10,00

  // Entry 2 keeps its amounts, so it is the total's gross pay that decides whether the tax block
  // is written; the persons are written either way.
  b.Toplamlar[0].BrutUcret = Para();
  const QByteArray xml = MuhsgkXmlOlustur(izgara, b, bilgi(3, 2026, false, false));
  EXPECT_FALSE(xml.contains("matrahBildirimleri")) << "no tax block at zero gross pay";
  EXPECT_TRUE(xml.contains("<sgkCalisanBilgisi>"));
}

TEST_F(MuhsgkDosyalariTest, Reddedilenler) {
  ikiKisi(izgara);
  struct Durum {
    const char* ad;
    // Spoils one thing in settings that are otherwise complete, or the month, so that the refusal
    // can be traced to that change.
    std::function<void(BeyannameBilgileri&, int&)> degistir;
    bool xml;
    // Compared as a beginning, since a message may go on with details such as the folder.
    const char* mesajBasi;
  };
  // A folder of a single blank counts as not given. Clearing the tax number leaves no key at all,
  // as the identity number is already empty. The key and the tax office code go into folder or
  // file names, so a path separator or an inner blank is refused.
  const Durum durumlar[] = {
      {"fark dönemi", [](BeyannameBilgileri&, int& ay) { ay = 15; }, true, "Fark dönemleri için"},
      {"boş klasör", [](BeyannameBilgileri& b, int&) { b.DataYolu = QStringLiteral(" "); }, true,
       "Lütfen Beyanname Programının Yerini Giriniz."},
      {"olmayan klasör", [](BeyannameBilgileri& b, int&) { b.DataYolu += QStringLiteral("/yok"); }, true,
       "Beyanname programının klasörü bulunamadı: "},
      {"anahtarsız", [](BeyannameBilgileri& b, int&) { b.Kisiler[0].VERGI_SICIL_NO.clear(); }, true,
       "Vergi sorumlusunun T.C. kimlik numarası da vergi numarası da girilmemiş."},
      {"yol ayracı", [](BeyannameBilgileri& b, int&) { b.Kisiler[0].VERGI_SICIL_NO = QStringLiteral("../x"); }, true,
       "Vergi sorumlusunun kimlik ya da vergi numarası boş olamaz"},
      {"vergi dairesi", [](BeyannameBilgileri& b, int&) { b.VergiDairesiKodu = QStringLiteral("00 6"); }, true,
       "Vergi dairesi kodu boş olamaz"},
      {"sürüm", [](BeyannameBilgileri& b, int&) { b.EbynVersiyonNo.clear(); }, true,
       "Beyanname programının sürüm numarası boş olamaz"},
      {"metinde boş vergi dairesi", [](BeyannameBilgileri& b, int&) { b.VergiDairesiKodu = QStringLiteral("  "); },
       false, "Vergi dairesi kodu girilmemiş."},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    // Built anew for each case, so that one case's change does not reach the next.
    BeyannameBilgileri b = ayarlar(klasor());
    int ay = 3;
    d.degistir(b, ay);
    const auto red = MuhsgkDenetle(b, ay, d.xml, false, izgara, Sutun::KurumSicilNo, Sutun::KurumNo);
    // Fatal, because the message is read from the optional right after.
    ASSERT_TRUE(red.has_value());
    EXPECT_TRUE(red->mesaj.startsWith(QString::fromUtf8(d.mesajBasi))) << red->mesaj.toStdString();
  }
  // One digit short, in the second person's row; the message names the workplace by that row's
  // KurumNo, 2.
  izgara.setText(2, Sutun::KurumSicilNo, QStringLiteral("1234567890123456789012345"));
  const auto red = MuhsgkDenetle(ayarlar(klasor()), 3, false, false, izgara, Sutun::KurumSicilNo, Sutun::KurumNo);
  ASSERT_TRUE(red.has_value());
  EXPECT_TRUE(red->mesaj.startsWith(u"2 numaralı kurumun SGK işyeri sicil numarası 26 haneli olmalıdır")) << red->mesaj.toStdString();
}

}  // namespace muhsgkdosyalari_testleri
