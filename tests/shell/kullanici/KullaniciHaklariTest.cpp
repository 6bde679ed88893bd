// The rules behind the users-and-rights screen: the lines of the rights grid, the rights they show,
// the lines sharing a caption and the names of new users.

#include <gtest/gtest.h>

#include "../ShellFixture.h"
#include "common/Dosyalar.h"
#include "shell/Araclar.h"
#include "shell/Haklar.h"
#include "shell/kullanici/KullaniciHaklari.h"

namespace {

using KullaniciHaklari::IzgaraSatiri;

class KullaniciHaklariTest : public mvx::test::ShellFixture {
 protected:
  void hakYaz(const QString& kullanici, const QString& baslik, bool giris, bool yazma) {
    sabit().execute(QStringLiteral("INSERT INTO ProgramHaklari (KullaniciAdi, ProgramAdi, GirisHakki, YazmaHakki) "
                                   "VALUES (?, ?, ?, ?)"),
                    {kullanici, baslik, giris, yazma});
  }
  void adYaz(const QString& ad) {
    sabit().execute(QStringLiteral("INSERT INTO Kullanici (kullanici_adi) VALUES (?)"), {ad});
  }
};

TEST_F(KullaniciHaklariTest, LinesFollowTheMenuTreesWithoutLevelPrefixes) {
  const QList<IzgaraSatiri> satirlar = KullaniciHaklari::MenuSatirlari();
  ASSERT_FALSE(satirlar.isEmpty());
  // Every tree starts with its title line; only titles are group lines.
  QStringList basliklar;
  for (const IzgaraSatiri& s : satirlar)
    if (s.grup) basliklar.append(s.baslik);
  QStringList beklenen;
  for (int agac = 0; agac < Haklar::kAgacSayisi; ++agac) beklenen.append(Haklar::AgacBasligi(agac));
  beklenen.append(QString::fromUtf8(Araclar::kAracGrubu));  // the main windows' tools come last
  EXPECT_EQ(basliklar, beklenen);
  EXPECT_EQ(satirlar.mid(satirlar.size() - Araclar::AracBasliklari().size()).first().baslik,
            Araclar::AracBasliklari().first());
  EXPECT_EQ(satirlar.first().baslik, QStringLiteral("Sabit Bilgiler"));

  // The beginning of the first tree, as the string table numbers it.
  const QStringList ilkler = {QStringLiteral("Sabit Bilgiler"), QStringLiteral("Sabit Bilgi Girişi"),
                              QStringLiteral("Genel Tanımlamalar"), QStringLiteral("İl ve İlçeler")};
  for (int i = 0; i < ilkler.size(); ++i) EXPECT_EQ(satirlar[i].baslik, ilkler[i]) << i;
  for (const IzgaraSatiri& s : satirlar) {
    EXPECT_FALSE(s.baslik.startsWith(u'*')) << s.baslik.toStdString();
    EXPECT_EQ(s.baslik, s.baslik.trimmed());
    EXPECT_LE(s.baslik.size(), Haklar::kBaslikUzunlugu);
    EXPECT_FALSE(s.giris || s.yazma);
  }
}

// The grid shows what the dispatchers would grant for each line, read in one query.
TEST_F(KullaniciHaklariTest, RightsAreThoseTheMenuLookupGives) {
  const QString veli = QStringLiteral("veli");
  hakYaz(veli, QStringLiteral("Sabit Bilgiler"), true, false);
  hakYaz(veli, QStringLiteral("normal maaş"), true, true);  // another letter case
  hakYaz(veli, QStringLiteral("Toplu Bilgi İşleme"), true, true);
  hakYaz(veli, QStringLiteral("Toplu Bilgi İşleme"), true, false);  // older files repeat captions
  hakYaz(QStringLiteral("VELİ"), QStringLiteral("Maaş Bordrosu"), true, true);  // another user
  hakYaz(QStringLiteral("ayşe"), QStringLiteral("Kıstel Maaş"), true, true);

  const QList<IzgaraSatiri> satirlar = KullaniciHaklari::HakIzgarasi(sabit(), veli);
  int verilen = 0;
  for (const IzgaraSatiri& s : satirlar) {
    const EkranHaklari h = Haklar::MenuHaklari(sabit(), veli, s.baslik);
    EXPECT_EQ(s.giris, h.giris) << s.baslik.toStdString();
    EXPECT_EQ(s.yazma, h.yazma) << s.baslik.toStdString();
    verilen += s.giris;
  }
  EXPECT_GE(verilen, 4);  // the title, "Normal Maaş" and both "Toplu Bilgi İşleme" lines

  for (const IzgaraSatiri& s : KullaniciHaklari::HakIzgarasi(sabit(), QStringLiteral("nuvex")))
    EXPECT_TRUE(s.giris && s.yazma) << s.baslik.toStdString();
}

TEST_F(KullaniciHaklariTest, LinesSharingACaptionKnowEachOther) {
  const QList<IzgaraSatiri> satirlar = KullaniciHaklari::MenuSatirlari();
  const QList<QList<int>> esler = KullaniciHaklari::AyniBaslikliSatirlar(satirlar);
  ASSERT_EQ(esler.size(), satirlar.size());
  QList<int> toplu;
  for (int i = 0; i < satirlar.size(); ++i)
    if (satirlar[i].baslik == QStringLiteral("Toplu Bilgi İşleme")) toplu.append(i);
  ASSERT_EQ(toplu.size(), 2);
  EXPECT_EQ(esler[toplu[0]], QList<int>{toplu[1]});
  EXPECT_EQ(esler[toplu[1]], QList<int>{toplu[0]});
  EXPECT_TRUE(esler[0].isEmpty());  // "Sabit Bilgiler" stands once
  for (int i = 0; i < esler.size(); ++i)
    for (int j : esler[i]) EXPECT_EQ(satirlar[i].baslik.toUpper(), satirlar[j].baslik.toUpper());
}

TEST_F(KullaniciHaklariTest, NewNamesAreCutAndComparedWithoutLetterCase) {
  adYaz(QStringLiteral("Ahmet"));
  adYaz(QStringLiteral("ali"));
  adYaz(QStringLiteral("abcdefghijklmnoprstu"));  // 20 characters
  struct Durum {
    const char* yazilan;
    bool kullanimda;
  };
  const Durum durumlar[] = {
      {"Ahmet", true},
      {"ahmet", true},
      {"  AHMET  ", true},
      {"ALİ", true},  // Turkish capitals: i is İ
      {"ALI", false},  // ı is another letter
      {"abcdefghijklmnoprstuvyzab", true},  // its first 20 characters are taken
      {"Mehmet", false},
      {"   ", false},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(KullaniciHaklari::KullaniciAdiKullanimda(sabit(), QString::fromUtf8(d.yazilan)), d.kullanimda)
        << d.yazilan;
  EXPECT_EQ(KullaniciHaklari::YeniKullaniciAdi(QStringLiteral("  abcdefghijklmnoprstuvyzab")),
            QStringLiteral("abcdefghijklmnoprstu"));
  EXPECT_EQ(KullaniciHaklari::KullaniciAdlari(sabit()),
            (QStringList{QStringLiteral("Ahmet"), QStringLiteral("ali"), QStringLiteral("abcdefghijklmnoprstu")}));
  EXPECT_TRUE(KullaniciHaklari::KullaniciVar(sabit(), QStringLiteral("Ahmet")));
  EXPECT_FALSE(KullaniciHaklari::KullaniciVar(sabit(), QStringLiteral("ahmet")));
}

}  // namespace
