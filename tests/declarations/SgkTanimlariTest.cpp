// The SGK code tables and the personnel kinds' attributes: the shipped lists, the screen's save
// rules, the defaults; the screens' fixed reason lists held against the official lists.

#include <QFile>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>
#include <iostream>

#include "common/Hata.h"
#include "declarations/SgkListeleri.h"
#include "declarations/SgkTanimlari.h"
#include "engine/PersonelTurleri.h"
#include "platform/db/Database.h"
#include "support/SablonluProgram.h"

namespace sgktanimlari_testleri {

using SgkTanimlari::Satir;

class SgkTanimlariTest : public mvx::test::SablonluProgram {
 protected:
  SgkTanimlari::Grup grup(const char* tablo) const { return *SgkTanimlari::GrupBul(QString::fromLatin1(tablo)); }
  QList<Satir> tablo(const char* ad) const { return SgkTanimlari::Oku(sabit(), grup(ad)); }
};

TEST_F(SgkTanimlariTest, GelenListelerSablondaVar) {
  const QList<Satir> belgeler = tablo("SGK_BelgeTurleri");
  EXPECT_EQ(belgeler.size(), 27);
  EXPECT_TRUE(belgeler.contains(
      Satir{QStringLiteral("13"), QStringLiteral("Tüm Sigorta Kollarına Tabi Olup İşsizlik Sigortası Primi Kesilmeyenler")}));
  EXPECT_TRUE(belgeler.contains(Satir{QStringLiteral("14"), QStringLiteral("Libya'da Çalışanlar")}));
  EXPECT_EQ(tablo("SGK_SigortaKollari"),
            (QList<Satir>{{QStringLiteral("0"), QStringLiteral("Tüm Sigorta Kolları (Zorunlu)")},
                          {QStringLiteral("7"), QStringLiteral("Çırak")},
                          {QStringLiteral("8"), QStringLiteral("Sosyal Güvenlik Destek Primi")},
                          {QStringLiteral("19"), QStringLiteral("Stajyer")}}));
  // No sourced list of duty codes or occupation codes exists: those tables ship empty.
  EXPECT_TRUE(tablo("SGK_GorevKodlari").isEmpty());
  EXPECT_TRUE(tablo("ISKUR_MeslekKodlari").isEmpty());
}

// Every kind 0..12 ships with its name; its document kind is the one the engine declares it under.
TEST_F(SgkTanimlariTest, PersonelTurleriMotorunBelgeTurleriyleGelir) {
  for (int tur = 0; tur < Hesaplama::kPersonelTuruSayisi; ++tur) {
    SCOPED_TRACE(tur);
    const auto k = PersonelTurleri::Oku(sabit(), tur);
    ASSERT_TRUE(k.has_value());
    EXPECT_FALSE(k->tanimi.isEmpty());
    EXPECT_EQ(k->belgeTuru, Hesaplama::SgkBelgeTuru(tur));
    EXPECT_EQ(k->gorevKodu, 0);
  }
  const auto ucretli = PersonelTurleri::Oku(sabit(), 2);
  EXPECT_EQ(ucretli->kanunNo, u"00000");
  EXPECT_EQ(ucretli->sigortaKolu, 0);
  EXPECT_EQ(PersonelTurleri::Oku(sabit(), 3)->sigortaKolu, 8);
}

TEST_F(SgkTanimlariTest, KayitKurallari) {
  struct Durum {
    const char* ad;
    const char* tablo;
    QList<Satir> girilen;
    QList<Satir> kalan;
  };
  const Durum durumlar[] = {
      {"tanımı silinen kod kalkar", "SGK_GorevKodlari",
       {{"1", "Öğretmen"}, {"2", ""}, {"3", "Usta"}},
       {{"1", "Öğretmen"}, {"3", "Usta"}}},
      {"aynı kodun sonraki tanımı bir kez kalır", "SGK_GorevKodlari",
       {{"4", "İlk"}, {"5", "Beş"}, {"4", "Son"}},
       {{"4", "Son"}, {"5", "Beş"}}},
      {"05 girilen belge türü 5 olur, boş kod 0", "SGK_BelgeTurleri",
       {{"05", " Yer Altında Gruplu "}, {"", "Sıfır"}},
       {{"0", "Sıfır"}, {"5", "Yer Altında Gruplu"}}},
      {"meslek kodu yazıldığı gibi kalır", "ISKUR_MeslekKodlari",
       {{"2321.56", "Öğretmen"}, {"0011.01", "Kod"}},
       {{"0011.01", "Kod"}, {"2321.56", "Öğretmen"}}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    const SgkTanimlari::Grup g = grup(d.tablo);
    EXPECT_FALSE(SgkTanimlari::Denetle(g, d.girilen).has_value());
    SgkTanimlari::Kaydet(sabit(), g, d.girilen);
    EXPECT_EQ(tablo(d.tablo), d.kalan);
  }
}

TEST_F(SgkTanimlariTest, GecersizKodReddedilirVeTabloDegismez) {
  struct Durum {
    const char* tablo;
    Satir satir;
    const char* mesaj;
  };
  const Durum durumlar[] = {
      {"SGK_BelgeTurleri", {"256", "Fazla"}, "2. satırın kodu 0 ile 255 arasında bir tam sayı olmalıdır."},
      {"SGK_BelgeTurleri", {"12.5", "Kesirli"}, "2. satırın kodu 0 ile 255 arasında bir tam sayı olmalıdır."},
      {"SGK_SigortaKollari", {"-1", "Eksi"}, "2. satırın kodu 0 ile 255 arasında bir tam sayı olmalıdır."},
      {"SGK_SigortaKollari", {"ab", "Harf"}, "2. satırın kodu 0 ile 255 arasında bir tam sayı olmalıdır."},
      {"ISKUR_MeslekKodlari", {"", "Kodsuz"}, "2. satırın meslek kodu boş olamaz."},
      {"ISKUR_MeslekKodlari", {"12345678901", "Uzun"}, "2. satırın meslek kodu en çok 10 karakter olabilir."},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.satir.kodu.toStdString());
    const SgkTanimlari::Grup g = grup(d.tablo);
    const QList<Satir> once = tablo(d.tablo);
    const QList<Satir> girilen{{"1", "Geçerli"}, d.satir};
    const auto red = SgkTanimlari::Denetle(g, girilen);
    ASSERT_TRUE(red.has_value());
    EXPECT_EQ(red->satir, 2);
    EXPECT_EQ(red->mesaj, QString::fromUtf8(d.mesaj));
    EXPECT_THROW(SgkTanimlari::Kaydet(sabit(), g, girilen), IsHatasi);
    EXPECT_EQ(tablo(d.tablo), once);
  }
}

TEST_F(SgkTanimlariTest, VarsayilanlarSablondanYuklenir) {
  const SgkTanimlari::Grup g = grup("SGK_SigortaKollari");
  SgkTanimlari::Kaydet(sabit(), g, {{"37", "Kullanıcının"}});
  SgkTanimlari::VarsayilanlariYukle(sabit(), sablonYolu(QStringLiteral("SABIT.MDX")), g);
  EXPECT_EQ(tablo("SGK_SigortaKollari").size(), 4);
}

TEST_F(SgkTanimlariTest, PersonelTuruYalnizDegisenSatirYazilir) {
  PersonelTurleri::SgkNitelikleriniKaydet(sabit(), 2, QStringLiteral("Ücretli Personel (Normal SSK)"), 7, 0);
  const auto once = PersonelTurleri::Oku(sabit(), 2);
  QList<PersonelTurleri::TurSatiri> satirlar{{2, once->tanimi, once->kanunNo, once->belgeTuru}};
  EXPECT_EQ(PersonelTurleri::TurleriKaydet(sabit(), satirlar), 0);

  satirlar[0].kanunNo = QStringLiteral(" 5510 ");
  satirlar[0].belgeTuru = 1;
  satirlar.append({99, QStringLiteral("Yeni Tür"), QString(), 0});
  EXPECT_EQ(PersonelTurleri::TurleriKaydet(sabit(), satirlar), 2);
  const auto sonra = PersonelTurleri::Oku(sabit(), 2);
  EXPECT_EQ(sonra->kanunNo, u"5510");
  EXPECT_EQ(sonra->belgeTuru, 1);
  EXPECT_EQ(sonra->gorevKodu, 7) << "the duty code the notices wrote stays";
  EXPECT_EQ(PersonelTurleri::Oku(sabit(), 99)->tanimi, u"Yeni Tür");
}

// ---- the screens' reason lists against the official lists -----------------------------------------

// The first two fields (code, text) of each line of a list file: fields separated by commas, a
// quoted field may hold commas and doubled quotes.
QMap<QString, QString> resmiListe(const char* dosya) {
  QFile f(QStringLiteral(MVX_BILDIRGE_TEST_KLASORU "/resmi/") + QString::fromLatin1(dosya));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << dosya;
  QMap<QString, QString> kodlar;
  QTextStream in(&f);
  in.readLine();
  while (!in.atEnd()) {
    const QString satir = in.readLine();
    QStringList alanlar;
    QString alan;
    bool tirnak = false;
    for (qsizetype i = 0; i < satir.size() && alanlar.size() < 2; ++i) {
      const QChar ch = satir[i];
      if (tirnak) {
        if (ch == u'"' && i + 1 < satir.size() && satir[i + 1] == u'"') {
          alan += u'"';
          ++i;
        } else if (ch == u'"') {
          tirnak = false;
        } else {
          alan += ch;
        }
      } else if (ch == u'"') {
        tirnak = true;
      } else if (ch == u',') {
        alanlar << alan;
        alan.clear();
      } else {
        alan += ch;
      }
    }
    if (alanlar.size() == 2) kodlar.insert(alanlar[0], alanlar[1]);
  }
  return kodlar;
}

QString sade(QString s) {
  s = s.toLower();
  s.replace(QStringLiteral("ı"), QStringLiteral("i"));
  QString r;
  for (QChar c : s)
    if (c.isLetterOrNumber()) r += c;
  return r;
}

// The codes of `liste` missing from the official list, and those whose text is not the beginning
// of the official text (letter case and punctuation aside): printed, and held against the known
// differences.
void karsilastir(const QStringList& liste, const char* dosya, const QStringList& bilinenEksikler,
                 const QStringList& bilinenFarklar) {
  const QMap<QString, QString> resmi = resmiListe(dosya);
  QStringList eksik, farkli;
  for (const QString& oge : liste) {
    const QString kod = Bildirge::Kodu(oge);
    if (!resmi.contains(kod)) {
      eksik << kod;
      continue;
    }
    const QString a = sade(resmi.value(kod)), b = sade(oge.mid(3));
    if (!a.startsWith(b) && !b.startsWith(a)) {
      farkli << kod;
      std::cout << dosya << " " << kod.toStdString() << ": program \"" << oge.mid(3).toStdString()
                << "\", resmi \"" << resmi.value(kod).toStdString() << "\"\n";
    }
  }
  EXPECT_EQ(eksik, bilinenEksikler) << dosya;
  EXPECT_EQ(farkli, bilinenFarklar) << dosya;
}

TEST(SgkListeleri, NedenListeleriResmiListelerleKarsilastirilir) {
  ASSERT_EQ(Bildirge::EksikGunNedenleri().size(), 20);
  ASSERT_EQ(Bildirge::IstenCikisNedenleri().size(), 37);
  // Named in the data README: "Gözaltıma" (the pages write "Gözaltına").
  karsilastir(Bildirge::EksikGunNedenleri(), "EksikGunNedenleri.csv", {}, {QStringLiteral("04")});
  // Named in the data README: 06 and 07 are older codes no current page lists; 16, 17, 36 and 37
  // carry other texts on the pages. The others are the program's wordings of the same reasons
  // (04 and 05 shortened, "nedeniyle" for "nedeni ile fesih", 23 "nedenlerle", 35 "geçenler").
  karsilastir(Bildirge::IstenCikisNedenleri(), "IstenCikisNedenleri.csv", {QStringLiteral("06"), QStringLiteral("07")},
              {QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("16"), QStringLiteral("17"),
               QStringLiteral("23"), QStringLiteral("25"), QStringLiteral("28"), QStringLiteral("29"),
               QStringLiteral("31"), QStringLiteral("32"), QStringLiteral("35"), QStringLiteral("36"),
               QStringLiteral("37")});
}

}  // namespace sgktanimlari_testleri
