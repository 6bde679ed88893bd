// The definitions of a month: the month view and its period row, the panel's checks and save
// (never over another user's change without a question), the usage test over institutions, the
// list save and the cancel institution by institution, the standard load and the options file.

#include "support/Fikstur.h"
#include <QDir>
#include <gtest/gtest.h>

#include "common/Hata.h"
#include "extralessons/EkDersSecenekleri.h"
#include "extralessons/EkDersTanimDeposu.h"
#include "platform/io/IniFile.h"
#include "EkDersOrtami.h"

namespace {

using namespace Module_EkDers;
using mvx::test::s;
using mvx::test::tl;

// Gives each test two payroll databases side by side. bordro() answers for institution 1 and
// ikinci for institution 2, while institution 3 stands only in the list of institutions, so one
// call can show a saved, a refused and a database-less institution together.
class EkDersTanimDeposuTest : public mvx::test::EkDersOrtami {
 protected:
  void SetUp() override {
    EkDersOrtami::SetUp();
    yilAy(2025, 3);
    sabitYaz(3);
    // The list is emptied first because the tests compare whole institution reports; any row left
    // over would add a line to them.
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("DELETE FROM Okullar"));
    for (int no : {1, 2, 3}) mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, ?)"),
                                             {no, QStringLiteral("OKUL %1").arg(no)});
    // Institution 2 has a payroll database of 2025, institution 3 none.
    QDir().mkpath(klasor() + QStringLiteral("/2/2025"));
    // If the copy fails, SetUp ends here with ikinci still unset. The test body is then skipped,
    // but TearDown still runs.
    ASSERT_TRUE(kopyala(sablonYolu(QStringLiteral("BORDRO.MDX")), klasor() + QStringLiteral("/2/2025/BORDRO.MDB")));
    ikinci = mvx::db::Database::open(QStringLiteral("ekders_ikinci"), klasor() + QStringLiteral("/2/2025/BORDRO.MDB"));
    sablonAylariniBosalt(ikinci);
  }
  void TearDown() override {
    // The member lets go of its handle before the connection is closed by name, so nothing in the
    // fixture still refers to a closed connection.
    ikinci = {};
    mvx::db::Database::close(QStringLiteral("ekders_ikinci"));
    EkDersOrtami::TearDown();
  }
  mvx::db::Database ikinci;
  // Month 3 is fixed in the query, and the codes come back sorted, so tests can compare plain
  // lists whatever order the rows were written in.
  QList<int> kodlar(const mvx::db::Database& db) const {
    QList<int> l;
    for (auto c = db.query(QStringLiteral("SELECT Kodu FROM Ekders_Kodlari WHERE Ay = 3 ORDER BY Kodu")); c.next();)
      l << c.value(0).toInt();
    return l;
  }
  // Writes hours for person 1 of month 3. Ekders_Haftalik gets a weekly row on day 1; any other
  // table name falls through to Ekders_Detaylari.
  void saatYaz(const mvx::db::Database& db, int kodu, int saat, const char* tablo = "Ekders_Detaylari") const {
    const QString t = QString::fromLatin1(tablo);
    if (t == QLatin1String("Ekders_Haftalik"))
      mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Ekders_Haftalik (Per_Ay, Per_Sira_No, Kodu, Gun_Sira, SaatToplami) "
                                "VALUES (3, 1, ?, 1, ?)"),
                 {kodu, saat});
    else
      mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Ekders_Detaylari (Per_Ay, Per_Sira_No, Kodu, SaatToplami) VALUES (3, 1, ?, ?)"),
                 {kodu, saat});
  }
};

TEST_F(EkDersTanimDeposuTest, MonthViewWritesTheMissingPeriodRowOnlyWithTheWriteRight) {
  yilAy(2025, 1);
  sabitYaz(1, false);
  // Without the write right the view still returns the period it worked out, 15 December to 14
  // January; the row count below proves that it was not stored.
  TanimAyi a = TanimAyiniOku(durum().donem, false);
  EXPECT_TRUE(a.AyriSecenegi);
  EXPECT_EQ(a.Donem, (DonemSatiri{QDate(2024, 12, 15), QDate(2025, 1, 14), 1, 0, 5, 0}));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Donemleri")), 0) << "no right, nothing written";
  a = TanimAyiniOku(durum().donem, true);
  EXPECT_EQ(DonemSatiriOku(bordro(), 1, {}), (DonemSatiri{QDate(2024, 12, 15), QDate(2025, 1, 14), 1, 0, 5, 0}));

  // A calendar-month January: 1 to 31 January, no split option.
  bordro().execute(QStringLiteral("DELETE FROM Ekders_Donemleri"));
  // The stored row was deleted just before, so the next read has to work the period out again
  // under the new setting and write it. The third value, the split option, drops from 1 to 0 with
  // it.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = -1"));
  a = TanimAyiniOku(durum().donem, true);
  EXPECT_FALSE(a.AyriSecenegi);
  EXPECT_EQ(DonemSatiriOku(bordro(), 1, {}), (DonemSatiri{QDate(2025, 1, 1), QDate(2025, 1, 31), 0, 0, 5, 0}));

  // Month 15 lies outside the calendar: the view marks it as a difference period and brings no
  // definitions, even with the write right.
  yilAy(2025, 15);
  a = TanimAyiniOku(durum().donem, true);
  EXPECT_TRUE(a.FarkDonemi);
  EXPECT_TRUE(a.Tanimlar.empty());
}

TEST_F(EkDersTanimDeposuTest, PanelTextsAreChecked) {
  // Takes the input by value and fills a throwaway definition, so a refused case cannot leave
  // anything behind in t or g.
  const auto denetle = [](TanimGirdisi g) {
    EkDersTanimi t;
    return TanimDenetle(g, t);
  };
  TanimGirdisi g;
  g.Tanimi = s(" Gündüz ");
  g.Tipi = QStringLiteral("Puan");
  g.Degeri = QStringLiteral("140");
  g.Master_Orani = QStringLiteral("5");
  EkDersTanimi t;
  // An empty text means the input was accepted. The code was left blank in g, so a blank code
  // passes; only a written one is held to the range of 1 to 255.
  EXPECT_EQ(TanimDenetle(g, t), QString());
  EXPECT_EQ(t.Tanimi, s("Gündüz"));
  EXPECT_EQ(t.Tipi, "P");
  EXPECT_EQ(t.Degeri, tl("140"));
  // The decimal sign is the comma: "12,5" is read as 12.5, while "12.5" with a point is among the
  // refused texts below.
  g.Degeri = QStringLiteral("12,5");
  g.Tipi = QStringLiteral("Tutar");
  EXPECT_EQ(TanimDenetle(g, t), QString());
  EXPECT_EQ(t.Degeri, tl("12.5"));
  EXPECT_EQ(t.Tipi, "T");
  struct Durum {
    std::function<void(TanimGirdisi&)> degis;
    const char* mesaj;
  } const durumlar[] = {
      {[](TanimGirdisi& x) { x.Degeri = QStringLiteral("abc"); }, "Tutarı için \"abc\" geçerli bir sayı değil."},
      {[](TanimGirdisi& x) { x.Degeri = QStringLiteral("12.5"); }, "Tutarı için \"12.5\" geçerli bir sayı değil."},
      {[](TanimGirdisi& x) { x.Master_Orani = QStringLiteral("%5"); },
       "Master Oranı için \"%5\" geçerli bir sayı değil."},
      {[](TanimGirdisi& x) { x.Tanimi = QStringLiteral("  "); }, "Ek dersin tanımını yazınız."},
      {[](TanimGirdisi& x) { x.KisaTanimi = QString(21, u'K'); }, "Kısa tanım en fazla 20 karakter olabilir."},
      {[](TanimGirdisi& x) { x.Kbs_Kodu = QStringLiteral("1011"); }, "KBS kodu en fazla 3 karakter olabilir."},
      {[](TanimGirdisi& x) { x.Kodu = QStringLiteral("256"); }, "Ek ders kodu 1 ile 255 arasında bir sayı olmalıdır."},
      {[](TanimGirdisi& x) { x.Kodu = QStringLiteral("0"); }, "Ek ders kodu 1 ile 255 arasında bir sayı olmalıdır."},
  };
  // Each case spoils one field in a fresh copy of the valid input, so the message can come from
  // that one rule alone. The lengths sit just past the limits: 21 characters against 20, and 4
  // against 3.
  for (const Durum& d : durumlar) {
    TanimGirdisi x = g;
    d.degis(x);
    EXPECT_EQ(denetle(x), s(d.mesaj));
  }
}

TEST_F(EkDersTanimDeposuTest, NewKindTakesTheFirstFreeCodeAndTheNextOrder) {
  for (int kod : {1, 2, 3, 4, 5, 7}) tanimYaz(2025, 3, kod, QStringLiteral("T%1").arg(kod));
  EkDersTanimi t;
  t.Tanimi = QStringLiteral("Yeni");
  t.Aktif = 1;
  // No earlier definition is handed over, which marks the kind as new, and the empty question is
  // enough because there is nothing to overwrite.
  const auto yeni = TanimKaydet(durum().donem, t, std::nullopt, {});
  ASSERT_TRUE(yeni);
  // Codes 1 to 5 and 7 are taken, so the gap at 6 is filled. The order becomes 8 although only six
  // kinds existed, so it is not the count plus one.
  EXPECT_EQ(yeni->Kodu, 6);
  EXPECT_EQ(yeni->Sira, 8);
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT Tanimi FROM Ekders_Tanimlari WHERE Yil = 2025 AND Ay = 3 AND Kodu = 6"))
                .toString(),
            "Yeni");
}

TEST_F(EkDersTanimDeposuTest, PanelSaveNeverOverwritesAnotherUsersChangeWithoutAsking) {
  tanimYaz(2025, 3, 1, s("Gündüz"));
  const TanimAyi a = TanimAyiniOku(durum().donem, true);
  ASSERT_EQ(a.Tanimlar.size(), 1u);
  // This copy is what the user saw when the panel opened. The save compares the stored row with it
  // to notice a change made in between.
  const EkDersTanimi gosterilen = a.Tanimlar[0];
  sabit().execute(QStringLiteral("UPDATE Ekders_Tanimlari SET Degeri = 150 WHERE Kodu = 1"));  // another user
  EkDersTanimi benim = gosterilen;
  benim.KisaTanimi = QStringLiteral("GN");
  int soruldu = 0;
  // Answering no makes the save return empty and leaves the other user's 150 in place; the counter
  // shows that the question came exactly once.
  EXPECT_FALSE(TanimKaydet(durum().donem, benim, gosterilen, [&] {
    ++soruldu;
    return false;
  }));
  EXPECT_EQ(soruldu, 1);
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT Degeri FROM Ekders_Tanimlari WHERE Kodu = 1")).toDouble(), 150.0);
  // Answering yes writes the panel's whole definition, not just the edited short name: the value
  // goes back from 150 to the 140 the panel was holding.
  EXPECT_TRUE(TanimKaydet(durum().donem, benim, gosterilen, [] { return true; }));
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT KisaTanimi FROM Ekders_Tanimlari WHERE Kodu = 1")).toString(), "GN");
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT Degeri FROM Ekders_Tanimlari WHERE Kodu = 1")).toDouble(), 140.0);
}

TEST_F(EkDersTanimDeposuTest, UsageIsFoundInEveryInstitutionAndNamed) {
  saatYaz(ikinci, 2, 4);
  saatYaz(bordro(), 3, 2, "Ekders_Haftalik");
  saatYaz(bordro(), 4, 0);  // no hours: no use
  Kullanim k = KullanimBul(durum().donem, 2);
  EXPECT_EQ(k.SaatKurumlari, QList<int>{2});
  EXPECT_TRUE(k.HaftalikKurumlari.isEmpty());
  EXPECT_FALSE(KullanimBul(durum().donem, 4).var());
  // Code 0 asks about all kinds of the month at once, so kind 2's hours in institution 2 and kind
  // 3's weekly row in institution 1 both show up.
  k = KullanimBul(durum().donem, 0);
  EXPECT_EQ(k.SaatKurumlari, QList<int>{2});
  EXPECT_EQ(k.HaftalikKurumlari, QList<int>{1});
  // The first sentence lists the institutions with entered hours, the second those with a weekly
  // programme. The kind's name is trimmed before it is put in.
  EXPECT_EQ(KullanimMesaji(s(" Gece "), k, false),
            s("Gece TANIMLI EK DERS\r\n\r\n2 NO'LU KURUMLARDA KULLANILMIŞ.\r\n\r\n1 NO'LU KURUMLARDA KULLANILMIŞ.\r\n\r\n"
              "\r\n\r\nBU YÜZDEN EK DERS SEÇİMİNİ KALDIRAMAZSINIZ.\r\n\r\nEĞER EK DERS SEÇİMİNİ KALDIRMAK İSTİYORSANIZ,"
              "\r\n\r\nİLGİLİ KURUMLARDAN,\r\n\r\nGİRİLMİŞ OLAN EK DERS SAATLERİNİ VE HESAPLARINI\r\n\r\n"
              "İPTAL ETMELİSİNİZ...\r\n\r\n"));
}

TEST_F(EkDersTanimDeposuTest, CancellingAnUnusedKindTakesOnlyItsRowsAndKeepsEveryResult) {
  for (int kod : {1, 2, 3}) {
    tanimYaz(2025, 3, kod, QStringLiteral("T%1").arg(kod));
    koduKullan(3, kod);
    koduKullan(ikinci, 3, kod);
  }
  // A row with 0 hours does not count as use, so it must not block the cancel; it is deleted
  // together with the kind, as the count of detail rows shows.
  saatYaz(bordro(), 2, 0);  // a row without hours
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Ay, Per_Sira_No, SaatToplami) VALUES (3, 9, 5)"));
  mvx::test::Fikstur(ikinci).execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Ay, Per_Sira_No, SaatToplami) VALUES (3, 9, 5)"));
  // Institution 3 has no database for the year. It is reported as such but does not count as a
  // failure, so the definition itself is still deleted.
  const auto r = TanimIptalEt(durum().donem, 2);
  EXPECT_EQ(KurumRaporu(r), (QStringList{s("1 nolu kurum: kaydedildi."), s("2 nolu kurum: kaydedildi."),
                                         s("3 nolu kurum: bu yılın bordro veritabanı yok.")}));
  EXPECT_EQ(kodlar(bordro()), (QList<int>{1, 3}));
  EXPECT_EQ(kodlar(ikinci), (QList<int>{1, 3}));
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Detaylari")), 0);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari")), 1) << "results are kept";
  EXPECT_EQ(sayi(ikinci, QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari")), 1);
  // The orders close up after a cancel: with kind 2 gone, kind 3 stands at 2.
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT Sira FROM Ekders_Tanimlari WHERE Kodu = 3")), 2);
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Tanimlari WHERE Kodu = 2")), 0);

  // A kind someone started to use meanwhile stays in that institution, and so does its definition.
  saatYaz(ikinci, 3, 1, "Ekders_Haftalik");
  const auto r2 = TanimIptalEt(durum().donem, 3);
  // Results follow the order of the institutions, so index 1 is institution 2.
  EXPECT_EQ(r2[1].durum, KurumSonucu::Durum::Basarisiz);
  EXPECT_EQ(kodlar(ikinci), (QList<int>{1, 3}));
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Tanimlari WHERE Kodu = 3")), 1);
}

TEST_F(EkDersTanimDeposuTest, ListSaveWritesOrderPeriodAndUsedKindsInstitutionByInstitution) {
  for (int kod : {1, 2, 3}) tanimYaz(2025, 3, kod, QStringLiteral("T%1").arg(kod));
  koduKullan(ikinci, 3, 1);
  ListeKaydi k;
  // The place in this list becomes the stored order, counted from 1: kind 3 gets 1, kind 1 gets 2
  // and kind 2 gets 3. Being ticked does not matter for the order; that is what AktifKodlar is
  // for.
  k.Kodlar = {3, 1, 2};
  k.AktifKodlar = {3, 2};
  k.Donem = {QDate(2025, 3, 3), QDate(2025, 3, 28), 1, 1, 4, 1};
  // Both flags for all institutions are still off, so the report has a single line, for the
  // working institution.
  auto r = ListeyiKaydet(durum().donem, k);
  EXPECT_EQ(KurumRaporu(r), QStringList{s("1 nolu kurum: kaydedildi.")});
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT Sira FROM Ekders_Tanimlari WHERE Kodu = 3")), 1);
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT Sira FROM Ekders_Tanimlari WHERE Kodu = 2")), 3);
  EXPECT_EQ(kodlar(bordro()), (QList<int>{2, 3}));
  EXPECT_EQ(kodlar(ikinci), QList<int>{1}) << "another institution only when asked";
  EXPECT_EQ(DonemSatiriOku(bordro(), 3, {}), (DonemSatiri{QDate(2025, 3, 3), QDate(2025, 3, 28), 0, 1, 4, 1}))
      << "the split option is stored only for January and July";
  EXPECT_FALSE(DonemSatiriOku(ikinci, 3, {}));

  // One flag carries the ticked kinds to the other institutions and the other carries the period
  // row. Institution 2 then swaps its unused kind 1 for kinds 2 and 3.
  k.TumKurumlarAktif = k.TumKurumlarDonem = true;
  r = ListeyiKaydet(durum().donem, k);
  EXPECT_EQ(KurumRaporu(r), (QStringList{s("1 nolu kurum: kaydedildi."), s("2 nolu kurum: kaydedildi."),
                                         s("3 nolu kurum: bu yılın bordro veritabanı yok.")}));
  EXPECT_EQ(kodlar(ikinci), (QList<int>{2, 3}));
  EXPECT_TRUE(DonemSatiriOku(ikinci, 3, {}));

  // Unticking a kind an institution uses leaves that institution as it was.
  saatYaz(ikinci, 2, 6);
  k.AktifKodlar = {3};
  // Each institution succeeds or fails on its own: institution 2 keeps 2 and 3 because it has 6
  // hours of kind 2, while institution 1 still drops to kind 3.
  r = ListeyiKaydet(durum().donem, k);
  EXPECT_EQ(r[1].durum, KurumSonucu::Durum::Basarisiz);
  EXPECT_EQ(r[1].Mesaj, s("2 kodlu ek ders bu kurumda kullanılıyor, seçimi kaldırılamaz."));
  EXPECT_EQ(kodlar(ikinci), (QList<int>{2, 3}));
  EXPECT_EQ(kodlar(bordro()), QList<int>{3});
}

TEST_F(EkDersTanimDeposuTest, StandardLoadIsRefusedWhileAKindIsUsedAndWritesThePeriodRowItLacks) {
  tanimYaz(2025, 3, 9, QStringLiteral("Eski"));
  saatYaz(ikinci, 9, 1);
  // One hour of kind 9 in another institution is enough to refuse the load, and the old definition
  // is still there afterwards.
  EXPECT_THROW(StandartTanimlariYukle(durum().donem, false), IsHatasi);
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Tanimlari WHERE Ay = 3")), 1);
  mvx::test::Fikstur(ikinci).execute(QStringLiteral("DELETE FROM Ekders_Detaylari"));
  StandartTanimlariYukle(durum().donem, false);
  // The old kind 9 is replaced rather than added to: six definitions remain, and institution 2
  // gets codes 1 to 6.
  EXPECT_EQ(sayi(sabit(), QStringLiteral("SELECT COUNT(*) FROM Ekders_Tanimlari WHERE Yil = 2025 AND Ay = 3")), 6);
  EXPECT_EQ(kodlar(ikinci), (QList<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(DonemSatiriOku(bordro(), 3, {}), (DonemSatiri{QDate(2025, 3, 1), QDate(2025, 3, 31), 0, 0, 5, 0}));
  EXPECT_FALSE(DonemSatiriOku(ikinci, 3, {})) << "only the working institution's period";
}

TEST_F(EkDersTanimDeposuTest, OptionsFileIsMadeWithOneSetOfDefaultsAndSavedWhole) {
  const QString dosya = yol(QStringLiteral("EKDRSOGI.INI"));
  // The file is removed so that the first read has to create it with the defaults.
  QFile::remove(dosya);
  // This local s hides the text helper of the same name for the rest of the test.
  Module_Ortak::EkdersSecenekleri s = EkdersSecenekleriniOku(klasor());
  EXPECT_TRUE(s.AsgariGecimIndirimiHesaplansin);
  EXPECT_TRUE(s.BesSadeceEkDersUcretliler);
  EXPECT_FALSE(s.IssizlikSigortasiKesilsin);
  mvx::io::IniFile once(dosya);
  EXPECT_EQ(once.value(u"*", u"4"), "0");
  {
    mvx::io::IniFile f(dosya);
    // The odd text in key 4 is a marker: if a later save touched that key, the x would be gone.
    f.setValue(u"*", u"4", QStringLiteral("x"));
    f.setValue(u"*", u"8", QStringLiteral("-1"));
    ASSERT_TRUE(f.save());
  }
  // In this file -1 does not switch an option on, unlike the -1 written to Sb_SSKAylikHesapla in
  // the month view test.
  EXPECT_FALSE(EkdersSecenekleriniOku(klasor()).IssizlikSigortasiKesilsin) << "-1 is off";
  // A default-made options object has everything off, which differs from the defaults the reader
  // gives for a missing file, where two of the options checked above are on.
  Module_Ortak::EkdersSecenekleri hicbiri;
  EkdersSecenekleriniYaz(klasor(), hicbiri);
  // Opened anew after the save, so the values checked come from the disk and not from the earlier
  // object.
  mvx::io::IniFile f(dosya);
  for (int k : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}) EXPECT_EQ(f.value(u"*", QString::number(k)), "0") << k;
  EXPECT_EQ(f.value(u"*", u"4"), "x") << "key 4 is never written";
  hicbiri.IssizlikSigortasiKesilsin = true;
  EkdersSecenekleriniYaz(klasor(), hicbiri);
  EXPECT_TRUE(EkdersSecenekleriniOku(klasor()).IssizlikSigortasiKesilsin);
}

}  // namespace
