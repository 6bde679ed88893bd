// The layout designer's rules: rows made from picks and from stored items, rows checked and
// stored as items, the general fields by their code, an ordinal changed, a standard layout taken
// from the template.

#include "bank/DesenTasarimi.h"

#include <gtest/gtest.h>

#include "common/Hata.h"
#include "support/SablonluProgram.h"
#include "support/HataMesaji.h"

namespace {

using namespace Banka;

using mvx::test::hatasi;

// The caption stays empty, so the messages below that name a row by its caption show an empty pair
// of brackets, as in "1. satır ()". Ordinal and width are texts, as typed in the grid, which lets
// a test pass "" or "1,5".
DesenSatiri satir(const char* kod, const char* sira, const char* genislik, const char* dolgu = "", bool saga = false) {
  return {QString::fromLatin1(kod), QString::fromLatin1(sira), QString(), QString::fromLatin1(genislik),
          QString::fromLatin1(dolgu), saga};
}

// Joins code and ordinal, as in "P4=1", so that one comparison checks both the order of the rows
// and the number each one carries.
QStringList siralar(const QList<DesenSatiri>& l) {
  QStringList s;
  for (const DesenSatiri& r : l) s << r.kod + u'=' + r.sira;
  return s;
}

TEST(DesenTasarimi, APickedFieldIsStoredInTheBanksItemLength) {
  const std::optional<DesenSatiri> p1 = AlanSatiri(u'P', 1, {}, 1);
  ASSERT_TRUE(p1.has_value());
  EXPECT_EQ(*p1, (DesenSatiri{QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("ADI"), QStringLiteral("12"),
                              QString(), false}));
  DesenTaslagi t;
  t.kayitlar[PersonelKaydi] = {*p1};
  t.bankaNo = 5;
  // The nine characters are the code padded to three ("P1 "), a two-digit ordinal ("01"), a
  // two-digit width ("12"), the fill (a blank when none is given) and the alignment, 1 for right
  // and 0 for left. Bank 1's person items have a three-digit width, "012", and so ten characters.
  EXPECT_EQ(DeseniOlustur(t).personelFormati, u"P1 0112 0");
  t.bankaNo = 1;
  EXPECT_EQ(DeseniOlustur(t).personelFormati, u"P1 01012 0");
  // Bank 1's longer items are its person record's only.
  t.kayitlar[SonucKaydi] = {*AlanSatiri(u'S', 11, {}, 1)};
  EXPECT_EQ(DeseniOlustur(t).sonucFormati, u"S110108 0");

  EXPECT_FALSE(AlanSatiri(u'P', 13, {}, 1).has_value()) << "a field without a caption is not picked";
  EXPECT_FALSE(AlanSatiri(u'G', 2, {}, 1).has_value());
  // General fields have no caption of their own: G2 can be picked here only because the
  // definitions passed in hold a caption under code 2.
  EXPECT_EQ(AlanSatiri(u'G', 2, {{2, {QStringLiteral("DEKONT"), 0}}}, 4)->kod, u"G2");
}

TEST(DesenTasarimi, WidthsAndFillsAreCheckedBeforeAnythingIsBuilt) {
  struct Durum {
    int banka, kayit;
    DesenSatiri satir;
    const char* mesaj;  // empty: accepted
  };
  // The limit depends on bank and record together. Width 120 passes in bank 1's person record,
  // where three digits fit, and fails in bank 5's; bank 1's institution record still has two
  // digits, so 100 fails there. Signs and decimals are refused, and so is a fill of more than one
  // character.
  const Durum durumlar[] = {
      {5, PersonelKaydi, satir("P1", "1", "99", "0", true), ""},
      {5, PersonelKaydi, satir("P1", "1", "", "", false), ""},  // no width: 0
      {1, PersonelKaydi, satir("P1", "1", "120", "0", true), ""},
      {5, PersonelKaydi, satir("P4", "1", "120"), "Personel Kaydı, 1. satır (): uzunluk (120) 0 ile 99 arasında"},
      {1, KurumKaydi1, satir("K9", "1", "100"), "Kurum Kaydı 1, 1. satır (): uzunluk (100) 0 ile 99"},
      {1, PersonelKaydi, satir("P4", "1", "1000"), "0 ile 999 arasında"},
      {5, SonucKaydi, satir("S3", "1", "-1"), "uzunluk (-1)"},
      {5, SonucKaydi, satir("S3", "1", "1,5"), "uzunluk (1,5)"},
      {5, KurumKaydi2, satir("K1", "1", "3", "00"), "Kurum Kaydı 2, 1. satır (): boşluk karakteri (00) tek bir karakter"},
      {5, KurumKaydi1, satir("G2", "1", "3"), ""},
      {5, KurumKaydi1, satir("G3", "1", "3"), "G3 genel bilgisinin başlığı boş"},
  };
  for (const Durum& d : durumlar) {
    DesenTaslagi t;
    t.bankaNo = d.banka;
    // Only code 2 has a caption, which is why the G2 row is accepted and the G3 row is refused.
    t.genel = {{2, {QStringLiteral("DEKONT"), 0}}};
    t.kayitlar[size_t(d.kayit)] = {d.satir};
    // An accepted draft leaves the message empty; a refused one gives the text of the error, of
    // which the table holds only the telling part.
    const QString m = hatasi([&] { DeseniOlustur(t); });
    EXPECT_TRUE(QString::fromUtf8(d.mesaj).isEmpty() ? m.isEmpty() : m.contains(QString::fromUtf8(d.mesaj)))
        << d.satir.genislik.toStdString() << " / " << m.toStdString();
  }
  // A new draft has no bank yet, and without one the item length of the person record is not
  // known, so the bank is asked for.
  EXPECT_EQ(hatasi([] { DeseniOlustur(DesenTaslagi{}); }), kBankaSeciniz);
}

TEST(DesenTasarimi, StoredItemsAreShownAsRows) {
  const QMap<int, GenelAlan> genel{{3, {QStringLiteral("DEKONT NO"), 10}}};
  // P01 and P13 name no field; X1 is no kind; G1 has no caption; G3 has one.
  const QString format = OgeYaz(QStringLiteral("P4"), QStringLiteral("1"), 25, QStringLiteral(" "), false, 9) +
                         OgeYaz(QStringLiteral("P01"), QStringLiteral("2"), 5, QStringLiteral("0"), true, 9) +
                         OgeYaz(QStringLiteral("X1"), QStringLiteral("3"), 5, QStringLiteral("0"), true, 9) +
                         OgeYaz(QStringLiteral("G1"), QStringLiteral("4"), 5, QStringLiteral("0"), true, 9) +
                         OgeYaz(QStringLiteral("G3"), QStringLiteral("5"), 10, QStringLiteral("0"), true, 9) +
                         OgeYaz(QStringLiteral("K01"), QStringLiteral("9"), 3, QStringLiteral(" "), false, 9);
  const QList<DesenSatiri> l = KayitSatirlari(format, 9, genel);
  // Of the six stored items P4, G3 and K01 remain; the other three are left out without an error.
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(l[0], (DesenSatiri{QStringLiteral("P4"), QStringLiteral("1"), QStringLiteral("ADI SOYADI"),
                               QStringLiteral("25"), QStringLiteral(" "), false}));
  // G3 was stored with ordinal 5, but it is the second row kept and is shown as 2. Its caption
  // comes from the definitions, not from the item.
  EXPECT_EQ(l[1], (DesenSatiri{QStringLiteral("G3"), QStringLiteral("2"), QStringLiteral("DEKONT NO"),
                               QStringLiteral("10"), QStringLiteral("0"), true}))
      << "the ordinal is the row's position";
  EXPECT_EQ(l[2].kod, u"K1") << "K01 is K1";
  EXPECT_EQ(l[2].baslik, u"ŞUBE KODU");
}

TEST(DesenTasarimi, ALayoutGoesRoundUnchanged) {
  DesenTaslagi t;
  t.bankaNo = 1;
  t.kurumKaydi = true;
  t.sonucKaydi = false;
  t.kurusIsareti = KurusIsaretsiz;
  t.genel = {{1, {QStringLiteral("ÖDEME KODU"), 0}}, {4, {QStringLiteral("AÇIKLAMA"), 12}}};
  // A picked row takes its width from the catalogue (8 for K10) or, for a general field, from its
  // definition (12 for G4). Both widths appear again in the item texts below.
  t.kayitlar[KurumKaydi1] = {*AlanSatiri(u'K', 10, t.genel, 1), *AlanSatiri(u'G', 4, t.genel, 2)};
  t.kayitlar[KurumKaydi1][0].dolgu = QStringLiteral("0");
  t.kayitlar[KurumKaydi1][0].sagaYasli = true;
  t.kayitlar[PersonelKaydi] = {*AlanSatiri(u'P', 5, t.genel, 1), *AlanSatiri(u'P', 6, t.genel, 2)};
  // Width 150 can be stored only because the draft is for bank 1; it becomes the "150" in "P6
  // 02150 0".
  t.kayitlar[PersonelKaydi][1].genislik = QStringLiteral("150");
  t.kayitlar[SonucKaydi] = {*AlanSatiri(u'S', 3, t.genel, 1)};
  const DisketDeseni d = DeseniOlustur(t);
  // K10 fills its three code places, so no blank follows it: "K10", "01", "08", fill "0",
  // alignment "1".
  EXPECT_EQ(d.kurumFormati, u"K10010801G4 0212 0");
  EXPECT_EQ(d.personelFormati, u"P5 01020 0P6 02150 0");
  // The general fields by code: a blank record holds the gap of G2 and G3.
  const QString bos(17, u' ');
  // Each definition takes 19 characters: the code in 2, the caption set to the right in 15 and the
  // width in 2. "ÖDEME KODU" has 10 letters and gets 5 blanks before it, and its width 0 is
  // written as two blanks. A gap is the code and 17 blanks.
  EXPECT_EQ(d.genelFormatBilgileri, QStringLiteral("G1") + QString(5, u' ') + QStringLiteral("ÖDEME KODU  G2") + bos +
                                        QStringLiteral("G3") + bos + QStringLiteral("G4") + QString(7, u' ') +
                                        QStringLiteral("AÇIKLAMA12"));
  const DesenTaslagi geri = TaslakOku(d);
  EXPECT_EQ(geri.genel, t.genel);
  for (int k = 0; k < kKayitSayisi; ++k) {
    // An empty fill is stored as a blank and cannot be told from one afterwards, so the rows come
    // back with " ". This is the one difference expected after the round trip.
    QList<DesenSatiri> beklenen = t.kayitlar[size_t(k)];
    for (DesenSatiri& s : beklenen)
      if (s.dolgu.isEmpty()) s.dolgu = QStringLiteral(" ");
    EXPECT_EQ(geri.kayitlar[size_t(k)], beklenen) << KayitAdi(k).toStdString();
  }
  EXPECT_EQ(geri.kurusIsareti, KurusIsaretsiz);
  EXPECT_TRUE(geri.kurumKaydi);
  EXPECT_FALSE(geri.sonucKaydi);
}

TEST(DesenTasarimi, AnOrdinalIsChangedWithinTheRowCount) {
  const QList<DesenSatiri> uc{satir("P1", "1", "12"), satir("P2", "2", "13"), satir("P4", "3", "25")};
  QList<DesenSatiri> l = uc;
  // The arguments are the row's index, its old ordinal and the new one. The two rows trade
  // ordinals and the others stay: P4 goes from 3 to 1 and P1 from 1 to 3, while P2 keeps 2. Moving
  // the rows along would have given P1=2 and P2=3.
  EXPECT_TRUE(SiraDegistir(l, 2, QStringLiteral("3"), QStringLiteral("1")));
  EXPECT_EQ(siralar(l), (QStringList{"P4=1", "P2=2", "P1=3"}));
  l = uc;
  // There are three rows, so 7 is out of range; a refusal leaves order and ordinals as they were.
  EXPECT_FALSE(SiraDegistir(l, 2, QStringLiteral("3"), QStringLiteral("7")));
  EXPECT_EQ(siralar(l), siralar(uc));
  for (const char* kotu : {"0", "", "bir", "-1"}) {
    l = uc;
    // The row already holds the bad text when the change is checked, as after typing in the cell.
    // The old ordinal "2" is passed along so that it can be put back.
    l[1].sira = QString::fromLatin1(kotu);
    EXPECT_FALSE(SiraDegistir(l, 1, QStringLiteral("2"), QString::fromLatin1(kotu))) << kotu;
    EXPECT_EQ(siralar(l), siralar(uc)) << kotu;
  }
  // Rows removed leave gaps: the ordinals are kept, and a change sorts by value.
  l = {satir("P1", "1", "12"), satir("P4", "3", "25"), satir("P6", "10", "15")};
  // P1 and P4 trade 1 and 3, and P6 keeps its 10 although there are only three rows. Compared as
  // text, "10" would come before "3"; by value it stays last.
  EXPECT_TRUE(SiraDegistir(l, 0, QStringLiteral("1"), QStringLiteral("3")));
  EXPECT_EQ(siralar(l), (QStringList{"P4=1", "P1=3", "P6=10"}));
}

class StandartDesenTest : public mvx::test::SablonluProgram {
 protected:
  // A template in the program folder holding layouts of banks 10 and 1.
  void SetUp() override {
    SablonluProgram::SetUp();
    const QString yol = klasor() + QStringLiteral("/SABIT.MDX");
    // The rows below are written to this copy, so the template it is made from is not changed.
    ASSERT_TRUE(kopyala(sablonYolu(QStringLiteral("SABIT.MDX")), yol));
    kurulumSablonuYap();  // the test folder's templates stand for installed ones
    const mvx::db::ScopedDatabase db(QStringLiteral("sablon"), yol, mvx::db::OpenMode::ReadWrite);
    // Bank 10's person items have nine characters and bank 1's ten, so a layout taken across the
    // two must be rewritten. Bank 1's P6 has width 150, which no nine-character item can hold.
    db.db().execute(QStringLiteral("INSERT INTO DisketKayitDesenleri (Dsc_BankaNo, Dsc_Kurum_Kaydi, Dsc_KurumFormati, "
                                   "Dsc_PersonelFormati, Dsc_GenelFormatBilgileri, Dsc_Sonuc_Kaydi, Dsc_KurusIsareti) "
                                   "VALUES (10, -1, 'K1 0103 1', 'P4 0125 0P6 0215 1', NULL, 0, 1), "
                                   "(1, 0, NULL, 'P4 01025 0P6 02150 1', NULL, 0, 2)"));
  }
  // Gives a bank a layout to start from, in the program's own table and not in the template. Its
  // single item 'P1 0112 0' shows the tests below whether the row was replaced or left alone.
  void eskiDesen(int banka) {
    sabit().execute(QStringLiteral("INSERT INTO DisketKayitDesenleri (Dsc_BankaNo, Dsc_PersonelFormati, "
                                   "Dsc_KurusIsareti) VALUES (?, 'P1 0112 0', 0)"),
                    {banka});
  }
};

TEST_F(StandartDesenTest, TheTemplatesLayoutIsStoredUnderTheBankBeingEdited) {
  eskiDesen(25);
  // The second argument is the bank whose layout is read from the template, the third the bank it
  // is stored under. The returned layout must equal the row read back, with the target's number 25
  // in it.
  const DisketDeseni d = StandartDeseniYukle(sabit(), 10, 25);
  const std::optional<DisketDeseni> kayitli = DisketDeseniOku(sabit(), 25);
  ASSERT_TRUE(kayitli.has_value());
  EXPECT_EQ(*kayitli, d);
  EXPECT_EQ(kayitli->bankaNo, 25);
  EXPECT_TRUE(kayitli->kurumKaydi);
  EXPECT_EQ(kayitli->kurumFormati, u"K1 0103 1");
  EXPECT_EQ(kayitli->personelFormati, u"P4 0125 0P6 0215 1");
  EXPECT_EQ(kayitli->kurusIsareti, KurusVirgul);
  EXPECT_FALSE(DisketDeseniOku(sabit(), 10).has_value()) << "the template's bank gets nothing";
}

TEST_F(StandartDesenTest, PersonItemsTakeTheTargetsLength) {
  // Bank 10's nine-character items become ten under bank 1.
  StandartDeseniYukle(sabit(), 10, 1);
  // Only the width gets wider: "25" becomes "025" and "15" becomes "015". Code, ordinal, fill and
  // alignment are kept.
  EXPECT_EQ(DisketDeseniOku(sabit(), 1)->personelFormati, u"P4 01025 0P6 02015 1");
  // Bank 1's width 150 does not fit a nine-character item: nothing changes.
  eskiDesen(25);
  // Bank 25 has a layout before the call, so the check after it shows that a refused load keeps
  // the old row.
  const QString m = hatasi([&] { StandartDeseniYukle(sabit(), 1, 25); });
  EXPECT_TRUE(m.contains(u"uzunluğu (150)")) << m.toStdString();
  EXPECT_EQ(DisketDeseniOku(sabit(), 25)->personelFormati, u"P1 0112 0");
}

TEST_F(StandartDesenTest, ABankTheTemplateHasNoLayoutForChangesNothing) {
  eskiDesen(25);
  EXPECT_EQ(hatasi([&] { StandartDeseniYukle(sabit(), 64, 25); }), kSablondaDesenYok);
  EXPECT_EQ(DisketDeseniOku(sabit(), 25)->personelFormati, u"P1 0112 0");
  // The template does have a layout for bank 10, so the refusal comes from the missing target
  // bank.
  EXPECT_EQ(hatasi([&] { StandartDeseniYukle(sabit(), 10, 0); }), kBankaSeciniz);
}

TEST_F(StandartDesenTest, ASaveReplacesTheBanksRow) {
  eskiDesen(25);
  DesenTaslagi t;
  t.bankaNo = 25;
  t.sonucKaydi = true;
  t.kayitlar[SonucKaydi] = {*AlanSatiri(u'S', 2, {}, 1)};
  DeseniKaydet(sabit(), DeseniOlustur(t));
  const DisketDeseni d = *DisketDeseniOku(sabit(), 25);
  // The draft has no person rows, so the old 'P1 0112 0' must give way to an empty text. A null
  // and an empty QString compare equal, so either one passes here.
  EXPECT_EQ(d.personelFormati, QString()) << "all four texts are written";
  EXPECT_EQ(d.sonucFormati, u"S2 0108 0");
  EXPECT_TRUE(d.sonucKaydi);
  // One row must remain, since the bank had one before the save; a second would mean that the save
  // only added.
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT COUNT(*) FROM DisketKayitDesenleri WHERE Dsc_BankaNo = 25")), 1);
}

}  // namespace
