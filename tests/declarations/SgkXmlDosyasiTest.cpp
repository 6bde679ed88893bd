// The SGK monthly declaration XML in both dialects: whole files against reviewed golden files, each
// parsed; the period, the name, the refusals and the characters a file cannot hold.

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "IzgaraVerisi.h"
#include "common/Hata.h"
#include "declarations/SatirYazici.h"
#include "declarations/SgkXmlDosyasi.h"
#include "platform/text/CodePage.h"
#include "support/ProgramFixture.h"

namespace sgkxmldosyasi_testleri {

using namespace Bildirge;
using mvx::test::altinDosyaylaAyni;
using mvx::test::sgkSatiri;

// Four persons that use every optional part: a maiden name cut to 18, an "&" in a surname, entry
// and leaving days, missing days with and without reason and rest-period answer, a leaving reason,
// an empty occupation code, a surname of exactly 18 characters.
void dortKisi(mvx::grid::Sheet& g) {
  // The grid is prepared before the rows are added. The tests reach persons by row, such as row 2
  // for Çağrı and row 4 for Şule, and the golden files hold them in this order, so another person
  // belongs at the end.
  SgkIzgarasiniHazirla(g);
  sgkSatiri(g, {{Sutun::No, "1"}, {Sutun::TcKimlikNo, "12345678901"}, {Sutun::Adi, "Ayşe"},
                {Sutun::Soyadi, "Öz&Tan"}, {Sutun::IlkSoyadi, "Karadenizlioğullarıbeyli"}, {Sutun::Giris, "05.03"},
                {Sutun::EksikGun, "5"}, {Sutun::SgkGun, "25"}, {Sutun::Pek, "1.234,50"},
                {Sutun::EksikGunNedeni, "01-İstirahat"}, {Sutun::Istirahat, "E-Evet"}, {Sutun::MeslekKodu, "2341.05"}});
  // Has a reason and a rest-period answer although no day is missing; both must stay out of the
  // file. The occupation code is left out on purpose.
  sgkSatiri(g, {{Sutun::No, "2"}, {Sutun::TcKimlikNo, "23456789012"}, {Sutun::Adi, "Çağrı"}, {Sutun::Soyadi, "Işık"},
                {Sutun::Cikis, "20.03"}, {Sutun::EksikGun, "0"}, {Sutun::SgkGun, "30"}, {Sutun::Pek, "2.000,00"},
                {Sutun::EksikGunNedeni, "06-Kısmi istihdam"}, {Sutun::Istirahat, "H-Hayır"},
                {Sutun::IstenCikisNedeni, "04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi"}});
  // Three days are missing without a reason, and the quotation marks in the name have to survive
  // inside an XML attribute.
  sgkSatiri(g, {{Sutun::No, "3"}, {Sutun::TcKimlikNo, "34567890123"}, {Sutun::Adi, "Ümit \"Can\""},
                {Sutun::Soyadi, "Abcdefghijklmnopqr"}, {Sutun::EksikGun, "3"}, {Sutun::SgkGun, "27"},
                {Sutun::Pek, "0,50"}, {Sutun::Istirahat, "H-Hayır"}, {Sutun::MeslekKodu, "9999.99"}});
  // The reverse case: a reason for the missing days, but no rest-period answer and no occupation
  // code.
  sgkSatiri(g, {{Sutun::No, "4"}, {Sutun::TcKimlikNo, "45678901234"}, {Sutun::Adi, "Şule"}, {Sutun::Soyadi, "Ek"},
                {Sutun::EksikGun, "12"}, {Sutun::SgkGun, "18"}, {Sutun::EksikGunNedeni, "15-Devamsızlık"}});
}

// A complete set of details that SgkXmlDenetle accepts. The tests start from it and change only
// what they are about, so a refusal can be traced to that change.
SgkXmlBilgileri bilgiler(const QString& klasor) {
  SgkXmlBilgileri b;
  b.ay = 3;
  b.yil = 2026;
  b.bildirgeTipi = 0;
  b.tahakkukNedeni = QStringLiteral("A");
  b.dosyaDizini = klasor;
  b.dosyaAdi = QStringLiteral("E_BILDIRGE");
  // The employer's details are addressed by numbers that start at 3, so number 6 is element 3 and
  // number 16 is element 13. The angle brackets in the title have to be escaped, or the file could
  // not be parsed.
  b.isveren[6 - 3] = QStringLiteral("Atatürk Anadolu Lisesi Müdürlüğü <Ankara>");
  b.isveren[7 - 3] = QStringLiteral(" Kızılay Mah. 1. Cad. ");
  b.isveren[8 - 3] = QStringLiteral("No: 5 Çankaya");
  b.isveren[16 - 3] = QStringLiteral(" 1234567890");
  // Exactly 23 digits, the length the check demands.
  b.isyeriSicilNo = QStringLiteral("21234010101234567812345");
  b.belgeTuru = QStringLiteral("13");
  b.kanunNo = QStringLiteral("00000");
  b.kurumAdi = QStringLiteral("ATATÜRK ANADOLU LİSESİ");
  return b;
}

// The attributes of every SIGORTALI, parsed from the file.
QList<QXmlStreamAttributes> sigortalilar(const QByteArray& bytes, bool surum2) {
  // The bytes are decoded here according to the dialect: UTF-8 for the new one, code page 1254 for
  // the old one. The wrong choice would garble the Turkish letters compared later.
  QXmlStreamReader x(surum2 ? QString::fromUtf8(bytes) : mvx::text::decodeCp1254(bytes));
  QList<QXmlStreamAttributes> l;
  // Only start elements are taken; the end of the same element bears the same name but has no
  // attributes.
  while (!x.atEnd())
    if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QStringLiteral("SIGORTALI")) l.append(x.attributes());
  // The loop also ends when the reader meets an error, so without this check a broken file would
  // look like one with fewer persons.
  EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
  return l;
}

class SgkXmlDosyasiTest : public mvx::test::ProgramFixture {
 protected:
  // Google Test builds a new fixture object for each test, so rows added by one test do not reach
  // the next.
  mvx::grid::Sheet izgara;
};

TEST_F(SgkXmlDosyasiTest, EskiVeYeniSurumAltinDosyalar) {
  dortKisi(izgara);
  const SgkXmlBilgileri b = bilgiler(klasor());
  // Both dialects are written from the same grid and details, so differences between the two files
  // come from the last argument alone.
  const QByteArray eski = SgkXmlOlustur(izgara, b, false);
  const QByteArray yeni = SgkXmlOlustur(izgara, b, true);
  EXPECT_TRUE(altinDosyaylaAyni(eski, QStringLiteral("E_BILDIRGE_eski.XML")));
  EXPECT_TRUE(altinDosyaylaAyni(yeni, QStringLiteral("E_BILDIRGE_v2.XML")));
  EXPECT_TRUE(yeni.startsWith("<?xml")) << "no byte-order mark";

  const auto e = sigortalilar(eski, false);
  // Stops the test on a wrong count, since the lines below take the persons by index.
  ASSERT_EQ(e.size(), 4);
  EXPECT_EQ(e[0].value(QStringLiteral("SOYAD")).toString(), u"Öz&Tan");
  // "Karadenizlioğullarıbeyli" is cut after 18 characters. The third person's surname has exactly
  // 18 and must come through whole.
  EXPECT_EQ(e[0].value(QStringLiteral("ILKSOYAD")).toString(), u"Karadenizlioğullar");
  // The thousands point goes and the decimal comma becomes a point: "1.234,50" is written as
  // 1234.50. In the same way the day "05.03" loses its point and becomes 0503.
  EXPECT_EQ(e[0].value(QStringLiteral("PEK")).toString(), u"1234.50");
  EXPECT_EQ(e[0].value(QStringLiteral("GIRISGUN")).toString(), u"0503");
  EXPECT_EQ(e[0].value(QStringLiteral("EKSIKGUNNEDENI")).toString(), u"1");
  // The rest-period answer is written as a number: "E-Evet" gives 2 here, and "H-Hayır" gives 0
  // for the third person.
  EXPECT_EQ(e[0].value(QStringLiteral("RAPCALISTI")).toString(), u"2");
  EXPECT_FALSE(e[1].hasAttribute(QStringLiteral("EKSIKGUNNEDENI"))) << "30 days: no missing-day attributes";
  EXPECT_FALSE(e[1].hasAttribute(QStringLiteral("RAPCALISTI")));
  EXPECT_EQ(e[1].value(QStringLiteral("ISTENCIKISNEDENI")).toString(), u"4");
  EXPECT_EQ(e[1].value(QStringLiteral("MESLEKKOD")).toString(), u"");
  EXPECT_EQ(e[2].value(QStringLiteral("AD")).toString(), u"Ümit \"Can\"");
  EXPECT_EQ(e[2].value(QStringLiteral("SOYAD")).toString(), u"Abcdefghijklmnopqr");
  EXPECT_FALSE(e[2].hasAttribute(QStringLiteral("EKSIKGUNNEDENI"))) << "missing days without reason";
  EXPECT_EQ(e[2].value(QStringLiteral("EKSIKGUNSAYISI")).toString(), u"3");
  EXPECT_EQ(e[2].value(QStringLiteral("RAPCALISTI")).toString(), u"0");
  // Twelve days are missing, but the rest-period cell is empty, so the attribute is left out and
  // no answer is made up.
  EXPECT_FALSE(e[3].hasAttribute(QStringLiteral("RAPCALISTI")));
  const auto v = sigortalilar(yeni, true);
  // The new dialect keeps the leading zero of the codes: "01-İstirahat" gives 01 here and 1 in the
  // old file. The leaving reason likewise gives 04 instead of 4.
  EXPECT_EQ(v[0].value(QStringLiteral("EKSIKGUNNEDENI")).toString(), u"01");
  EXPECT_EQ(v[1].value(QStringLiteral("ISTENCIKISNEDENI")).toString(), u"04");
}

TEST_F(SgkXmlDosyasiTest, BosIzgara) {
  SgkIzgarasiniHazirla(izgara);
  const QByteArray b = SgkXmlOlustur(izgara, bilgiler(klasor()), false);
  // The list of persons is written even when it is empty, as a start and an end line. Comparing
  // the end of the file also fixes the tabs and the line ends.
  EXPECT_TRUE(b.endsWith("\t\t<SIGORTALILAR>\r\n\t\t</SIGORTALILAR>\r\n\t</BILDIRGELER>\r\n</AYLIKBILDIRGELER>\r\n"))
      << b.toStdString();
  EXPECT_TRUE(sigortalilar(b, false).isEmpty());
}

TEST_F(SgkXmlDosyasiTest, OncekiAyOcaktaAralikVeGecenYil) {
  SgkIzgarasiniHazirla(izgara);
  SgkXmlBilgileri b = bilgiler(klasor());
  b.ay = 1;
  // The month before January 2026 is December 2025, so the year has to go back together with the
  // month.
  b.oncekiAy = true;
  b.bildirgeTipi = 2;
  // The new dialect writes the period twice, once more under the HIZMET names; the old one below
  // has it once. The letter "İ" takes the two bytes C4 B0 in UTF-8 and the single byte DD in code
  // page 1254.
  EXPECT_TRUE(SgkXmlOlustur(izgara, b, true)
                  .contains("<BORDRO DONEMAY=\"12\" DONEMYIL=\"2025\" HIZMETDONEMAY=\"12\" HIZMETDONEMYIL=\"2025\" "
                            "TAHAKKUKNEDEN=\"A\" BELGEMAHIYET=\"\xc4\xb0\"/>"));
  EXPECT_TRUE(SgkXmlOlustur(izgara, b, false).contains("<BORDRO DONEMAY=\"12\" DONEMYIL=\"2025\" BELGEMAHIYET=\"\xdd\" />"));
}

TEST_F(SgkXmlDosyasiTest, DosyaAdiVeReddedilenSecimler) {
  SgkXmlBilgileri b = bilgiler(klasor());
  EXPECT_EQ(SgkXmlYolu(b), klasor() + QStringLiteral("/E_BILDIRGE.XML"));
  // The suffix appears only with this switch on; normalTurIsaretli then decides between "_Normal"
  // and "_Emekli", which keeps the two files from overwriting each other.
  b.ekranGosterme = true;
  b.normalTurIsaretli = true;
  EXPECT_EQ(SgkXmlYolu(b), klasor() + QStringLiteral("/E_BILDIRGE_Normal.XML"));
  b.normalTurIsaretli = false;
  EXPECT_EQ(SgkXmlYolu(b), klasor() + QStringLiteral("/E_BILDIRGE_Emekli.XML"));
  EXPECT_FALSE(SgkXmlDenetle(b).has_value());

  struct Durum {
    const char* ad;
    // Spoils one detail of a fresh, accepted set, so the rows do not influence each other and the
    // message belongs to that detail.
    std::function<void(SgkXmlBilgileri&)> degistir;
    // Only the beginning is compared, so a row need not repeat the rest of a long message.
    const char* mesajBasi;
  };
  const Durum durumlar[] = {
      {"fark dönemi", [](SgkXmlBilgileri& x) { x.ay = 13; }, "Fark dönemleri için bildirge hazırlanamaz"},
      {"boş ad", [](SgkXmlBilgileri& x) { x.dosyaAdi = QStringLiteral("  "); }, "Lütfen Dosya Adını Giriniz."},
      {"boş klasör", [](SgkXmlBilgileri& x) { x.dosyaDizini.clear(); }, "Lütfen Dosyanın Oluşacağı Yeri Giriniz."},
      {"ayraçlı ad", [](SgkXmlBilgileri& x) { x.dosyaAdi = QStringLiteral("../E"); }, "Dosya adında"},
      {"iki noktalı ad", [](SgkXmlBilgileri& x) { x.dosyaAdi = QStringLiteral("C:E"); }, "Dosya adında"},
      {"olmayan klasör", [](SgkXmlBilgileri& x) { x.dosyaDizini += QStringLiteral("/yok"); },
       "Dosya açılırken hata oluştu.\r\nDosyanın salt okunur olup olmadığını,\r\ndosyayı ağdan kullanıyorsanız yazma "
       "hakınızın olup olmadığını kontrol ediniz.\r\n\r\nXML Dosya Hazırla İşlemi Devam Edemiyor."},
      {"kısa sicil", [](SgkXmlBilgileri& x) { x.isyeriSicilNo = QStringLiteral("2123401010123456781"); },
       "ATATÜRK ANADOLU LİSESİ: kurumun SGK işyeri sicil numarası 23 haneli olmalıdır"},
      {"belge türü yok", [](SgkXmlBilgileri& x) { x.belgeTuru = QStringLiteral(" "); },
       "Seçilen personel türünün SGK belge türü boş"},
      {"kanun numarası yok", [](SgkXmlBilgileri& x) { x.kanunNo.clear(); }, "Seçilen personel türünün kanun numarası boş"},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    SgkXmlBilgileri x = bilgiler(klasor());
    d.degistir(x);
    const auto red = SgkXmlDenetle(x);
    // Must stop the round when nothing was refused, because the next line reads the refusal.
    ASSERT_TRUE(red.has_value());
    EXPECT_TRUE(red->mesaj.startsWith(QString::fromUtf8(d.mesajBasi))) << red->mesaj.toStdString();
    EXPECT_EQ(red->baslik, u"Uyarı");
  }
}

TEST_F(SgkXmlDosyasiTest, YazilamayanKarakterKisiVeSutunuylaDurdurur) {
  dortKisi(izgara);
  izgara.setText(2, Sutun::Adi, QStringLiteral("Çağrı€"));
  // Caught by hand and not with EXPECT_THROW, because the text matters: it has to name the row,
  // the person, the column and the character, so that the user can find the cell.
  try {
    SgkXmlOlustur(izgara, bilgiler(klasor()), false);
    ADD_FAILURE() << "no refusal";
  } catch (const IsHatasi& h) {
    EXPECT_EQ(h.mesaj(), u"2. satır (Çağrı€ Işık), Adı: \"€\" karakteri bu dosyaya yazılamaz. Lütfen düzeltip yeniden deneyiniz.");
  }
  EXPECT_NO_THROW(SgkXmlOlustur(izgara, bilgiler(klasor()), true)) << "UTF-8 holds it";
  // A tab is refused even in the new dialect: the wider character set admits "€" but not control
  // characters.
  izgara.setText(2, Sutun::Adi, QStringLiteral("Çağrı\tx"));
  EXPECT_THROW(SgkXmlOlustur(izgara, bilgiler(klasor()), true), IsHatasi) << "no control character in any file";
}

TEST_F(SgkXmlDosyasiTest, SupheliSatirlarTekSorudaAdlandirilir) {
  dortKisi(izgara);
  // Ten digits instead of eleven, and below 31 days where 30 is the most. Both rows come back in
  // one list, in row order, and the two untouched persons are not named.
  izgara.setText(2, Sutun::TcKimlikNo, QStringLiteral("2345678901"));
  izgara.setText(4, Sutun::SgkGun, QStringLiteral("31"));
  EXPECT_EQ(SgkXmlSupheliSatirlar(izgara),
            (QStringList{QStringLiteral("2. satır Çağrı Işık: TC kimlik numarası 11 haneli değil"),
                         QStringLiteral("4. satır Şule Ek: SGK günü 30'dan fazla")}));
}

// What SGK asks for and is empty, named in one list: the employer's title, address and tax number,
// and for each person the occupation code, the reason of missing days and of a leaving.
TEST_F(SgkXmlDosyasiTest, SgkninIstedigiBosBilgilerAdlandirilir) {
  dortKisi(izgara);
  SgkXmlBilgileri b = bilgiler(klasor());
  // The first person has everything and is not listed. The second has no missing days, so the list
  // does not ask for a reason; the third has three without one.
  EXPECT_EQ(SgkXmlBosAlanlar(izgara, b),
            (QStringList{QStringLiteral("2. satır Çağrı Işık: İşkur Meslek Kodu"),
                         QStringLiteral("3. satır Ümit \"Can\" Abcdefghijklmnopqr: Eksik Gün Nedeni"),
                         QStringLiteral("4. satır Şule Ek: İşkur Meslek Kodu")}));
  // This person has a leaving day, 20.03, so the empty reason now joins the missing occupation
  // code on the same line.
  izgara.setText(2, Sutun::IstenCikisNedeni, QString());
  b.isveren[6 - 3] = QStringLiteral("  ");
  b.isveren[7 - 3].clear();  // the second address line alone is an address
  b.isveren[16 - 3].clear();
  // The employer's line comes before those of the persons. A title made only of blanks counts as
  // empty.
  EXPECT_EQ(SgkXmlBosAlanlar(izgara, b).mid(0, 2),
            (QStringList{QStringLiteral("İşveren bilgileri: Ünvanı, Vergi No"),
                         QStringLiteral("2. satır Çağrı Işık: İşkur Meslek Kodu, İşten Çıkış Nedeni")}));
  // Only now are both address lines empty, and the address is named between the title and the tax
  // number.
  b.isveren[8 - 3].clear();
  EXPECT_EQ(SgkXmlBosAlanlar(izgara, b).first(), QStringLiteral("İşveren bilgileri: Ünvanı, Adresi, Vergi No"));
  // Without persons and with complete employer details there is nothing to ask for.
  mvx::grid::Sheet bos;
  SgkIzgarasiniHazirla(bos);
  EXPECT_TRUE(SgkXmlBosAlanlar(bos, bilgiler(klasor())).isEmpty());
}

TEST_F(SgkXmlDosyasiTest, IkinciYazimIlkinYerineGecer) {
  dortKisi(izgara);
  const SgkXmlBilgileri b = bilgiler(klasor());
  SatirYazici y1(Kodlama::Utf8);
  // Longer than the second text on purpose: if the file were overwritten without being shortened,
  // the end of this line would still be there after the second save.
  y1.satir(QStringLiteral("ilk içerik, daha uzun bir satır"));
  y1.kaydet(SgkXmlYolu(b));
  SatirYazici y2(Kodlama::Utf8);
  y2.satir(QStringLiteral("ikinci"));
  y2.kaydet(SgkXmlYolu(b));
  QFile f(SgkXmlYolu(b));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The whole content is compared, including the line end that the writer adds to the text it was
  // given.
  EXPECT_EQ(f.readAll(), QByteArray("ikinci\r\n"));
}

}  // namespace sgkxmldosyasi_testleri
