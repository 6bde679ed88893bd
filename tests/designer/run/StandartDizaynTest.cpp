// The standard designs of the template: loaded from the design list into a Rapor.mdb without
// designs and run for a month, their printed lines add up to their printed totals.

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "designer/DizaynKayitlari.h"
#include "designer/DizaynKopyalama.h"
#include "designer/ekran/DizaynDiyaloglari.h"
#include "designer/run/ActiveReport5.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/view/GridView.h"
#include "support/BelgeDenetimi.h"

namespace {

using namespace Dizayn;
using mvx::ui::Answer;

// 50 persons of January: incomes 20000 + 100·i, deductions 3000 + 10·i, net the difference;
// persons 1-30 married, 31-45 single, 46-50 widowed. By hand: incomes 1.127.500,00, deductions
// 162.750,00, net 964.750,00.
class StandartDizaynTesti : public mvx::test::CalismaOrtami {
 protected:
  void kisiler() {
    // The numbers 1 to 50 add up to 1275, which gives the hand-worked sums: incomes 50 x 20000 +
    // 100 x 1275 = 1,127,500 and deductions 50 x 3000 + 10 x 1275 = 162,750. Person 1 has 20100 -
    // 3010 = 17090 net.
    for (int i = 1; i <= 50; ++i) {
      const QString hal = i <= 30 ? QStringLiteral("Evli") : i <= 45 ? QStringLiteral("Bekar") : QStringLiteral("Dul");
      // The two-digit padding keeps the names in the same order as the numbers when sorted as
      // text, so "Ad01" comes first either way.
      kisi(i, QStringLiteral("Ad%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Soyadı"),
           {{QStringLiteral("Per_MedeniHal"), hal}});
      sonuc(i, {{QStringLiteral("Per_GELIRLERTOPLAMI"), 20000.0 + 100 * i},
                {QStringLiteral("Per_KESINTILERTOPLAMI"), 3000.0 + 10 * i},
                {QStringLiteral("Per_Net"), 17000.0 + 90 * i}});
      // The tests pass this list to istek(), so kisiler() has to run first, and only once, or
      // persons would be listed twice.
      nolar << i;
    }
  }
  // Loads every design the standard list shows, through the dialog; their numbers by name.
  QMap<QString, qint32> standartlariYukle() {
    frmDizaynAktarim f;
    // The mode is set before yukle() fills the list. In this mode the file path box is expected to
    // be disabled, as the designs come from the standard list.
    f.bytIslem = 2;
    f.yukle();
    mvx::grid::Sheet& s = f.vspDizaynlar()->sheet();
    EXPECT_FALSE(f.txtDosyaYolu()->isEnabled());
    QStringList adlar;
    for (int r = 1; r <= s.maxRows(); ++r) {
      adlar << s.text(r, 3);
      // Column 3 holds the design's name and column 1 its selection mark, so this selects each
      // listed design for loading.
      s.setText(r, 1, QStringLiteral("1"));
    }
    EXPECT_EQ(adlar, (QStringList{QStringLiteral("Personel Maaş Listesi"), QStringLiteral("Maaş İstatistikleri")}));
    answers().answer(Answer::Yes);
    // The replies are queued before Tamam() because the dialog asks for them while that call is
    // running. Two designs give one Yes and three Oks.
    for (int r = 0; r <= s.maxRows(); ++r) answers().answer(Answer::Ok);
    f.Tamam();
    EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Yükleme işlemi tamamlandı."));
    // This local map hides the fixture's list of person numbers. The design numbers are read back
    // by name, so the tests need not assume which numbers loading gave them.
    QMap<QString, qint32> nolar;
    for (mvx::db::Cursor c = rapor().query(QStringLiteral("SELECT txtDizaynAd, lngDizaynNo FROM TBLDIZAYN")); c.next();)
      nolar.insert(c.value(0).toString(), c.value(1).toInt());
    return nolar;
  }
  // The control of the element of design d in a section: a catalogue field, or a total of it.
  QString alan(qint32 d, int bolum, qint32 sahaNo) const {
    return QStringLiteral("fld") + rapor().lookup(QStringLiteral("SELECT lngDizaynSahaNo FROM TBLSAHA WHERE lngDizaynNo = ? "
                                                                 "AND bytSection = ? AND bytTip = 1 AND lngSahaNo = ?"),
                                                  {d, bolum, sahaNo}).toString();
  }
  QString toplami(qint32 d, int bolum, qint32 sahaNo) const {
    // A total belongs to one element and adds up another. The join finds the section where the
    // total itself stands, while the subquery finds the section 2 element that prints the field
    // being summed. The design number is therefore bound twice.
    return QStringLiteral("fld") +
           rapor().lookup(QStringLiteral("SELECT t.lngDizaynSahaNo FROM TBLTOPLAM AS t JOIN TBLSAHA AS s ON s.lngDizaynNo = "
                                         "t.lngDizaynNo AND s.lngDizaynSahaNo = t.lngDizaynSahaNo WHERE t.lngDizaynNo = ? AND "
                                         "s.bytSection = ? AND t.lngToplanacakSaha = (SELECT lngDizaynSahaNo FROM TBLSAHA "
                                         "WHERE lngDizaynNo = ? AND bytSection = 2 AND lngSahaNo = ?)"),
                          {d, bolum, d, sahaNo}).toString();
  }
  static QStringList metinler(const rpt::Page& p, const QString& ad) {
    QStringList l;
    for (const rpt::TextItem* t : p.texts(ad)) l << t->text;
    return l;
  }
  // A printed amount ("1.234,56") in hundredths.
  static qint64 kurus(const QString& metin) {
    bool tamam = false;
    // Turkish notation groups with a point and puts a comma before the decimals, so "1.234,56"
    // becomes 123456. Whole hundredths let sums be compared exactly. Unreadable text fails the
    // check and counts as 0.
    const double v = QLocale(QLocale::Turkish, QLocale::Turkey).toDouble(metin, &tamam);
    EXPECT_TRUE(tamam) << metin.toStdString();
    return qRound64(v * 100);
  }
  static qint64 toplamKurus(const QStringList& l) {
    // An empty list adds up to 0, so a control that printed nothing looks like one that printed
    // zero. The personnel list test therefore counts its lines as well.
    qint64 t = 0;
    for (const QString& m : l) t += kurus(m);
    return t;
  }
  QList<qint32> nolar;
};

TEST(StandartDizaynDosyalari, AreTheRowsTheDesignersStoreWritesForThem) {
  QTemporaryDir veri;
  ASSERT_TRUE(QDir(veri.path()).mkdir(QStringLiteral("rapor")));
  // The tool gets only the field catalogue in an otherwise empty folder, so the design tables
  // compared below must be its own output. The subfolder is made first because QFile::copy does
  // not create folders.
  ASSERT_TRUE(QFile::copy(QStringLiteral(MVX_VERI_KLASORU "/rapor/TBLSAHATANIM.csv"), veri.filePath(QStringLiteral("rapor/TBLSAHATANIM.csv"))));
  QProcess arac;
  arac.start(QStringLiteral(MVX_STANDART_DIZAYNLAR), {veri.path()});
  ASSERT_TRUE(arac.waitForFinished(120000));
  ASSERT_EQ(arac.exitCode(), 0) << arac.readAllStandardError().toStdString();
  for (const QString& tablo : Dizayn::DizaynTablolari()) {
    auto oku = [](const QString& yol) {
      QFile f(yol);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray yeni = oku(veri.filePath(QStringLiteral("rapor/%1.csv").arg(tablo)));
    // A file that cannot be opened reads as empty, so without this check two missing files would
    // pass as equal.
    EXPECT_FALSE(yeni.isEmpty()) << tablo.toStdString();
    EXPECT_EQ(yeni, oku(QStringLiteral(MVX_VERI_KLASORU "/rapor/%1.csv").arg(tablo))) << tablo.toStdString();
  }
}

TEST_F(StandartDizaynTesti, ThePersonnelListCarriesForwardAndTotalsWhatItPrints) {
  kisiler();
  const qint32 d = standartlariYukle().value(QStringLiteral("Personel Maaş Listesi"));
  // QMap::value() gives 0 for a name that was not loaded, which stops the test here instead of
  // running a design that does not exist.
  ASSERT_GT(d, 0);
  calistir(istek(d, nolar));
  // The report reads the run's own database, so calistir() must have filled it before.
  ActiveReport5 r(calisma(), d);
  r.run();
  mvx::test::BelgeyiDenetle(r);
  const rpt::Document& doc = r.document();
  ASSERT_EQ(doc.count(), 2);
  qint64 onceki = 0;  // what the earlier pages carry forward
  // The running sum restarts for each field but is declared outside the loop, because the net
  // check after the loop uses the sum of the last field. 2101 must therefore stay last in this
  // list.
  for (const qint32 sahaNo : {2099, 2100, 2101}) {
    onceki = 0;
    int satir = 0;
    for (int s = 0; s < doc.count(); ++s) {
      const QStringList tutarlar = metinler(doc.page(s), alan(d, Detay, sahaNo));
      satir += tutarlar.size();
      const qint64 sayfa = toplamKurus(tutarlar);
      // The page footer totals the page and what was carried to it; page 2 shows what page 1 carried.
      EXPECT_EQ(toplamKurus(metinler(doc.page(s), toplami(d, SayfaSonu, sahaNo))), onceki + sayfa) << sahaNo << " " << s;
      // The first page has nothing brought forward, so the check starts with the second.
      if (s > 0) { EXPECT_EQ(toplamKurus(metinler(doc.page(s), toplami(d, NakliYekun, sahaNo))), onceki) << sahaNo; }
      onceki += sayfa;
    }
    // The line count shows that no person was lost or printed twice at the page break, which
    // matching page totals alone would not reveal.
    EXPECT_EQ(satir, 50);
    EXPECT_EQ(toplamKurus(metinler(doc.page(doc.count() - 1), toplami(d, RaporSonu, sahaNo))), onceki) << sahaNo;
  }
  const rpt::Page& son = doc.page(doc.count() - 1);
  EXPECT_EQ(metinler(son, alan(d, RaporSonu, 3001)), QStringList{QStringLiteral("50")});
  EXPECT_EQ(onceki, 96475000);  // the net worked by hand
  EXPECT_EQ(metinler(doc.page(0), alan(d, Detay, 1002)).first(), QStringLiteral("Ad01 Soyadı"));
  EXPECT_EQ(metinler(doc.page(1), alan(d, SayfaBaslik, 5002)), QStringList{QStringLiteral("2")});
  EXPECT_EQ(metinler(doc.page(0), alan(d, SayfaBaslik, 5003)), QStringList{QStringLiteral("15.01.2026")});
}

TEST_F(StandartDizaynTesti, TheStatisticsPagePrintsTheReportEndCountsAndTotals) {
  kisiler();
  const qint32 d = standartlariYukle().value(QStringLiteral("Maaş İstatistikleri"));
  ASSERT_GT(d, 0);
  calistir(istek(d, nolar));
  ActiveReport5 r(calisma(), d);
  r.run();
  mvx::test::BelgeyiDenetle(r);
  ASSERT_EQ(r.document().count(), 1);
  const rpt::Page& p = r.document().page(0);
  // This hides the fixture's query helper of the same name and reads printed text instead. If
  // nothing was printed, value(0) gives an empty text, and the comparison fails without an index
  // error.
  auto deger = [&](qint32 sahaNo) { return metinler(p, alan(d, RaporSonu, sahaNo)).value(0); };
  EXPECT_EQ(deger(3079), QStringLiteral("30"));
  EXPECT_EQ(deger(3080), QStringLiteral("15"));
  EXPECT_EQ(deger(3081), QStringLiteral("5"));
  EXPECT_EQ(deger(3001), QStringLiteral("50"));
  EXPECT_EQ(deger(4002), QStringLiteral("1.127.500,00"));
  EXPECT_EQ(deger(4003), QStringLiteral("162.750,00"));
  EXPECT_EQ(deger(4004), QStringLiteral("964.750,00"));
  // The printed figures must agree among themselves too: 112750000 - 16275000 = 96475000
  // hundredths.
  EXPECT_EQ(kurus(deger(4002)) - kurus(deger(4003)), kurus(deger(4004)));
}

}  // namespace
