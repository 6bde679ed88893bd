// The wizard's bank list and spending order rows over their subsystems' own code (pages once per
// copy, nothing when there is nothing to print) and its bank e-mail: the list and the bank file
// the bank screen makes, received by a local SMTP server, or a failure said in Turkish with
// nothing claimed sent; the program's state left as it was.

#include "support/Fikstur.h"
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "BankaVerisi.h"
#include "bank/DisketFormati.h"
#include "bank/DisketYazici.h"
#include "bank/ekran/BankaDosyasi.h"
#include "bank/ekran/BankaKancalari.h"
#include "bank/ekran/frmBankaListesi.h"
#include "bulk/ekran/Frm_TopluIslemlerSihirbazi.h"
#include "exchange/EpostaAyarlari.h"
#include "exchange/ekran/EpostaEkranlari.h"
#include "exchange/ekran/Frm_TopluEMail.h"
#include "platform/grid/Sheet.h"
#include "platform/mail/SmtpSink.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "shell/GeciciKlasor.h"
#include "support/BelgeDenetimi.h"
#include "support/FileTestSupport.h"
#include "SahteAnahtarlik.h"

namespace sihirbazbanka {
namespace {

using namespace bankatest;
using mvx::test::SmtpSink;
namespace S = TopluIslemlerSihirbazi;
using W = Frm_TopluIslemlerSihirbazi;

const QString kBankaAdresi = QStringLiteral("kizilay@ziraat.com.tr");

class SihirbazBankaTest : public BankaFixture {
 protected:
  void SetUp() override {
    BankaFixture::SetUp();
    banka(1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("MAAS.TXT"));
    sube(5, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"), {}, kBankaAdresi);
    kurumBankasi(1, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"),
                 QStringLiteral("TR120001000123000000123456"), {}, 5);
    for (qint32 no : {1, 2, 3}) {
      kisiEkle({.no = no, .ad = QStringLiteral("AD%1").arg(no), .soyad = QStringLiteral("SOYAD%1").arg(no),
                .hesap1 = QStringLiteral("Z%1").arg(no)});
      sonucEkle(no, 1, tl(1000 * no));
    }
    // The bank list's own approvals: its first block.
    sabit().execute(QStringLiteral("INSERT INTO ListeBilgileri (ListeAdi, ListeAltSira, ListeOnay1) VALUES (?, 0, 1)"),
                    {frmBankaListesi::kListeAdi});
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET SB_ONAY1 = ? WHERE Sb_Ay = 1"),
                     {QStringLiteral("MUTEMET").leftJustified(30) + QStringLiteral("AYŞE YILMAZ")});
    S::BankaServisleriniKaydet();
    durum().AcilanFormAdi = S::kAd;
  }
  // A layout for bank 1: the amount to pay, twelve digits with kuruş.
  void desenEkle() {
    sabit().execute(QStringLiteral("INSERT INTO DisketKayitDesenleri (Dsc_BankaNo, Dsc_Kurum_Kaydi, Dsc_KurumFormati, "
                                   "Dsc_PersonelFormati, Dsc_SonucFormati, Dsc_Sonuc_Kaydi, Dsc_KurusIsareti) "
                                   "VALUES (1, 0, '', ?, '', 0, 2)"),
                    {Banka::OgeYaz(QStringLiteral("P6"), QStringLiteral("1"), 12, QStringLiteral("0"), true, 10)});
  }
  // A contract teacher of the spending order's group with the month's extra lessons: wages 795,
  // accrued 1020 with the employer's premiums, net 537,41.
  void ekDersliSozlesmeli() {
    kisiEkle({.no = 4, .ad = QStringLiteral("AD4"), .soyad = QStringLiteral("SOYAD4"), .ucretli = 2});
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (Per_Ay, Per_Sira_No, UcretToplami, TahakkukToplami, "
                                    "SGK_YaslilikPrimiDevlet, SGK_KisaVadeliDevlet, SGK_SaglikPrimiDevlet, "
                                    "SGK_IssizlikDevlet, KesintiToplami, NetTutar) VALUES (1, 4, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {v(tl(795)), v(tl(1020)), v(tl(110)), v(tl(20)), v(tl(75)), v(tl(20)), v(tl(482.59)),
                      v(tl(537.41))});
  }
  static EkranIstegi istek() { return {S::kAd, {}, {true, true, S::kAd}, nullptr}; }
  static void yalniz(W& w, std::initializer_list<std::pair<int, int>> satirlarVeNushalar) {
    for (int r = 1; r <= S::kSatirSayisi; ++r) w.listeler().setText(r, W::sSec, QStringLiteral("0"));
    for (const auto& [r, n] : satirlarVeNushalar) {
      w.listeler().setText(r, W::sSec, QStringLiteral("1"));
      w.listeler().setText(r, W::sNusha, QString::number(n));
    }
  }
  // Texts of a control on every page of a document.
  static QStringList sayfaMetinleri(const rpt::Document& d, const QString& ad) {
    QStringList l;
    for (int i = 0; i < d.count(); ++i) l << d.page(i).text(ad);
    return l;
  }
  // The mail account of the local server.
  void hesapYaz(int port) {
    Eposta::Ayarlar a;
    a.Smtp = QStringLiteral("127.0.0.1");
    a.AdSoyad = QStringLiteral("Maaş Bürosu");
    a.EMail = QStringLiteral("maas@kurum.gov.tr");
    a.SMTPAuth = QStringLiteral("0");
    a.SSLkullan = QStringLiteral("0");
    a.AcikSifre = QStringLiteral("1");  // the local server speaks no TLS
    a.SMTPPort = QString::number(port);
    ASSERT_TRUE(Eposta::AyarlariYaz(Eposta::ayarDosyasi(klasor()), a).tamam);
  }
  // What the mail window showed after "E-Mail Gönder ": each row's picture and the status lines.
  struct PencereDurumu {
    QStringList resimler, konular, durumlar;
  };
  // Answers the bulk mail window by sending its rows, and notes what it showed.
  static int gonderVeNotEt(QDialog& d, PencereDurumu& p) {
    auto* f = qobject_cast<Frm_TopluEMail*>(&d);
    if (!f) return QDialog::Rejected;
    f->setKapanmaBeklemesi(0);
    f->Command2_Click();
    for (int r = 1; r <= f->vaSpread1().maxRows(); ++r) {
      p.resimler << f->vaSpread1().text(r, Frm_TopluEMail::kResim);
      p.konular << f->vaSpread1().text(r, Frm_TopluEMail::kKonu);
    }
    for (int i = 0; i < f->Lst_Status->count(); ++i) p.durumlar << f->Lst_Status->item(i)->text();
    return QDialog::Rejected;
  }
  static QString pdfMetni(const QByteArray& pdf) {
    QTemporaryDir d;
    const QString yol = d.filePath(QStringLiteral("liste.pdf"));
    mvx::test::writeBytes(yol, pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), yol, QStringLiteral("-")});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  mvx::test::SahteAnahtarlik anahtarlik;
};

// Three copies of the bank list and two of the spending order: the bank list's page three times in
// a row, each with the list's approvals and the month before, then the order's pages twice.
TEST_F(SihirbazBankaTest, TheBankListAndTheSpendingOrderAreAppendedOncePerCopy) {
  ekDersliSozlesmeli();
  W w(istek());
  yalniz(w, {{11, 3}, {13, 2}});
  mvx::ui::test::FormDriver(&w).get<QCheckBox>("CHK_ONCEKI_DONEM").setChecked(true);
  int onizleme = 0;
  w.onizleyici = [&](rpt::Report&, QWidget*) { ++onizleme; };
  w.CMD_CALISTIR_Click();
  EXPECT_TRUE(w.hatalar().isEmpty()) << w.hatalar().join(u'\n').toStdString();
  ASSERT_NE(w.toplanan(), nullptr);
  const rpt::Document& d = w.toplanan()->document();
  // The bank list of three persons is one page; the order of one line group one page.
  ASSERT_EQ(d.count(), 3 + 2);
  EXPECT_EQ(sayfaMetinleri(d, "lblListName").mid(0, 3), QStringList(3, QStringLiteral("BANKA LİSTESİ")));
  EXPECT_EQ(sayfaMetinleri(d, "fldSonTutar").mid(0, 3), QStringList(3, QStringLiteral("6.000,00")));
  EXPECT_EQ(sayfaMetinleri(d, "TxtTarih").mid(0, 3), QStringList(3, QStringLiteral("ARALIK/2025")));
  EXPECT_EQ(sayfaMetinleri(d, "LblOnay12").mid(0, 3), QStringList(3, QStringLiteral("AYŞE YILMAZ")));
  for (int i = 3; i < 5; ++i) {
    EXPECT_FALSE(d.page(i).has(QStringLiteral("lblListName"))) << i;
    EXPECT_TRUE(d.page(i).allTexts().contains(QStringLiteral("795,00"))) << "the wages line, page " << i;
    EXPECT_TRUE(d.page(i).allTexts().contains(QStringLiteral("1.020,00"))) << "the gross, page " << i;
  }
  EXPECT_EQ(d.page(3).allTexts(), d.page(4).allTexts());
  mvx::test::BelgeyiDenetle(*w.toplanan());
  for (int r : {11, 13}) EXPECT_EQ(w.listeler().text(r, W::sYapildi), "1") << r;
  EXPECT_EQ(onizleme, 1);
  EXPECT_EQ(durum().AcilanFormAdi, S::kAd);
}

TEST_F(SihirbazBankaTest, NothingIsAppendedWhenNobodyIsPaidAndTheOrderHasNoLine) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("DELETE FROM Personel_Aylik_Hesap"));
  W w(istek());
  yalniz(w, {{11, 2}, {13, 2}});
  w.onizleyici = [](rpt::Report&, QWidget*) {};
  w.CMD_CALISTIR_Click();
  EXPECT_TRUE(w.hatalar().isEmpty()) << w.hatalar().join(u'\n').toStdString();
  ASSERT_NE(w.toplanan(), nullptr);
  EXPECT_EQ(w.toplanan()->document().count(), 0);
  for (int r : {11, 13}) EXPECT_EQ(w.listeler().text(r, W::sYapildi), "1") << r;
}

// A person the bank list leaves out is named during the run, as the bank list form names him; the
// run goes on and the others are listed.
TEST_F(SihirbazBankaTest, APersonLeftOutOfTheBankListIsNamed) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ucretli = NULL WHERE Per_Sira_No = 3"));
  W w(istek());
  yalniz(w, {{11, 1}});
  w.onizleyici = [](rpt::Report&, QWidget*) {};
  answers().answer(mvx::ui::Answer::Ok);
  w.CMD_CALISTIR_Click();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages().at(0).request.text.contains(QStringLiteral("AD3 SOYAD3")))
      << answers().messages().at(0).request.text.toStdString();
  ASSERT_EQ(w.toplanan()->document().count(), 1);
  EXPECT_EQ(w.toplanan()->document().page(0).text(QStringLiteral("fldSonTutar")), "3.000,00");
}

// The e-mail carries the list as a PDF (its period by the wizard's previous-month choice) and the
// very bank file the bank screen's own e-mail makes, to the bank's address, through the program's
// mail window and the real sender.
TEST_F(SihirbazBankaTest, TheBankEmailIsReceivedWithTheListAndTheBankScreensFile) {
  desenEkle();
  QByteArray ekranDosyasi;
  {
    std::vector<QList<Banka::EPostaAlicisi>> g;
    Banka::Kancalar().epostaGonderici = [&](const QList<Banka::EPostaAlicisi>& a, QWidget*) { g.push_back(a); };
    frmBankaListesi f(EkranHaklari{true, true, frmBankaListesi::kListeAdi});
    f.findChild<QRadioButton*>(QStringLiteral("optEMail"))->setChecked(true);
    f.findChild<QCheckBox*>(QStringLiteral("chk_Format"))->setChecked(true);
    f.Cmd_Print_Click();
    ASSERT_EQ(g.size(), 1u);
    ASSERT_EQ(g[0].size(), 2);
    ekranDosyasi = mvx::test::readBytes(g[0][0].dosya);
    QFile::remove(g[0][0].dosya);
  }
  ASSERT_FALSE(ekranDosyasi.isEmpty());
  EpostaEkranlari::Kaydet();  // the program's mail window behind the bank hooks
  SmtpSink sink({});
  ASSERT_TRUE(sink.started()) << sink.errorOutput().toStdString();
  hesapYaz(sink.port());
  durum().AcilanFormAdi = S::kAd;

  W w(istek());
  auto& dugme = mvx::ui::test::FormDriver(&w).get<QPushButton>("CMD_BANKA_EPOSTA");
  EXPECT_TRUE(dugme.isEnabled());
  EXPECT_EQ(dugme.text(), "BANKAYA E-POSTA GÖNDER");
  mvx::ui::test::FormDriver(&w).get<QCheckBox>("CHK_ONCEKI_DONEM").setChecked(true);
  PencereDurumu p;
  mvx::ui::test::ScopedModalHandler pencere([&p](QDialog& d) { return gonderVeNotEt(d, p); });
  w.CMD_BANKA_EPOSTA_Click();
  EXPECT_EQ(pencere.shown(), QStringList{Frm_TopluEMail::kAd});
  EXPECT_EQ(p.resimler, (QStringList{"3", "3"})) << "both rows sent";
  EXPECT_EQ(p.konular, (QStringList{"Maaş Bilgi Dosyası", "Maaş Listesi"}));
  EXPECT_EQ(p.durumlar, QStringList(2, QStringLiteral("Gönderme Tamamlandı...")));

  ASSERT_EQ(sink.messageFiles().size(), 2);
  QMap<QString, QByteArray> ekler;
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(sink.envelope(i).contains(QStringLiteral("RCPT TO ") + kBankaAdresi)) << sink.envelope(i).toStdString();
    const QJsonObject m = mvx::test::decodeMail(sink.messageFiles().at(i));
    const QJsonArray a = m.value(QStringLiteral("attachments")).toArray();
    ASSERT_EQ(a.size(), 1);
    ekler.insert(a.at(0)[QStringLiteral("filename")].toString(),
                 QByteArray::fromHex(a.at(0)[QStringLiteral("data")].toString().toLatin1()));
  }
  ASSERT_EQ(ekler.keys(), (QStringList{"00000123456001.txt", "1MaasListesi.pdf"}));
  EXPECT_EQ(ekler.value("00000123456001.txt"), ekranDosyasi);
  EXPECT_EQ(ekler.value("00000123456001.txt"), QByteArray("000000100000\r\n000000200000\r\n000000300000\r\n"));
  const QString liste = pdfMetni(ekler.value("1MaasListesi.pdf"));
  for (const char* metin : {"BANKA LİSTESİ", "ARALIK/2025", "AD1 SOYAD1", "AD3 SOYAD3", "6.000,00", "MUTEMET", "AYŞE YILMAZ"})
    EXPECT_TRUE(liste.contains(QString::fromUtf8(metin))) << metin;
  EXPECT_TRUE(answers().messages().empty()) << "nothing asked or claimed";
  EXPECT_EQ(durum().AcilanFormAdi, S::kAd);
}

// The server refuses the bank's address: each row fails with its reason in Turkish, nothing is
// received, and the wizard says nothing of a mail sent.
TEST_F(SihirbazBankaTest, AMailFailureIsSaidInTurkishAndNothingIsClaimedSent) {
  desenEkle();
  EpostaEkranlari::Kaydet();
  SmtpSink::Options o;
  o.refuse = {kBankaAdresi};
  SmtpSink sink(o);
  ASSERT_TRUE(sink.started()) << sink.errorOutput().toStdString();
  hesapYaz(sink.port());
  W w(istek());
  PencereDurumu p;
  mvx::ui::test::ScopedModalHandler pencere([&p](QDialog& d) { return gonderVeNotEt(d, p); });
  w.CMD_BANKA_EPOSTA_Click();
  EXPECT_EQ(p.resimler, (QStringList{"2", "2"})) << "both rows failed";
  ASSERT_EQ(p.durumlar.size(), 2);
  for (const QString& d : p.durumlar)
    EXPECT_TRUE(d.startsWith(QStringLiteral("E-mail Aşağıdaki Sebeplerden Dolayı Gönderilememiştir:\nEksik veya Geçersiz "
                                            "E-mail Adresi (sunucu: ")))
        << d.toStdString();
  EXPECT_TRUE(sink.messageFiles().isEmpty());
  EXPECT_TRUE(answers().messages().empty());
  EXPECT_EQ(durum().AcilanFormAdi, S::kAd);
}

// Without the branch's address, or without the bank's file layout, nothing is made or mailed and the
// user is told why; without a sender service the button is greyed.
TEST_F(SihirbazBankaTest, TheEmailNeedsTheBanksAddressItsFileLayoutAndASender) {
  EpostaEkranlari::Kaydet();
  mvx::ui::test::ScopedModalHandler pencere([](QDialog&) -> int {
    ADD_FAILURE() << "no mail window";
    return QDialog::Rejected;
  });
  const QString pdf = Kabuk::GeciciKlasor() + QStringLiteral("/5/1MaasListesi.pdf");
  QFile::remove(pdf);  // a file of an earlier test of the program
  sabit().execute(QStringLiteral("UPDATE BankaSubeleri SET BankaEmailAdresi = ''"));
  {
    W w(istek());
    answers().answer(mvx::ui::Answer::Ok);
    w.CMD_BANKA_EPOSTA_Click();
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_EQ(answers().messages().at(0).request.text, "Lütfen bankanın E_Mail adresini giriniz...");
    EXPECT_EQ(durum().AcilanFormAdi, S::kAd);
  }
  sabit().execute(QStringLiteral("UPDATE BankaSubeleri SET BankaEmailAdresi = ?"), {kBankaAdresi});
  {
    W w(istek());
    answers().answer(mvx::ui::Answer::Ok);
    w.CMD_BANKA_EPOSTA_Click();
    ASSERT_EQ(answers().messages().size(), 2u);
    EXPECT_EQ(answers().messages().at(1).request.text, Banka::DisketRetMesaji(Banka::kDesenYok));
  }
  EXPECT_FALSE(QFileInfo::exists(pdf)) << "nothing made";
  S::BankaEpostasiKaydet({});
  {
    W w(istek());
    EXPECT_FALSE(mvx::ui::test::FormDriver(&w).get<QPushButton>("CMD_BANKA_EPOSTA").isEnabled());
  }
  S::BankaServisleriniKaydet();
}

}  // namespace
}  // namespace sihirbazbanka
