// The SGK declaration screen's settings file of each institution.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "common/Hata.h"
#include "declarations/SgkAyarDosyasi.h"
#include "support/ProgramFixture.h"

namespace sgkayardosyasi_testleri {

using SgkAyarDosyasi::Ayarlar;

// Each test works on the settings file of an institution number: SgkAyarDosyasi writes and reads
// it, while icerik and yaz go to the raw bytes, so the layout on disk is checked apart from the
// reader. The three helpers share one path from DosyaYolu.
class SgkAyarDosyasiTest : public mvx::test::ProgramFixture {
 protected:
  QString dosya(int kurum) const { return SgkAyarDosyasi::DosyaYolu(klasor(), kurum); }
  // A file that cannot be opened gives an empty array, the same as an empty file.
  QByteArray icerik(int kurum) const {
    QFile f(dosya(kurum));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The ASSERT needs a void function and leaves only this helper, so the calling test runs on
  // after a failed open.
  void yaz(int kurum, const QByteArray& b) const {
    QFile f(dosya(kurum));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
};

// With no file yet, the defaults win over the screen's values: 5 goes in as eksikGunNedeni and 6
// comes out.
TEST_F(SgkAyarDosyasiTest, IlkAcilisVarsayilanlariYazilinca22SatirOlur) {
  EXPECT_EQ(dosya(12), klasor() + QStringLiteral("/SGK_XML_BILGILERI_12.INI"));
  Ayarlar mevcut;
  mevcut.eksikGunNedeni = 5;
  const Ayarlar a = SgkAyarDosyasi::Oku(dosya(12), klasor(), mevcut);
  EXPECT_EQ(a.dosyaDizini, klasor());
  EXPECT_EQ(a.dosyaAdi, u"E_BILDIRGE");
  EXPECT_EQ(a.ilkSayfaKisi, 7);
  EXPECT_EQ(a.sonrakiSayfaKisi, 25);
  EXPECT_EQ(a.tahakkukNedeni, u"A");
  EXPECT_EQ(a.eksikGunNedeni, 6);
  SgkAyarDosyasi::Yaz(dosya(12), a);
  // Five lines, then 14 empty ones for boxes 3 to 16, then three more: 5 + 14 + 3 = 22.
  EXPECT_EQ(icerik(12), (klasor() + QStringLiteral("\r\nE_BILDIRGE\r\n7\r\n25\r\n0\r\n") +
                         QString(QStringLiteral("\r\n")).repeated(14) + QStringLiteral("A\r\n0\r\n6\r\n"))
                            .toLatin1());
}

TEST_F(SgkAyarDosyasiTest, YazilanOkunurTahakkukNedeniHepAAcilir) {
  Ayarlar a = SgkAyarDosyasi::Varsayilanlar(klasor());
  a.dosyaDizini = QStringLiteral("/tmp/bildirge");
  a.dosyaAdi = QStringLiteral("OCAK");
  a.ilkSayfaKisi = 9;
  a.sonrakiSayfaKisi = 30;
  a.oncekiAy = true;
  for (int n = 3; n <= 16; ++n) a.kutu(n) = QStringLiteral("Kutu %1 ŞĞÜİÖÇ").arg(n);
  // The format holds one value per line, so a break kept as typed would shift all later values
  // down; the pair CR LF comes back as one space.
  a.kutu(7) = QStringLiteral("Atatürk Cad.\r\nNo: 5");  // a line break typed into the address box
  a.tahakkukNedeni = QStringLiteral("B");
  a.primiOlmayanlar = true;
  a.eksikGunNedeni = 13;
  SgkAyarDosyasi::Yaz(dosya(3), a);

  // Blank current settings make sure that the values compared come from the file.
  const Ayarlar b = SgkAyarDosyasi::Oku(dosya(3), klasor(), Ayarlar{});
  Ayarlar beklenen = a;
  beklenen.kutu(7) = QStringLiteral("Atatürk Cad. No: 5");
  // The accrual reason is the one choice that does not survive: B is saved, A is read.
  beklenen.tahakkukNedeni = QStringLiteral("A");
  EXPECT_EQ(b, beklenen);
  EXPECT_EQ(SgkAyarDosyasi::EksikGunNedeniSirasi(klasor(), 3), 13);
  EXPECT_TRUE(icerik(3).contains("Kutu 3 \xde\xd0\xdc\xdd\xd6\xc7")) << "Windows-1254";
}

TEST_F(SgkAyarDosyasiTest, OnDokuzSatirlikEskiDosyaEkranDegerleriniKorur) {
  QByteArray b;
  b += "/eski\r\nESKI\r\n 8 \r\n 20\r\n1\r\n";
  for (int n = 3; n <= 16; ++n) b += "k" + QByteArray::number(n) + "\r\n";
  yaz(4, b);
  Ayarlar mevcut;
  mevcut.eksikGunNedeni = 5;
  mevcut.primiOlmayanlar = true;
  const Ayarlar a = SgkAyarDosyasi::Oku(dosya(4), klasor(), mevcut);
  EXPECT_EQ(a.dosyaAdi, u"ESKI");
  EXPECT_EQ(a.ilkSayfaKisi, 8);
  EXPECT_EQ(a.sonrakiSayfaKisi, 20);
  EXPECT_TRUE(a.oncekiAy);
  EXPECT_EQ(a.kutu(16), u"k16");
  EXPECT_EQ(a.eksikGunNedeni, 5);
  EXPECT_TRUE(a.primiOlmayanlar);
  EXPECT_EQ(SgkAyarDosyasi::EksikGunNedeniSirasi(klasor(), 4), 6);
}

TEST_F(SgkAyarDosyasiTest, IkiKurumIkiDosya) {
  Ayarlar a = SgkAyarDosyasi::Varsayilanlar(klasor());
  a.dosyaAdi = QStringLiteral("BIR");
  SgkAyarDosyasi::Yaz(dosya(1), a);
  a.dosyaAdi = QStringLiteral("IKI");
  SgkAyarDosyasi::Yaz(dosya(2), a);
  EXPECT_EQ(SgkAyarDosyasi::Oku(dosya(1), klasor(), {}).dosyaAdi, u"BIR");
  EXPECT_EQ(SgkAyarDosyasi::Oku(dosya(2), klasor(), {}).dosyaAdi, u"IKI");
}

// The ticked kinds are line 23, written only when a kind is ticked: a file without them keeps its
// 22 lines, and one without line 23 ticks none.
TEST_F(SgkAyarDosyasiTest, IsaretliTurler23SatirdaYazilirOkunur) {
  Ayarlar a = SgkAyarDosyasi::Varsayilanlar(klasor());
  a.turler = {2, 7, 10};
  SgkAyarDosyasi::Yaz(dosya(1), a);
  const QString metin = QString::fromUtf8(icerik(1));
  EXPECT_TRUE(metin.endsWith(QStringLiteral("A\r\n0\r\n6\r\n2,7,10\r\n"))) << metin.toStdString();
  EXPECT_EQ(SgkAyarDosyasi::Oku(dosya(1), klasor(), {}).turler, (QList<int>{2, 7, 10}));
  EXPECT_EQ(SgkAyarDosyasi::EksikGunNedeniSirasi(klasor(), 1), 6) << "line 22 stays where it was";

  a.turler.clear();
  SgkAyarDosyasi::Yaz(dosya(1), a);
  EXPECT_EQ(icerik(1).count("\r\n"), 22);
  Ayarlar mevcut;
  mevcut.turler = {5};
  EXPECT_EQ(SgkAyarDosyasi::Oku(dosya(1), klasor(), mevcut).turler, (QList<int>{5})) << "a 22-line file keeps the screen's";
}

// The check mark has no Windows-1254 byte; the test fixes only that it survives saving and
// reading, not how it is stored.
TEST_F(SgkAyarDosyasiTest, KodSayfasindaOlmayanKarakterKaybolmaz) {
  Ayarlar a = SgkAyarDosyasi::Varsayilanlar(klasor());
  a.kutu(5) = QStringLiteral("Ali ✓ Veli");
  SgkAyarDosyasi::Yaz(dosya(5), a);
  EXPECT_EQ(SgkAyarDosyasi::Oku(dosya(5), klasor(), {}).kutu(5), u"Ali ✓ Veli");
}

TEST_F(SgkAyarDosyasiTest, YazilamayanDosyaAdiylaBildirilir) {
  // The file's place is taken by a folder: the write fails, the folder stays.
  const QString yol = dosya(6);
  // The inner folder keeps the blocking folder non-empty, so a plain rename or directory removal
  // cannot clear it away.
  ASSERT_TRUE(QDir().mkpath(yol + QStringLiteral("/icinde")));
  try {
    SgkAyarDosyasi::Yaz(yol, SgkAyarDosyasi::Varsayilanlar(klasor()));
    ADD_FAILURE() << "no error";
  } catch (const IsHatasi& h) {
    EXPECT_TRUE(h.mesaj().contains(QStringLiteral("SGK_XML_BILGILERI_6.INI"))) << h.mesaj().toStdString();
  }
  EXPECT_TRUE(QFileInfo(yol + QStringLiteral("/icinde")).isDir());
}

}  // namespace sgkayardosyasi_testleri
