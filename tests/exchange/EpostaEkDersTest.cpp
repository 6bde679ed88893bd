// The payroll mailer with "Ek Ders Dahil": the institution's extra-lesson payroll of the month is
// in its file, and the mail the local SMTP server receives carries that file whole.

#include "support/Fikstur.h"
#include "exchange/EpostaAyarlari.h"
#include "exchange/ekran/Frm_TopluEMail.h"
#include "exchange/ekran/frmKrmBordroEmail.h"

#include "SahteAnahtarlik.h"
#include "extralessons/EkDersHesabi.h"
#include "extralessons/EkDersOrtami.h"
#include "platform/grid/Sheet.h"
#include "platform/mail/SmtpSink.h"
#include "support/FileTestSupport.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "support/TestDonemi.h"

namespace {

QString ekDersPdfYazisi(const QString& dosya) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), dosya, QStringLiteral("-")});
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput());
}

class EpostaEkDers : public mvx::test::EkDersOrtami {
 protected:
  void SetUp() override {
    EkDersOrtami::SetUp();
    // January of the fixture's payroll year with the 2025 figures, calendar month.
    yilAy(2026, 1);
    sabitYaz(1);
    tanimYaz(2026, 1, 1, mvx::test::s("Gündüz"));   // 140 points
    koduKullan(1, 1);
    secenekler({});
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("DELETE FROM Okullar"));
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulEmailAdresi) "
                                   "VALUES (1, 'ATATÜRK İLKOKULU', 'okul@meb.k12.tr')"));
    mvx::test::testDonemi().KurumAdi = QStringLiteral("ATATÜRK İLKOKULU");
    // An hourly teacher with 30 daytime hours: 30 x 140 x 1.012556 = 4,252.7352 -> 4,252.74.
    kisiYaz(1, 2);
    using namespace Module_EkDers;
    HazirlikIstegi istek;
    istek.PersonelTurleri = {2};
    const EkDersHesapHazirligi h = EkDersHesabinaHazirla(durum().donem, istek);
    EkDersDonemBilgisi kayit = h.Kurulum;
    for (EkDersTuru& t : kayit.Turler) t.SaatToplami = t.Kodu == 1 ? 30 : 0;
    EkDersKisisi k;
    k.PersonelNo = 1;
    k.PersonelTuru = 2;
    k.AdSoyad = QStringLiteral("AD1 SOYAD1");
    ASSERT_EQ(EkdersHesapla(durum().donem, h, k, kayit).UcretToplami, mvx::test::tl("4252.74"));
  }
  mvx::test::SahteAnahtarlik anahtarlik;
  QTemporaryDir dizin;
};

}  // namespace

TEST_F(EpostaEkDers, TheExtraLessonPayrollReachesTheServerInTheInstitutionsFile) {
  mvx::test::SmtpSink sink({});
  ASSERT_TRUE(sink.started());
  Eposta::Ayarlar a;
  a.Smtp = QStringLiteral("127.0.0.1");
  a.SMTPPort = QString::number(sink.port());
  a.AdSoyad = QStringLiteral("Maaş Bürosu");
  a.EMail = QStringLiteral("maas@kurum.gov.tr");
  a.AcikSifre = QStringLiteral("1");  // the local server speaks no TLS
  ASSERT_TRUE(Eposta::AyarlariYaz(Eposta::ayarDosyasi(klasor()), a).tamam);

  frmKrmBordroEmail f(EkranHaklari{true, true, QString()});
  f.setKlasor(dizin.path());
  f.chk_EkDers->setChecked(true);
  int gonderilen = 0;
  f.setPostaGosterici([&](const QList<Banka::EPostaAlicisi>& alicilar, QWidget*) {
    // The bulk mail window with the rows handed over, sent as the user sends them.
    Frm_TopluEMail t(EkranHaklari{true, true, QString()}, nullptr);
    t.setKapanmaBeklemesi(0);
    for (const Banka::EPostaAlicisi& r : alicilar) t.SatirEkle(r.ad, r.adres, r.dosya, r.aciklama);
    t.Command2_Click();
    gonderilen = int(alicilar.size());
  });
  f.Yazdir_Click();
  ASSERT_EQ(gonderilen, 1);

  ASSERT_EQ(sink.messageFiles().size(), 1);
  EXPECT_TRUE(sink.envelope(0).contains(QStringLiteral("RCPT TO okul@meb.k12.tr")));
  const QJsonObject m = mvx::test::decodeMail(sink.messageFiles().at(0));
  EXPECT_EQ(m.value(QStringLiteral("subject")).toString(), QStringLiteral("Maaş Bordrosu"));
  const QJsonArray ekler = m.value(QStringLiteral("attachments")).toArray();
  ASSERT_EQ(ekler.size(), 1);
  EXPECT_EQ(ekler.at(0)[QStringLiteral("filename")].toString(), QStringLiteral("Bordro1.PDF"));
  // The attachment is the file whole, and the file holds the extra-lesson payroll with the pay.
  const QByteArray ek = QByteArray::fromHex(ekler.at(0)[QStringLiteral("data")].toString().toLatin1());
  const QString dosya = dizin.filePath(QStringLiteral("Bordro1.PDF"));
  EXPECT_EQ(ek, mvx::test::readBytes(dosya));
  const QString metin = ekDersPdfYazisi(dosya);
  EXPECT_TRUE(metin.contains(QStringLiteral("(EKDERS ÜCRET BORDROSU)"))) << metin.toStdString();
  EXPECT_TRUE(metin.contains(QStringLiteral("SOYAD1"))) << metin.toStdString();
  EXPECT_TRUE(metin.contains(QStringLiteral("4.252,74"))) << metin.toStdString();
}
