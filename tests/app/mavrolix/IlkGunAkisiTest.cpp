// A new payroll officer's first day, from a fresh program folder that holds only what the set-up
// and the build ship (the templates made from the data folder, nothing else): the first login, an
// institution for January 2025, the authorities and approvals, a duty, a union, three persons
// entered through the personnel screens (a married civil servant with two children, one under 6;
// a 657-4/B contract person; a civil servant with a garnishment and a union), the January run,
// the A3 and A4 payrolls, the payslips, the bank defined through its screens with its list and
// file, the cash voucher with its payment order, the garnishment and union lists.
//
// Every step goes through the screens the officer uses, and every message box is one the officer
// meets and the test expects (the answerer is strict). What is checked is what an officer checks:
// the child allowance (worked by hand from the 2025 figures), the contract person refused until
// the contract amount is entered, the voucher balanced with its amount to pay the bank list's
// total, every document on its paper with its printed lines adding up.
#include <QPointer>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "app/kurulum/ProgramKurulumu.h"
#include "bank/DesenTasarimi.h"
#include "bank/ekran/Form_BankaTanimlamalari.h"
#include "bank/ekran/Form_Disket_Kayit_Deseni_Hazirlama.h"
#include "bank/ekran/SecimPaneli.h"
#include "bank/ekran/frmBankaListesi.h"
#include "bank/ekran/frmBankaSubeleri.h"
#include "bank/ekran/frmKurumBankalari.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "constants/ekran/Form_Sabit.h"
#include "constants/tanimlar/frmGorevTanimlari.h"
#include "deductions/ekran/FrmIcraGirisi.h"
#include "deductions/ekran/IcraListeFormlari.h"
#include "deductions/ekran/SendikaEkranlari.h"
#include "payrolls/KisiselBordro.h"
#include "payrolls/ekran/frmGenelMaasBordrosu.h"
#include "payrolls/ekran/frmKisiselBordro.h"
#include "personnel/ekran/Form_Personel_Giris.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/ScriptedAnswerer.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "runs/ekran/Form_Maas_Hesabi.h"
#include "shell/AnaPencereBaglantilari.h"
#include "shell/anaform/Anaform.h"
#include "shell/giris/Form_Kurum_Secim.h"
#include "shell/giris/GirisAkisi.h"
#include "support/BelgeDenetimi.h"
#include "support/FileTestSupport.h"
#include "support/IzgaraSurucusu.h"
#include "support/SablonluProgram.h"
#include "vouchers/ekran/frmGenelNakitFisi.h"
#include "support/TestDonemi.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

Para tl(const char* metin) { return *Para::fromCText(QString::fromLatin1(metin)); }
// An amount as a document prints it ("1.234,56"); an empty box is 0.
Para basilan(const QString& metin) { return MGenel::NullToCurrency(metin); }

// A document as the preview showed it: its layout's name, its window title and its pages.
struct Belge {
  QString ad, baslik;
  std::vector<rpt::Page> sayfalar;

  // The amounts printed in the boxes of that name on a page, top to bottom as printed.
  std::vector<Para> tutarlar(const QString& alan, int sayfa = 0) const {
    std::vector<Para> l;
    for (const rpt::TextItem* t : sayfalar.at(size_t(sayfa)).texts(alan)) l.push_back(basilan(t->text));
    return l;
  }
  Para tutar(const QString& alan, int sayfa = 0, int sira = 0) const {
    const std::vector<Para> l = tutarlar(alan, sayfa);
    return size_t(sira) < l.size() ? l[size_t(sira)] : Para();
  }
  QString metin(const QString& alan, int sayfa = 0, int sira = 0) const {
    return sayfalar.at(size_t(sayfa)).text(alan, sira);
  }
  // The amount in box `alan` on the line whose box `baslikAlani` reads `baslik`.
  Para satirdaki(const QString& baslikAlani, const QString& baslik, const QString& alan, int sayfa = 0) const {
    const rpt::Page& p = sayfalar.at(size_t(sayfa));
    for (const rpt::TextItem* b : p.texts(baslikAlani))
      if (b->text.trimmed() == baslik)
        for (const rpt::TextItem* t : p.texts(alan))
          if (t->rect.top() == b->rect.top()) return basilan(t->text);
    return Para();
  }
  // The top of the first text that reads `metin`, -1 when none does.
  int yeri(const QString& metin, int sayfa = 0) const {
    for (const rpt::Item& i : sayfalar.at(size_t(sayfa)).items)
      if (const rpt::TextItem* t = i.asText(); t && t->text.contains(metin)) return t->rect.top();
    return -1;
  }
};

Para topla(const std::vector<Para>& l) {
  Para t;
  for (const Para& p : l) t += p;
  return t;
}

// The amount columns of the payrolls: what adds up to the gross and what to the deductions total
// (the A3 and A4 layouts differ in a few columns).
QStringList bordroKazanclari(bool a3) {
  QStringList l = {"fldTabanAylik",       "fldGostergeTutari",   "fldEkGostergeTutari",    "fldKidemAylik",
                   "fldEmekliDevletKurum", "fldSaglikPrimiDevlet", "fldGirisArtis",         "fldYanOdeme",
                   "fldHizmetTazminati",  "fldOzelHizmetTazminati", "fldYabanciDilMakamTayin", "fldLojmanTazminati",
                   "fldAileCocukYardimi", "fldDigerOdemeler"};
  if (a3)
    l << "fldOzellestirmeFarki";
  else
    l << "fldEkOdeme" << "fldSendikaYardimi";
  return l;
}
QStringList bordroKesintileri(bool a3) {
  QStringList l = {"fldGelirVergisi",    "fldDamgaVergisi",     "fldEmekliDevletKesintisi", "fldSaglikPrimiKurum",
                   "fldEmekliKisiKesintisi", "fldSaglikPrimiKişi", "fldGirisArtisKesintisi", "fldLojmanKesintisi",
                   "fldSendikaAidati",   "fldIlksanAidati",     "fldAskerlikKesintisi",   "fldIcraKesintisi",
                   "fldNafakaKesintisi", "fldDigerKesintiler"};
  if (a3)
    l << "fldİlacKefaletDiğer";
  else
    l << "fldOyak" << "fldBES";
  return l;
}

// The lines of a payroll page add up: each person's earnings to the gross printed beside them, the
// deductions to the deductions total, the gross less the deductions to the net; the totals line
// the same, and each total column is the sum of its lines. A line is the band from a person's
// number to the next one's (an empty amount prints nothing).
void bordroToplanir(const Belge& b, bool a3) {
  SCOPED_TRACE(b.ad.toStdString());
  const rpt::Page& p = b.sayfalar.at(0);
  std::vector<int> ustler;
  for (const rpt::TextItem* t : p.texts(QStringLiteral("fldSiraNo"))) ustler.push_back(t->rect.top());
  ASSERT_FALSE(ustler.empty());
  ustler.push_back(p.size.height());
  const auto bantta = [&](const QString& ad, int ust, int alt) {
    Para t;
    for (const rpt::TextItem* x : p.texts(ad))
      if (x->rect.top() >= ust && x->rect.top() < alt) t += basilan(x->text);
    return t;
  };
  const auto toplam = [&](const QStringList& adlar, const QString& sonek, int ust, int alt) {
    Para t;
    for (const QString& ad : adlar) t += bantta(ad + sonek, ust, alt);
    return t;
  };
  const int kisiSayisi = int(ustler.size()) - 1;
  for (int i = 0; i <= kisiSayisi; ++i) {
    // The persons' lines, then the totals line (its boxes carry "Toplami").
    const QString sonek = i < kisiSayisi ? QString() : QStringLiteral("Toplami");
    const int ust = i < kisiSayisi ? ustler[size_t(i)] : 0, alt = i < kisiSayisi ? ustler[size_t(i) + 1] : p.size.height();
    SCOPED_TRACE(i < kisiSayisi ? "line " + std::to_string(i + 1) : std::string("totals line"));
    const Para brut = bantta(QStringLiteral("fldGelirlerToplami") + sonek, ust, alt);
    const Para kesinti = bantta(QStringLiteral("fldKesintilerToplami") + sonek, ust, alt);
    EXPECT_FALSE(brut.isZero());
    EXPECT_EQ(toplam(bordroKazanclari(a3), sonek, ust, alt), brut) << "the earnings add up to the gross";
    EXPECT_EQ(toplam(bordroKesintileri(a3), sonek, ust, alt), kesinti) << "the deductions add up to their total";
    EXPECT_EQ(brut - kesinti, bantta(QStringLiteral("fldNetEleGecen") + sonek, ust, alt));
  }
  for (const QString& ad : bordroKazanclari(a3) + bordroKesintileri(a3) +
                               QStringList{"fldGelirlerToplami", "fldKesintilerToplami", "fldNetEleGecen"})
    EXPECT_EQ(topla(b.tutarlar(ad)), b.tutar(ad + QStringLiteral("Toplami"))) << ad.toStdString();
}

// A payslip page adds up: its earnings lines to "GELİRLER TOPLAMI", its deductions lines to
// "GİDERLER TOPLAMI", the difference to "NET ELE GEÇEN".
void pusulaToplanir(const Belge& b, int sayfa) {
  SCOPED_TRACE("payslip page " + std::to_string(sayfa + 1));
  Para kazanc, kesinti;
  for (const KisiselBordro::Satir& s : KisiselBordro::SolSatirlar())
    if (!s.altBolum) kazanc += b.tutar(s.alan, sayfa);
  for (const KisiselBordro::Satir& s : KisiselBordro::SagSatirlar())
    if (!s.altBolum) kesinti += b.tutar(s.alan, sayfa);
  const Para gelir = b.tutar(QStringLiteral("TxtGelirlerTop"), sayfa);
  const Para gider = b.tutar(QStringLiteral("TxtGiderlerTop"), sayfa);
  EXPECT_EQ(kazanc, gelir);
  EXPECT_EQ(kesinti, gider);
  EXPECT_EQ(gelir - gider, b.tutar(QStringLiteral("TxtNetElegecen"), sayfa));
}

class IlkGunAkisi : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    // Only what the set-up and the build ship: no shared database, no institution, no figures.
    INFRA::CloseAllDatabases();
    ASSERT_TRUE(QFile::remove(yol(QStringLiteral("SABIT.MDB"))));
    ASSERT_TRUE(QDir(yol(QStringLiteral("1"))).removeRecursively());
    Durum& d = durum();
    mvx::test::testDonemi().KurumNo = 0;
    mvx::test::testDonemi().KurumAdi.clear();
    d.AktifKullanici.clear();
    d.MenuSecimDosyasi = yol(QStringLiteral("SGK_MENU_SECIMI.INI"));
    qunsetenv("MAVROLIX_YONETICI_SIFRESI");
    ProgramKurulumu::KancalariKur();
    ProgramKurulumu::EkranlariKaydet();
    pencere_ = std::make_unique<anaform>(baglantilar());
  }
  void TearDown() override {
    pencere_.reset();
    SablonluProgram::TearDown();
  }

  static AnaPencereBaglantilari baglantilar() {
    AnaPencereBaglantilari b;
    b.giris = Kabuk::GirisGoster;
    b.kurumSecimi = Kabuk::KurumSecimiGoster;
    b.menuSecimi = Kabuk::MenuSecimiGoster;
    return b;
  }

  // Runs the menu item of the main window and gives the screen it opened, guarded: a screen
  // that closes itself is deleted, and the guard then reads null.
  template <class T>
  QPointer<T> ac(int agac, const QString& metin) {
    pencere_->KomutCalistir(agac, metin);
    mvx::ui::test::processEvents();
    for (T* e : pencere_->findChildren<T*>())
      if (e->isVisible()) return e;
    ADD_FAILURE() << "\"" << metin.toStdString() << "\" opened no screen";
    return nullptr;
  }

  // A screen is closed when it is hidden or already deleted.
  template <class T>
  static bool kapandi(const QPointer<T>& ekran) {
    return !ekran || !ekran->isVisible();
  }

  // Chooses an item of a drop-down list as a user does: the arrow keys from where it stands.
  static void listedenSec(FormDriver& f, const QString& ad, const QString& metin) {
    auto& liste = f.get<QComboBox>(ad);
    const int hedef = liste.findText(metin);
    ASSERT_GE(hedef, 0) << metin.toStdString();
    f.focus(ad);
    while (liste.currentIndex() != hedef) {
      const int once = liste.currentIndex();
      f.key(liste.currentIndex() < hedef ? Qt::Key_Down : Qt::Key_Up);
      ASSERT_NE(liste.currentIndex(), once) << "the arrows do not choose in " << ad.toStdString();
    }
  }

  // The preview of the screens: runs the document, checks its title, paper and fit, keeps its pages.
  std::function<void(rpt::Report&, QWidget*)> onizleyici(int kagit = rpt::A4) {
    return [this, kagit](rpt::Report& r, QWidget*) {
      r.run();
      mvx::test::BelgeyiDenetle(r, kagit);
      Belge b{r.name(), r.title, {}};
      for (int i = 0; i < r.document().count(); ++i) b.sayfalar.push_back(r.document().page(i));
      belgeler_.push_back(std::move(b));
    };
  }
  // The last document previewed under that title.
  const Belge* belge(const QString& baslik) const {
    for (auto it = belgeler_.rbegin(); it != belgeler_.rend(); ++it)
      if (it->baslik == baslik) return &*it;
    ADD_FAILURE() << "no document \"" << baslik.toStdString() << "\" was previewed";
    return nullptr;
  }

  // The texts of the message boxes of a step; the step then ends: nothing unexpected, no scripted
  // answer left over.
  QStringList mesajlar() {
    QStringList l;
    for (const auto& m : answers().messages()) l << m.request.text;
    return l;
  }
  void adimBitti() {
    answers().verify();
    answers().clear();
  }

  // ---- the steps of the day ----------------------------------------------------------------------

  // The first login: January 2025, the administrator's default password, the menu style left as
  // it is, the new institution typed into the first row of the selection.
  void ilkGiris() {
    mvx::ui::test::ScopedModalHandler modal([this](QDialog& d) {
      FormDriver f(&d);
      if (d.objectName() == QLatin1String("frmGorevDefault") && ilkAy_ > 1) {
        d.reject();  // a database made after January offers the duty defaults: left alone
      } else if (d.objectName() == QLatin1String("frmLogin")) {
        f.get<QComboBox>(QStringLiteral("cmbCalismaAyi")).setCurrentIndex(ilkAy_ - 1);  // OCAK unless set
        f.get<QComboBox>(QStringLiteral("cmbCalismaYili")).setCurrentText(QString::number(ilkYil_));
        f.typeInto(QStringLiteral("txtUserName"), QStringLiteral("nuvex"));
        f.typeInto(QStringLiteral("txtPassword"), QStringLiteral("zomef"));
        f.click(QStringLiteral("cmdOK"));
      } else if (d.objectName() == QLatin1String("Frm_MenuSecimi")) {
        f.click(QStringLiteral("CMD_CIKIS"));
      } else if (auto* secim = qobject_cast<Form_Kurum_Secim*>(&d)) {
        secim->spOkul().sheet().setText(1, 1, QStringLiteral("CUMHURİYET ANADOLU LİSESİ"));
        secim->spOkul().setActiveCell(1, 1);
        secim->CmdTamam_Click();
      } else {
        ADD_FAILURE() << "unexpected dialog " << d.objectName().toStdString();
        d.reject();
      }
      return d.result();
    });
    pencere_->Yukle();
    if (ilkAy_ == 1) { EXPECT_EQ(modal.shown(), (QStringList{"frmLogin", "Frm_MenuSecimi", "Form_Kurum_Secim"})); }
  }

  // The institution's authorities and address, the approvals made from them and handed to every
  // list, the official heading.
  void kurumBilgileri() {
    // The form deletes itself when it closes: held through a guarded pointer.
    QPointer sabitler = ac<Form_Sabit>(0, QStringLiteral("Sabit Bilgi Girişi"));
    ASSERT_TRUE(sabitler);
    FormDriver f(sabitler);
    const std::pair<const char*, const char*> kutular[] = {
        {"W_Mutemet_Adi", "AYŞE"},       {"w_mutemet_soyadi", "ÖZTÜRK"}, {"w_mutemet_Unvani", "Şef"},
        {"w_tahakkuk_adi", "MEHMET ALİ"}, {"w_tahakkuk_soyadi", "ÇELİK"}, {"w_tahakkuk_unvani", "Müdür Yardımcısı"},
        {"w_ita_adi", "ŞÜKRÜ GÜNEŞ"},     {"w_ita_unvani", "Okul Müdürü"}, {"w_kurum_ili_adi", "ANKARA"},
        {"w_kurum_ilce_adi", "ÇANKAYA"}};
    for (const auto& [ad, metin] : kutular) {
      f.typeInto(QString::fromLatin1(ad), QString::fromUtf8(metin));
      f.key(Qt::Key_Tab);
    }
    f.get<QTabWidget>(QStringLiteral("SSTab1")).setCurrentIndex(6);  // "Onay ve Başlık Girişi"
    f.click(QStringLiteral("cmdOnaylariOlustur"));
    f.click(QStringLiteral("cmdResmiBaslikOlustur"));
    answers().answer(Answer::Ok);  // the note on recalculating the month
    f.key(Qt::Key_F2);
    f.click(QStringLiteral("cmdOnaylariListelereAktar"));
    f.click(QStringLiteral("Command1"));
    EXPECT_TRUE(kapandi(sabitler));
    ASSERT_EQ(mesajlar().size(), 1);
    EXPECT_TRUE(mesajlar()[0].startsWith(QStringLiteral("OCAK ayının sabit bilgileri kaydedildi.")));
  }

  // The duty the three persons hold.
  void gorevTanimla() {
    QPointer gorevler = ac<frmGorevTanimlari>(0, QStringLiteral("Görev Tanımları"));
    ASSERT_TRUE(gorevler);
    mvx::test::hucreyeYaz(gorevler->grid(), 1, 2, QStringLiteral("Öğretmen"));
    mvx::test::hucreyeYaz(gorevler->grid(), 1, 3, QStringLiteral("31219"));
    FormDriver f(gorevler);
    answers().answer(Answer::Ok);  // what the save stored
    f.click(QStringLiteral("CmdSave"));
    f.click(QStringLiteral("CmdExit"));
    EXPECT_TRUE(kapandi(gorevler));
  }

  // The union of the third person: its dues a fixed amount.
  void sendikaTanimla() {
    QPointer sendika = ac<frmSendikaBilgileriTanimlama>(0, QStringLiteral("Sendika Bilgileri"));
    ASSERT_TRUE(sendika);
    FormDriver f(sendika);
    f.typeInto(QStringLiteral("Text_0"), QStringLiteral("1"));
    f.key(Qt::Key_Return);
    f.typeInto(QStringLiteral("Text_1"), QStringLiteral("EĞİTİM ÇALIŞANLARI SENDİKASI"));
    f.typeInto(QStringLiteral("Text_3"), QStringLiteral("Atatürk Bulvarı No: 18"));
    f.typeInto(QStringLiteral("Text_4"), QStringLiteral("Kızılay / ANKARA"));
    f.typeInto(QStringLiteral("Text_5"), QStringLiteral("TR230001000099999999999999"));
    listedenSec(f, QStringLiteral("CmbKesintiTipi"), QStringLiteral("Tutar"));
    f.typeInto(QStringLiteral("Text_9"), QStringLiteral("150,00"));
    f.click(QStringLiteral("CmdSave"));
    f.click(QStringLiteral("CmdExit"));
    EXPECT_TRUE(kapandi(sendika));
  }

  // The three persons through the new-personnel entry of the personnel screen, then the third
  // person's garnishment through the screen's garnishment details.
  void kisileriGir() {
    QPointer personel = ac<Form_Personel_Giris>(1, QStringLiteral("Personel Bilgi Girişi"));
    ASSERT_TRUE(personel);
    FormDriver pf(personel);
    {
      mvx::ui::test::ScopedModalHandler yeni([](QDialog& d) {
        FormDriver k(&d);
        struct Kisi {
          const char *ad, *soyad, *tc, *iban;
          bool erkek;
          int derece, kademe, kidem, cocuk06, cocuk718;
          const char *medeni, *es, *tur, *sendika;
        };
        const Kisi kisiler[] = {
            {"MEHMET", "YILMAZ", "12345678028", "TR680001000000123456789012", true, 5, 1, 8, 1, 1, "Evli",
             "1-Eşi çalışmıyor", "0-Normal (4/A Memur, Öğretmen)", ""},
            {"ZEYNEP", "KAYA", "23456789138", "TR300001000000223456789012", false, 0, 0, 0, 0, 0, "Bekar", "",
             "10-657 4/B Sözleşmeli Personel", ""},
            {"ALİ", "DEMİR", "34567891238", "TR890001000000323456789012", true, 3, 2, 15, 0, 0, "Bekar", "", "0-Normal (4/A Memur, Öğretmen)",
             "EĞİTİM ÇALIŞANLARI SENDİKASI"},
        };
        for (const Kisi& p : kisiler) {
          k.typeInto(QStringLiteral("txtPersonelAdi"), QString::fromUtf8(p.ad));
          k.typeInto(QStringLiteral("txtPersonelSoyadi"), QString::fromUtf8(p.soyad));
          listedenSec(k, QStringLiteral("W_Per_Gorevi"), QStringLiteral("Öğretmen"));
          if (p.derece) {
            k.typeInto(QStringLiteral("W_Per_Derece"), QString::number(p.derece));
            k.typeInto(QStringLiteral("W_Per_Kademe"), QString::number(p.kademe));
            k.typeInto(QStringLiteral("W_Per_K_Der"), QString::number(p.derece));
            k.typeInto(QStringLiteral("W_Per_K_Kad"), QString::number(p.kademe));
            k.typeInto(QStringLiteral("W_Per_KidemYili"), QString::number(p.kidem));
          }
          k.typeInto(QStringLiteral("W_Per_Cocuk_Sayisi_0_6"), QString::number(p.cocuk06));
          k.typeInto(QStringLiteral("W_Per_Cocuk_Sayisi_7_18"), QString::number(p.cocuk718));
          listedenSec(k, QStringLiteral("W_Per_Medeni"), QString::fromUtf8(p.medeni));
          listedenSec(k, QStringLiteral("W_Per_Es_Durumu"), QString::fromUtf8(p.es));
          listedenSec(k, QStringLiteral("W_Ucretli_Personel"), QString::fromUtf8(p.tur));
          k.click(p.erkek ? QStringLiteral("W_per_nufus_cinsiyet_erkek") : QStringLiteral("W_per_nufus_cinsiyet_kiz"));
          listedenSec(k, QStringLiteral("W_Per_Sendika_Adi"), QString::fromUtf8(p.sendika));
          k.typeInto(QStringLiteral("W_Per_Nufus_Mernis_No"), QString::fromLatin1(p.tc));
          k.typeInto(QStringLiteral("W_Per_Nufus_Vergi_Kimlik_No"), QString::fromLatin1(p.tc).left(10));
          k.typeInto(QStringLiteral("W_Per_Sicil_Banka_Hesap_No"), QString::fromLatin1(p.iban));
          k.click(QStringLiteral("Cmd_Save"));
        }
        k.click(QStringLiteral("CMD_CIKIS"));
        return d.result();
      });
      pf.click(QStringLiteral("CmdNewRecord"));
      EXPECT_EQ(yeni.shown(), QStringList{QStringLiteral("frmPersonelKayit")});
    }
    EXPECT_EQ(durum().BordroDb.lookup(QStringLiteral("SELECT COUNT(*) FROM Personel_Genel WHERE Per_Ay = ?"), {durum().AktifAy})
                  .toInt(),
              3);

    // The third person's garnishment: a file of 60.000,00 taking a quarter of the pay.
    pf.click(QStringLiteral("Command6"));
    pf.click(QStringLiteral("Command6"));
    ASSERT_EQ(personel->AktifPersonelNo(), 3);
    {
      mvx::ui::test::ScopedModalHandler icra([](QDialog& d) {
        auto* f = qobject_cast<FrmIcraGirisi*>(&d);
        if (!f) return int(QDialog::Rejected);
        FormDriver k(f);
        k.click(QStringLiteral("Command1"));  // "+": a row for the file
        mvx::grid::GridView& g = f->vaIcra()->izgara();
        mvx::test::isaretiDegistir(g, 1, 1);  // "Seç": the file is deducted
        mvx::test::hucreyeYaz(g, 1, 3, QStringLiteral("ANKARA 5. İCRA DAİRESİ"));
        mvx::test::hucreyeYaz(g, 1, 4, QStringLiteral("2024/1234"));
        mvx::test::hucreyeYaz(g, 1, 6, QStringLiteral("60.000,00"));
        mvx::test::hucreyeYaz(g, 1, 7, QStringLiteral("1/4"));
        mvx::test::hucreyeYaz(g, 1, 14, QStringLiteral("210001000012345678901234"));
        k.click(QStringLiteral("CmdSave"));
        k.click(QStringLiteral("CmdExit"));
        return d.result();
      });
      answers().answer(Answer::Ok);  // the garnishment save's note
      pf.click(QStringLiteral("Cmd_Icra_Detail"));
      EXPECT_EQ(icra.shown(), QStringList{QStringLiteral("FrmIcraGirisi")});
    }
    EXPECT_FALSE(personel->DegisimVar()) << "the garnishment's sums are no edit of the person";
    pf.click(QStringLiteral("Command3"));
    EXPECT_TRUE(kapandi(personel));
  }

  // A 657-4/C temporary worker (no education entered: paid by the first indicator), through the
  // new-personnel entry.
  void geciciPersoneliGir() {
    QPointer personel = ac<Form_Personel_Giris>(1, QStringLiteral("Personel Bilgi Girişi"));
    ASSERT_TRUE(personel);
    FormDriver pf(personel);
    {
      mvx::ui::test::ScopedModalHandler yeni([](QDialog& d) {
        FormDriver k(&d);
        k.typeInto(QStringLiteral("txtPersonelAdi"), QStringLiteral("EMRE"));
        k.typeInto(QStringLiteral("txtPersonelSoyadi"), QStringLiteral("ŞAHİN"));
        listedenSec(k, QStringLiteral("W_Per_Gorevi"), QStringLiteral("Öğretmen"));
        listedenSec(k, QStringLiteral("W_Ucretli_Personel"), QStringLiteral("7-Sözleşmeli Personel(Geçici-SSK)"));
        k.click(QStringLiteral("W_per_nufus_cinsiyet_erkek"));
        k.typeInto(QStringLiteral("W_Per_Nufus_Mernis_No"), QStringLiteral("45678912316"));
        k.typeInto(QStringLiteral("W_Per_Nufus_Vergi_Kimlik_No"), QStringLiteral("4567891231"));
        k.typeInto(QStringLiteral("W_Per_Sicil_Banka_Hesap_No"), QStringLiteral("TR510001000000423456789012"));
        k.click(QStringLiteral("Cmd_Save"));
        k.click(QStringLiteral("CMD_CIKIS"));
        return d.result();
      });
      pf.click(QStringLiteral("CmdNewRecord"));
      EXPECT_EQ(yeni.shown(), QStringList{QStringLiteral("frmPersonelKayit")});
    }
    pf.click(QStringLiteral("Command3"));
    EXPECT_TRUE(kapandi(personel));
  }

  // The January run; the text of its closing report.
  QString maasHesapla() {
    QPointer hesap = ac<Form_Maas_Hesabi>(2, QStringLiteral("Normal Maaş"));
    if (!hesap) return {};
    FormDriver f(hesap);
    answers().answer(Answer::Ok);  // the run's report
    f.key(Qt::Key_F4);
    hesap->bekle();
    mvx::ui::test::processEvents();
    f.key(Qt::Key_Escape);
    const QStringList m = mesajlar();
    return m.size() == 1 ? m[0] : m.join(QStringLiteral("\n---\n"));
  }

  // The month's contract amount of 657-4/B staff, where the refusal says it is entered.
  void sozlesmeTutariniGir() {
    // The form deletes itself when it closes: held through a guarded pointer.
    QPointer sabitler = ac<Form_Sabit>(0, QStringLiteral("Sabit Bilgi Girişi"));
    ASSERT_TRUE(sabitler);
    FormDriver f(sabitler);
    auto& sekmeler = f.get<QTabWidget>(QStringLiteral("SSTab1"));
    for (int i = 0; i < sekmeler.count(); ++i)
      if (sekmeler.tabText(i).remove(u'&') == QStringLiteral("Diğer Katsayılar")) sekmeler.setCurrentIndex(i);
    ASSERT_EQ(sekmeler.tabText(sekmeler.currentIndex()).remove(u'&'), QStringLiteral("Diğer Katsayılar"));
    f.typeInto(QStringLiteral("txtSozlesmeliTutari4B"), QStringLiteral("40.000,00"));
    f.key(Qt::Key_Tab);
    answers().answer(Answer::Ok);  // the note on recalculating the month
    f.key(Qt::Key_F2);
    f.click(QStringLiteral("Command1"));
    EXPECT_TRUE(kapandi(sabitler));
  }

  // The general payroll on A3 and on A4.
  void bordrolar() {
    QPointer bordro = ac<frmGenelMaasBordrosu>(3, QStringLiteral("Maaş Bordrosu"));
    ASSERT_TRUE(bordro);
    FormDriver f(bordro);
    bordro->setOnizleyici(onizleyici(rpt::A3));
    f.click(QStringLiteral("optA3"));
    f.click(QStringLiteral("Yazdir"));
    bordro->setOnizleyici(onizleyici(rpt::A4));
    f.click(QStringLiteral("optA4"));
    f.click(QStringLiteral("Yazdir"));
    f.click(QStringLiteral("Cmd_Cikis"));
  }

  // The bank as a new officer defines it (a fresh installation ships the banks, no file name and
  // no layout): the Ziraat bank's file name, a branch, the institution's bank, the file's layout.
  void bankayiTanimla() {
    {
      QPointer bankalar = ac<Form_BankaTanimlamalari>(0, QStringLiteral("Banka İsimleri"));
      ASSERT_TRUE(bankalar);
      ASSERT_EQ(bankalar->grid().sheet().text(1, 2), QStringLiteral("ZİRAAT BANKASI"));
      mvx::test::hucreyeYaz(bankalar->grid(), 1, 3, QStringLiteral("MAAS.TXT"));
      FormDriver f(bankalar);
      f.click(QStringLiteral("Command2"));
      f.click(QStringLiteral("Command1"));
      EXPECT_TRUE(kapandi(bankalar));
    }
    {
      QPointer subeler = ac<frmBankaSubeleri>(0, QStringLiteral("Banka Şubeleri"));
      ASSERT_TRUE(subeler);
      FormDriver f(subeler);
      f.typeInto(QStringLiteral("text_0"), QStringLiteral("1"));
      f.key(Qt::Key_Return);
      ASSERT_TRUE(subeler->panel().acik()) << "a new number offers the banks";
      subeler->panel().grid().setActiveCell(1, 1);  // ZİRAAT BANKASI
      mvx::ui::test::sendKey(&subeler->panel().grid(), Qt::Key_Return);
      f.typeInto(QStringLiteral("text_2"), QStringLiteral("KIZILAY"));
      f.typeInto(QStringLiteral("text_3"), QStringLiteral("0123"));
      answers().answer(Answer::Ok);  // the note of the saved branch
      f.click(QStringLiteral("CmdSave"));
      EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("1 numaralı şube kaydedildi: ZİRAAT BANKASI - KIZILAY.\n"
                                                       "Sıradaki şubeyi yazabilirsiniz.")});
      adimBitti();
      f.click(QStringLiteral("CmdExit"));
      EXPECT_TRUE(kapandi(subeler));
    }
    {
      QPointer sabitler = ac<Form_Sabit>(0, QStringLiteral("Sabit Bilgi Girişi"));
      ASSERT_TRUE(sabitler);
      FormDriver f(sabitler);
      mvx::ui::test::ScopedModalHandler kurumBankasi([this](QDialog& d) {
        auto* k = qobject_cast<frmKurumBankalari*>(&d);
        if (!k) return int(QDialog::Rejected);
        FormDriver b(k);
        b.click(QStringLiteral("cmdGenelBankalar"));
        emit k->subePaneli().grid().cellDoubleClicked(1, 1);  // the branch just made
        b.typeInto(QStringLiteral("text_3"), QStringLiteral("TR790001000123000000123456"));
        answers().answer(Answer::Ok);  // the note of the saved institution bank
        b.click(QStringLiteral("CmdSave"));
        b.click(QStringLiteral("CmdExit"));
        return d.result();
      });
      f.click(QStringLiteral("cmd_frmKurumBankalari"));
      EXPECT_EQ(kurumBankasi.shown(), QStringList{QStringLiteral("frmKurumBankalari")});
      EXPECT_EQ(mesajlar(), QStringList{QStringLiteral("Kurumun 1 numaralı bankası kaydedildi: ZİRAAT BANKASI - KIZILAY.")});
      adimBitti();
      f.click(QStringLiteral("Command1"));
      EXPECT_TRUE(kapandi(sabitler));
    }
    {
      QPointer desen = ac<Form_Disket_Kayit_Deseni_Hazirlama>(6, QStringLiteral("Banka Dosya Formatı Hazırlama"));
      ASSERT_TRUE(desen);
      FormDriver f(desen);
      f.click(QStringLiteral("cmdBankaSecimi"));
      const auto& bankalar = desen->bankaPaneli().grid().sheet();
      for (int r = 1; r <= bankalar.maxRows(); ++r)
        if (bankalar.text(r, 1) == u"1") emit desen->bankaPaneli().grid().cellDoubleClicked(2, r);
      ASSERT_EQ(f.get<QLineEdit>(QStringLiteral("txtBankaKodu")).text(), QStringLiteral("1"));
      // The person's record: the IBAN (26 characters), the name and the amount paid.
      for (int satir : {12, 4, 6}) emit desen->secimListesi().buttonClicked(4, satir);
      mvx::test::hucreyeYaz(desen->kayitGridi(Banka::PersonelKaydi), 1, 4, QStringLiteral("26"));
      answers().answer(Answer::Ok);  // what the save stored
      f.key(Qt::Key_F2);
      f.key(Qt::Key_Escape);
      EXPECT_TRUE(kapandi(desen));
    }
  }

  // The bank list, then the bank's file into the program folder.
  void bankaListesiVeDosyasi() {
    QPointer banka = ac<frmBankaListesi>(3, QStringLiteral("Banka Listesi/Disketi Hazırlama"));
    ASSERT_TRUE(banka);
    FormDriver f(banka);
    banka->setOnizleyici(onizleyici());
    f.click(QStringLiteral("Cmd_Print"));
    f.click(QStringLiteral("chk_Liste"));   // the list is printed; now the file alone
    f.click(QStringLiteral("chk_Format"));
    f.click(QStringLiteral("optDisket"));
    f.typeInto(QStringLiteral("txtDosyaDizini"), klasor());
    mvx::ui::test::ScopedModalHandler onBilgi([](QDialog& d) {
      FormDriver b(&d);
      b.click(QStringLiteral("Cmd_Tamam"));
      return d.result();
    });
    answers().answer(Answer::Yes);  // see the file on the screen
    f.click(QStringLiteral("Cmd_Print"));
    EXPECT_EQ(onBilgi.shown(), QStringList{QStringLiteral("Form_Disket_Hazirlama_On_Bilgileri")});
    f.click(QStringLiteral("Cmd_Cikis"));
  }

  // The cash voucher of the month's three persons, calculated and printed as its payment order.
  void nakitFisi() {
    QPointer fis = ac<frmGenelNakitFisi>(3, QStringLiteral("Nakit Fişi"));
    ASSERT_TRUE(fis);
    FormDriver f(fis);
    fis->setOnizleyici(onizleyici());
    listedenSec(f, QStringLiteral("cmb_PersonelTuru"), QStringLiteral("Normal + Ücretli + 657-4/B"));
    f.key(Qt::Key_F4);
    EXPECT_EQ(fis->fis().seciliKisiler(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("txtBorcToplami")).text(),
              f.get<QLineEdit>(QStringLiteral("txtAlacakToplami")).text());
    f.key(Qt::Key_F7);
    f.key(Qt::Key_Escape);
  }

  // A list screen previewed with F7.
  template <class T>
  void listeAl(int agac, const QString& metin) {
    QPointer liste = ac<T>(agac, metin);
    ASSERT_TRUE(liste);
    liste->setOnizleyici(onizleyici());
    FormDriver f(liste);
    f.key(Qt::Key_F7);
    f.key(Qt::Key_Escape);
  }

  Para sonuc(const char* sutun, int kisi) const {
    return MGenel::NullToCurrency(durum().BordroDb.lookup(
        QStringLiteral("SELECT %1 FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(QLatin1String(sutun)),
        {kisi, ilkAy_}));
  }

  std::unique_ptr<anaform> pencere_;
  std::vector<Belge> belgeler_;
  int ilkAy_ = 1;  // the month of the first login
  int ilkYil_ = 2025;  // and its year
};

TEST_F(IlkGunAkisi, TheFirstMonthFromTheShippedDataOnly) {
  ASSERT_NO_FATAL_FAILURE(ilkGiris());
  const Durum& d = durum();
  ASSERT_EQ(d.AktifKurumNo, 1);
  ASSERT_EQ(d.AktifAy, 1);
  ASSERT_TRUE(d.BordroDb.isOpen());
  ASSERT_TRUE(d.BordroDb.filePath().endsWith(QStringLiteral("/1/2025/BORDRO.MDB")));
  EXPECT_EQ(mesajlar(), QStringList()) << "the first login of a fresh folder asks and warns nothing";
  adimBitti();

  ASSERT_NO_FATAL_FAILURE(kurumBilgileri());
  adimBitti();
  ASSERT_NO_FATAL_FAILURE(gorevTanimla());
  ASSERT_NO_FATAL_FAILURE(sendikaTanimla());
  ASSERT_NO_FATAL_FAILURE(kisileriGir());
  EXPECT_EQ(mesajlar(), (QStringList{QStringLiteral("Görev tanımları kaydedildi: 1 görev."),
                                     QStringLiteral("ALİ DEMİR personelinin icra ve nafaka bilgileri kaydedildi: 1 icra, "
                                                    "0 nafaka dosyası.")}));
  adimBitti();

  // The first run pays the two civil servants and refuses the contract person, naming the empty
  // contract amount and where it is entered.
  {
    const QString rapor = maasHesapla();
    EXPECT_TRUE(rapor.startsWith(QStringLiteral("Hesap tamamlandı: 2 personelin hesabı yapıldı, 0 personel "
                                                "hesaplanmadı, 1 personelin hesabında hata oluştu.")))
        << rapor.toStdString();
    EXPECT_TRUE(rapor.contains(QStringLiteral("2 - ZEYNEP KAYA: ")));
    EXPECT_TRUE(rapor.contains(QStringLiteral("657-4/B Sözleşme Tutarı boş")));
    EXPECT_TRUE(rapor.contains(QStringLiteral("Sabit Bilgiler ekranının Diğer Katsayılar sayfasından giriniz.")));
    EXPECT_TRUE(sonuc("Per_Net", 1) > Para());
    EXPECT_EQ(sonuc("Per_Net", 2), Para()) << "nothing is written for the refused person";
    adimBitti();
  }
  ASSERT_NO_FATAL_FAILURE(sozlesmeTutariniGir());
  adimBitti();
  {
    // No duty ships with its extra-payment rate: the report names each civil servant paid none, with
    // the duty and the screen where the rate is typed.
    const QString rapor = maasHesapla();
    EXPECT_EQ(rapor, QStringLiteral("Hesap tamamlandı: 3 personelin hesabı yapıldı, 0 personel hesaplanmadı, 0 "
                                    "personelin hesabında hata oluştu.\n"
                                    "Aşağıdaki personelin görevinde Ek Ödeme Oranı girilmemiş; ek ödemeleri 0,00 "
                                    "hesaplandı. Oranı Görev Tanımları ekranında göreve giriniz, sonra hesabı "
                                    "tekrarlayınız:\n"
                                    "  1 - MEHMET YILMAZ: Öğretmen\n"
                                    "  3 - ALİ DEMİR: Öğretmen\n"
                                    // Nor does any title ship with its hardship points: the run names
                                    // who is paid no hardship supplement and where the points are typed.
                                    "Aşağıdaki personelin unvanı ve derecesi için İş Güçlüğü (yan ödeme) puanı "
                                    "girilmemiş; iş güçlüğü zamları 0,00 hesaplandı. Maaş hesabı bu puanı Görev "
                                    "Tanımları ekranından değil, \"Sabit Bilgiler → Tazminat Bilgileri\"nden unvana "
                                    "ve dereceye göre alır; puanı orada giriniz, sonra hesabı tekrarlayınız:\n"
                                    "  1 - MEHMET YILMAZ: Öğretmen, 5. derece\n"
                                    "  3 - ALİ DEMİR: Öğretmen, 3. derece"));
    adimBitti();
  }
  // The child allowance of 2025's first half: 500 × 1,012556 = 506,28 for the child under 6 and
  // 250 × 1,012556 = 253,14 for the older one; the family allowance 2273 × 1,012556 = 2.301,54.
  EXPECT_EQ(sonuc("Per_CocukYardimi", 1), tl("759.42"));
  EXPECT_EQ(sonuc("Per_AileYardimi", 1), tl("2301.54"));
  EXPECT_EQ(sonuc("Per_CocukYardimi", 3), Para());
  // The contract person is paid the amount entered.
  EXPECT_EQ(sonuc("Per_Sozlesme_Tutari", 2), tl("40000.00"));
  // The garnishment takes a quarter of what the person is paid before it.
  const Para icra = sonuc("Per_Icra", 3);
  EXPECT_EQ(icra, Para::fromDoubleBankers((sonuc("Per_Net", 3) + icra).toDouble() / 4).roundHalfAwayFromZero(2));
  EXPECT_TRUE(icra > Para());

  // ---- the documents ----
  ASSERT_NO_FATAL_FAILURE(bordrolar());
  ASSERT_NO_FATAL_FAILURE(listeAl<frmKisiselBordro>(3, QStringLiteral("Kişisel Maaş Bordrosu")));
  ASSERT_NO_FATAL_FAILURE(bankayiTanimla());
  ASSERT_NO_FATAL_FAILURE(bankaListesiVeDosyasi());
  ASSERT_NO_FATAL_FAILURE(nakitFisi());
  ASSERT_NO_FATAL_FAILURE(listeAl<frmIcraNafakaListesi>(3, QStringLiteral("İcra ve Nafaka Kesinti Listesi")));
  ASSERT_NO_FATAL_FAILURE(listeAl<frmSendikaListesi>(3, QStringLiteral("Sendika Aidat Listesi")));
  {
    const QStringList m = mesajlar();
    ASSERT_EQ(m.size(), 2) << m.join(u'\n').toStdString();
    EXPECT_TRUE(m[0].startsWith(QStringLiteral("Banka dosyası kayıt deseni kaydedildi: "))) << m[0].toStdString();
    EXPECT_TRUE(m[1].startsWith(QStringLiteral("Banka disketindeki TOPLAM NET ELE GEÇEN : ")));
    adimBitti();
  }

  // The payrolls: the two civil servants, every line adding up, the signatures the approvals gave
  // after the closing sentence.
  const Belge* a3 = belge(QStringLiteral("Genel Maaş Bordrosu"));
  ASSERT_TRUE(a3);
  const Belge* a4 = a3;
  for (const Belge& b : belgeler_)
    if (b.ad == QLatin1String("ArGenelMaasBordrosu")) a3 = &b;
  ASSERT_EQ(a3->ad, QStringLiteral("ArGenelMaasBordrosu"));
  ASSERT_EQ(a4->ad, QStringLiteral("ArGenelMaasBordrosuA4"));
  for (const Belge* b : {a3, a4}) {
    bordroToplanir(*b, b == a3);
    EXPECT_EQ(b->metin(QStringLiteral("fldAdiSoyadi")), QStringLiteral("MEHMET YILMAZ"));
    EXPECT_EQ(b->tutar(QStringLiteral("fldAileCocukYardimi")), tl("3060.96")) << "2.301,54 + 759,42";
    const int imza = b->yeri(QStringLiteral("AYŞE ÖZTÜRK"));
    EXPECT_GT(imza, 0) << b->ad.toStdString() << ": the approvals print";
    EXPECT_GT(imza, b->yeri(QStringLiteral("tahakkuk ettirilmiştir"))) << "the closing sentence precedes the signatures";
  }

  // The payslips: one a person, each adding up; the child allowance on the first.
  const Belge* pusula = belge(QStringLiteral("KİŞİSEL MAAŞ BORDROSU"));
  ASSERT_TRUE(pusula);
  ASSERT_EQ(pusula->sayfalar.size(), 3u);
  for (int s = 0; s < 3; ++s) pusulaToplanir(*pusula, s);
  EXPECT_EQ(pusula->tutar(QStringLiteral("TxtCocukYardimi"), 0), tl("759.42"));
  EXPECT_EQ(pusula->tutar(QStringLiteral("txtSozlesmeUcreti"), 1), tl("40000.00"));
  Para brutler, kesintiler, netler;
  for (int s = 0; s < 3; ++s) {
    brutler += pusula->tutar(QStringLiteral("TxtGelirlerTop"), s);
    kesintiler += pusula->tutar(QStringLiteral("TxtGiderlerTop"), s);
    netler += pusula->tutar(QStringLiteral("TxtNetElegecen"), s);
  }

  // The bank list pays each person's net, and its totals are their sum.
  const Belge* banka = belge(QStringLiteral("BANKA LİSTESİ"));
  ASSERT_TRUE(banka);
  const std::vector<Para> odenenler = banka->tutarlar(QStringLiteral("fldNetTutar"));
  ASSERT_EQ(odenenler.size(), 3u);
  EXPECT_EQ(odenenler, (std::vector<Para>{pusula->tutar(QStringLiteral("TxtNetElegecen"), 0),
                                           pusula->tutar(QStringLiteral("TxtNetElegecen"), 1),
                                           pusula->tutar(QStringLiteral("TxtNetElegecen"), 2)}));
  const Para bankaToplami = banka->tutar(QStringLiteral("fldGNetTutar"));
  EXPECT_EQ(bankaToplami, netler);
  EXPECT_EQ(banka->tutar(QStringLiteral("fldSonTutar")), bankaToplami);

  // The bank file: one record a person in the layout the officer made, amounts adding up to the
  // list's total.
  {
    const QStringList satirlar =
        QString::fromUtf8(mvx::test::readBytes(yol(QStringLiteral("1MAAS.TXT")))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(satirlar.size(), 3);
    EXPECT_TRUE(satirlar[0].startsWith(QStringLiteral("TR680001000000123456789012MEHMET YILMAZ")));
    Para dosyaToplami;
    for (const QString& s : satirlar) dosyaToplami += *Para::fromCText(s.mid(26 + 25).trimmed());
    EXPECT_EQ(dosyaToplami, bankaToplami);
  }

  // The cash voucher balances; its amount to pay is the bank list's total and its cheques line
  // says the same; its budget expense is the month's gross and its deductions the payslips'.
  const Belge* emir = belge(QStringLiteral("ÖDEME EMRİ BELGESİ"));
  ASSERT_TRUE(emir);
  const Para borc = emir->tutar(QStringLiteral("fldToplamBorc"));
  EXPECT_FALSE(borc.isZero());
  EXPECT_EQ(borc, emir->tutar(QStringLiteral("fldToplamAlacak")));
  EXPECT_EQ(topla(emir->tutarlar(QStringLiteral("fldBorc"))), borc);
  EXPECT_EQ(topla(emir->tutarlar(QStringLiteral("fldAlacak"))), borc);
  EXPECT_EQ(emir->tutar(QStringLiteral("fldOdenmesiGereken")), bankaToplami);
  EXPECT_EQ(emir->satirdaki(QStringLiteral("fldAyrintiCesidi"), QStringLiteral("Ödenecek Çekler Hesabı"),
                            QStringLiteral("fldAlacak")),
            bankaToplami);
  EXPECT_EQ(emir->tutar(QStringLiteral("fldBGideriToplamBorc")), brutler);
  EXPECT_EQ(emir->tutar(QStringLiteral("fldKesintiToplami")), kesintiler);

  // The garnishment and union lists: what the payroll and the payslips deducted.
  const Belge* icraListesi = belge(QStringLiteral("İCRA VE NAFAKA KESİNTİ LİSTESİ"));
  ASSERT_TRUE(icraListesi);
  EXPECT_EQ(icraListesi->metin(QStringLiteral("fldPersonelAdi")), QStringLiteral("ALİ DEMİR"));
  EXPECT_EQ(icraListesi->tutarlar(QStringLiteral("fldAidatTutari")), std::vector<Para>{icra});
  EXPECT_EQ(icraListesi->tutar(QStringLiteral("fldTAidatTutari")), icra);
  EXPECT_EQ(icraListesi->tutar(QStringLiteral("fldToplamIcra")), icra);
  EXPECT_EQ(pusula->tutar(QStringLiteral("TxtIcraBorcu"), 2), icra);
  const Belge* sendikaListesi = belge(QStringLiteral("SENDİKA AİDAT LİSTESİ"));
  ASSERT_TRUE(sendikaListesi);
  EXPECT_EQ(sendikaListesi->metin(QStringLiteral("TxtSendikaAdi")), QStringLiteral("EĞİTİM ÇALIŞANLARI SENDİKASI"));
  EXPECT_EQ(sendikaListesi->metin(QStringLiteral("Field2")), QStringLiteral("ALİ DEMİR"));
  EXPECT_EQ(sendikaListesi->tutarlar(QStringLiteral("Field9")), std::vector<Para>{tl("150.00")});
  EXPECT_EQ(sendikaListesi->tutar(QStringLiteral("Field18")), tl("150.00"));
  EXPECT_EQ(pusula->tutar(QStringLiteral("TxtSendikaKes"), 2), tl("150.00"));

  // A 657-4/C temporary worker: no indicator of the kind ships, so the run refuses him by name, as
  // it refused the 4/B person, instead of paying 0,00.
  ASSERT_NO_FATAL_FAILURE(geciciPersoneliGir());
  adimBitti();
  {
    const QString rapor = maasHesapla();
    EXPECT_TRUE(rapor.startsWith(QStringLiteral("Hesap tamamlandı: 3 personelin hesabı yapıldı, 0 personel "
                                                "hesaplanmadı, 1 personelin hesabında hata oluştu.")))
        << rapor.toStdString();
    EXPECT_TRUE(rapor.contains(QStringLiteral("4 - EMRE ŞAHİN: ")));
    EXPECT_TRUE(rapor.contains(QStringLiteral("Sözleşmeli (Geçici) Gösterge (İlköğretim Mezunları) boş")));
    EXPECT_TRUE(rapor.contains(QStringLiteral("Sabit Bilgiler ekranının Diğer Katsayılar sayfasından")));
    EXPECT_EQ(sonuc("Per_Net", 4), Para()) << "nothing is written for the refused person";
    adimBitti();
  }
}

// An officer whose first month is November 2025: the minimum-wage income-tax exemption comes from
// the month and the year's brackets of the shipped figures, not from months he never ran. From
// September 2025 the month's 22.104,67 lies wholly at 20 %: 4.420,93, as for anyone paid all year,
// never more than the person's own tax of the month (the brackets' taxes before the exemption).
TEST_F(IlkGunAkisi, AFirstMonthInNovemberTakesNovembersExemption) {
  ilkAy_ = 11;
  ASSERT_NO_FATAL_FAILURE(ilkGiris());
  ASSERT_EQ(durum().AktifAy, 11);
  adimBitti();
  ASSERT_NO_FATAL_FAILURE(gorevTanimla());
  ASSERT_NO_FATAL_FAILURE(sendikaTanimla());
  ASSERT_NO_FATAL_FAILURE(kisileriGir());
  adimBitti();
  maasHesapla();  // the contract person waits for the contract amount
  adimBitti();
  ASSERT_NO_FATAL_FAILURE(sozlesmeTutariniGir());
  adimBitti();
  // The duties still wait for their extra-payment rate: the report says so after its first line.
  EXPECT_TRUE(maasHesapla().startsWith(QStringLiteral("Hesap tamamlandı: 3 personelin hesabı yapıldı, 0 personel "
                                                      "hesaplanmadı, 0 personelin hesabında hata oluştu.\n")));
  adimBitti();
  for (int kisi = 1; kisi <= 3; ++kisi) {
    const auto oku = [kisi](const char* ifade) {
      return MGenel::NullToCurrency(durum().BordroDb.lookup(
          QStringLiteral("SELECT %1 FROM Personel_Aylik_Hesap WHERE Per_Sira_No = ? AND Per_Ay = 11").arg(QLatin1String(ifade)),
          {kisi}));
    };
    const Para vergi = oku("Per_GelirVergisi1 + Per_GelirVergisi2 + Per_GelirVergisi3 + Per_GelirVergisi4 + Per_GelirVergisi5");
    const Para istisna = oku("Per_AsgariVergiIstisnasi_GV");
    EXPECT_EQ(istisna, std::min(tl("4420.93"), vergi)) << kisi;
    if (kisi == 2) { EXPECT_EQ(istisna, tl("4420.93")) << "the contract person owes more than the exemption"; }
  }
}

// A new program folder in December 2026, the program holding no coefficients of July-December
// 2026: the database made at the first login copies January's constants into every month up to
// December, so December holds January-June 2026's coefficients. The run refuses the month naming
// them and their half-year; the constants screen names them the same way and offers their
// confirmation; typed there, the month is paid at them.
TEST_F(IlkGunAkisi, ANewFolderInDecember2026IsNotPaidAtTheFirstHalfsCoefficients) {
  ilkAy_ = 12;
  ilkYil_ = 2026;
  ASSERT_NO_FATAL_FAILURE(ilkGiris());
  ASSERT_EQ(durum().AktifAy, 12);
  ASSERT_TRUE(durum().BordroDb.filePath().endsWith(QStringLiteral("/1/2026/BORDRO.MDB")));
  adimBitti();
  ASSERT_NO_FATAL_FAILURE(gorevTanimla());
  ASSERT_NO_FATAL_FAILURE(sendikaTanimla());
  ASSERT_NO_FATAL_FAILURE(kisileriGir());
  adimBitti();
  const QString red = QStringLiteral(
      "ARALIK ayı Temmuz–Aralık 2026 yarıyılındadır; şu katsayılar bu yarıyılın değerleri değildir: Maaş Katsayısı "
      "(1,387871; Ocak–Haziran 2026 katsayısı), İş Güçlüğü Katsayısı (0,440141; Ocak–Haziran 2026 katsayısı), Taban "
      "Aylık Katsayı (22,722793; Ocak–Haziran 2026 katsayısı).");
  {
    const QString rapor = maasHesapla();
    EXPECT_TRUE(rapor.contains(red)) << rapor.toStdString();
    EXPECT_FALSE(rapor.contains(QStringLiteral("Hesap tamamlandı"))) << rapor.toStdString();
    EXPECT_EQ(durum().BordroDb.lookup(QStringLiteral("SELECT COUNT(*) FROM Personel_Aylik_Hesap")).toInt(), 0);
    adimBitti();
  }
  {
    QPointer sabitler = ac<Form_Sabit>(0, QStringLiteral("Sabit Bilgi Girişi"));
    ASSERT_TRUE(sabitler);
    FormDriver f(sabitler);
    const QLabel& not_ = f.get<QLabel>(QStringLiteral("lblBosYillikDegerler"));
    EXPECT_TRUE(not_.text().startsWith(red)) << not_.text().toStdString();
    EXPECT_TRUE(f.get<QPushButton>(QStringLiteral("cmdKatsayilariOnayla")).isVisibleTo(sabitler));
    // The July-December 2026 coefficients typed by the officer.
    f.typeInto(QStringLiteral("w_maas_katsayisi"), QStringLiteral("1,5"));
    f.typeInto(QStringLiteral("w_Isgucluk_katsayisi"), QStringLiteral("0,47"));
    f.typeInto(QStringLiteral("w_taban_aylik_katsayi"), QStringLiteral("24"));
    f.key(Qt::Key_Tab);
    answers().answer(Answer::Ok);  // the note on recalculating the month
    f.key(Qt::Key_F2);
    EXPECT_FALSE(not_.text().contains(QStringLiteral("yarıyılındadır"))) << not_.text().toStdString();
    EXPECT_FALSE(f.get<QPushButton>(QStringLiteral("cmdKatsayilariOnayla")).isVisibleTo(sabitler));
    f.click(QStringLiteral("Command1"));
    EXPECT_TRUE(kapandi(sabitler));
    adimBitti();
  }
  {
    const QString rapor = maasHesapla();
    EXPECT_TRUE(rapor.startsWith(QStringLiteral("Hesap tamamlandı: 2 personelin hesabı yapıldı"))) << rapor.toStdString();
    // Base salary 1000 x 24 = 24.000,00; additional payment 15965 x 1,5 = 23.947,50.
    EXPECT_EQ(sonuc("Per_TabanAylik", 1), tl("24000"));
    EXPECT_EQ(sonuc("Per_IlaveOdeme", 1), tl("23947.50"));
    adimBitti();
  }
}

}  // namespace
