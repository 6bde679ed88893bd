// The users-and-rights screen driven offscreen: the grid, new users, rights saving, the refusals,
// password changes, deletion, the usage map and the registration.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <gtest/gtest.h>
#include <memory>

#include "../ShellFixture.h"
#include "common/Dosyalar.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/PageModel.h"
#include "platform/report/Report.h"
#include "platform/ui/TestDriver.h"
#include "shell/EkranKaydi.h"
#include "shell/Araclar.h"
#include "shell/Haklar.h"
#include "shell/Kullanicilar.h"
#include "shell/kullanici/Form_Kullanici.h"
#include "shell/kullanici/KullaniciEkranlari.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::Icon;
using mvx::ui::test::FormDriver;

// The tests treat this name as the administrator. The other two are ordinary users, whose powers
// depend on the rights the screen is opened with.
const QString kNuvex = QStringLiteral("nuvex");
const QString kVeli = QStringLiteral("veli");
const QString kAyse = QStringLiteral("ayşe");
const QString kParola = QStringLiteral("parola1");
const QString kYetkiYok = QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");

// Every caption of the fixed trees, read from the string table the way the menu lists them.
QStringList menuBasliklari() {
  QStringList s;
  for (int agac = 0; agac < Haklar::kAgacSayisi; ++agac) {
    // Each tree has its own block of string numbers: tree 0 starts at 100, tree 1 at 200. The
    // first number holds the tree's title, the following ones its items.
    const int ilk = (agac + 1) * 100;
    s.append(genelmodule::KaynakMetniAl(ilk).trimmed());
    // The loop has no upper bound; the "***" entry is what ends a tree.
    for (int no = ilk + 1;; ++no) {
      const QString metin = genelmodule::KaynakMetniAl(no);
      // This check has to come before the next line, where "***" would also count as a marked
      // caption and add an empty text to the list.
      if (metin == QLatin1String("***")) break;
      // A caption that starts with a star loses its first three characters. It is trimmed again
      // after the cut to 50, since the cut can fall just behind a blank.
      s.append((metin.startsWith(u'*') ? metin.mid(3) : metin).trimmed().left(50).trimmed());
    }
  }
  // The main windows' tools follow the trees.
  s.append(QString::fromUtf8(Araclar::kAracGrubu));
  s.append(Araclar::AracBasliklari());
  return s;
}

// Holds one open screen and the driver that clicks and types in it. A test writes its users and
// rights first, opens the screen with ac, queues the answers a click will need and then compares
// the form, the messages and the tables. Calling ac again replaces the screen, so references to
// its controls from before must not be used afterwards.
class FormKullaniciTest : public mvx::test::ShellFixture {
 protected:
  // Opens the screen as `kullanici` with the rights of its menu item.
  FormDriver& ac(const QString& kullanici, bool yazma = true) {
    // Set before the form is built, because the form opens with the logged-in user selected.
    durum().AktifKullanici = kullanici;
    form_ = std::make_unique<Form_Kullanici>(EkranHaklari{true, yazma, QStringLiteral("Form_Kullanici")});
    surucu_ = std::make_unique<FormDriver>(form_.get());
    return *surucu_;
  }
  void TearDown() override {
    // The driver works on the form's pointer, so it goes before the form.
    surucu_.reset();
    // The form belongs to the unique_ptr. Without the attribute Qt cannot delete it a second time
    // on a close.
    if (form_) form_->setAttribute(Qt::WA_DeleteOnClose, false);
    form_.reset();
    // The base comes last, so the form is gone before the surroundings it was opened in are taken
    // down.
    ShellFixture::TearDown();
  }

  FormDriver& f() { return *surucu_; }
  mvx::grid::GridView& izgara() { return form_->izgara(); }
  mvx::grid::Sheet& tablo() { return izgara().sheet(); }
  QListWidget& liste() { return f().get<QListWidget>(QStringLiteral("LstKullanici")); }
  QPushButton& dugme(const char* ad) { return f().get<QPushButton>(QString::fromLatin1(ad)); }
  QWidget& panel() { return f().get<QWidget>(QStringLiteral("FrameSifre")); }
  QString mod() { return f().get<QLabel>(QStringLiteral("lblMod")).text(); }

  void sec(const QString& ad) {
    const auto bulunan = liste().findItems(ad, Qt::MatchExactly);
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on with
    // the old selection.
    ASSERT_EQ(bulunan.size(), 1) << ad.toStdString();
    liste().setCurrentItem(bulunan.first());
  }
  // Finds the line of a caption, counting repeats from 0, and returns 0 when there is none; row 0
  // is the heading row, so 0 is free for that.
  int satirNo(const QString& baslik, int kacinci = 0) {
    for (int r = 1; r <= tablo().maxRows(); ++r)
      if (tablo().text(r, 1) == baslik && kacinci-- == 0) return r;
    return 0;
  }
  // A user's tick, as the mouse or Space gives it.
  void isaretle(int satir, int sutun) {
    // Space acts on the active cell of the focused grid, so both are set first. Going through the
    // key runs the form's own handling, such as enabling the save button and ticking the other
    // line of the same caption.
    ASSERT_TRUE(izgara().setActiveCell(satir, sutun));
    izgara().setFocus();
    mvx::ui::test::sendKey(&izgara(), Qt::Key_Space);
  }
  void sifreleriYaz(const QString& eski, const QString& yeni1, const QString& yeni2) {
    const std::pair<const char*, QString> kutular[] = {
        {"txtEskiSifre", eski}, {"txtYeniSifre1", yeni1}, {"txtYeniSifre2", yeni2}};
    for (const auto& [ad, metin] : kutular) {
      // A null text leaves its box alone, an empty one clears it: {} skips the old password for a
      // new user, while QString("") stands for a box the user left blank.
      if (metin.isNull()) continue;
      // After a refusal the panel stays open, and typing would otherwise be added to what the last
      // attempt left.
      f().get<QLineEdit>(QString::fromLatin1(ad)).clear();
      f().typeInto(QString::fromLatin1(ad), metin);
    }
  }
  void hakYaz(const QString& kullanici, const QString& baslik, bool giris, bool yazma) {
    sabit().execute(QStringLiteral("INSERT INTO ProgramHaklari (KullaniciAdi, ProgramAdi, GirisHakki, YazmaHakki) "
                                   "VALUES (?, ?, ?, ?)"),
                    {kullanici, baslik, giris, yazma});
  }
  // The user's rights rows as "caption|entry|write", in written order.
  QStringList haklar(const QString& kullanici) {
    // Both rights go through toBool, so -1 and 1 read the same and a row looks like "Normal
    // Maaş|1|0".
    QStringList s;
    for (auto c = sabit().query(QStringLiteral("SELECT ProgramAdi, GirisHakki, YazmaHakki FROM ProgramHaklari "
                                               "WHERE KullaniciAdi = ? ORDER BY rowid"),
                                {kullanici});
         c.next();)
      s.append(QStringLiteral("%1|%2|%3").arg(c.value(0).toString()).arg(c.value(1).toBool()).arg(c.value(2).toBool()));
    return s;
  }
  QStringList mesajlar() {
    QStringList s;
    for (const auto& m : answers().messages()) s.append(m.request.text);
    return s;
  }

  std::unique_ptr<Form_Kullanici> form_;
  // Declared after form_, so it is also destroyed before it.
  std::unique_ptr<FormDriver> surucu_;
};

TEST_F(FormKullaniciTest, OpensWithTheLoggedInUserAndEveryCaptionOfTheTrees) {
  kullaniciYaz(kVeli, kParola);
  kullaniciYaz(kNuvex, kParola);
  ac(kNuvex);

  EXPECT_TRUE(form_->windowTitle().startsWith(QStringLiteral("Kullanıcı Hakları - "))) << form_->windowTitle().toStdString();
  EXPECT_TRUE(form_->windowTitle().endsWith(QStringLiteral("/2026")));
  ASSERT_EQ(liste().count(), 2);
  EXPECT_EQ(form_->secilenKullanici(), kNuvex);
  // Nothing has been changed yet, so there is nothing to save.
  EXPECT_FALSE(dugme("cmdKayit").isEnabled());
  EXPECT_FALSE(panel().isVisible());

  EXPECT_EQ(tablo().text(0, 1), QStringLiteral("Programlar"));
  EXPECT_EQ(tablo().text(0, 2), QStringLiteral("Giriş Hakkı"));
  EXPECT_EQ(tablo().text(0, 3), QStringLiteral("Yazma Hakkı"));
  const QStringList beklenen = menuBasliklari();
  ASSERT_EQ(tablo().maxRows(), beklenen.size());
  // Row 0 holds the column headings, so grid row 1 belongs to caption 0.
  for (int r = 1; r <= tablo().maxRows(); ++r) EXPECT_EQ(tablo().text(r, 1), beklenen[r - 1]) << r;
  // Tree titles are grey; the administrator holds every right.
  for (int agac = 0; agac < Haklar::kAgacSayisi; ++agac) {
    const int r = satirNo(Haklar::AgacBasligi(agac));
    // Without this a missing title would give row 0 and the colour check would look at the heading
    // row.
    ASSERT_GT(r, 0);
    EXPECT_EQ(tablo().backColor(r, 1), QColor(200, 200, 200));
  }
  // The test writes no rights rows for this user; the full columns come from being the
  // administrator.
  EXPECT_EQ(tablo().countTicked(2), tablo().maxRows());
  EXPECT_EQ(tablo().countTicked(3), tablo().maxRows());
}

// Follows a new user from the name prompt through the password panel to the saved rights, then
// reads them back. The order matters: the rights can be ticked only once the password is accepted
// and the new user is the selected one.
TEST_F(FormKullaniciTest, AdministratorOpensAUserAndSavesExactlyTheTickedRights) {
  kullaniciYaz(kNuvex, kParola);
  ac(kNuvex);
  // The blanks around the name are dropped: the user is found below as "veli".
  answers().input(QStringLiteral("  veli  "));
  f().click(QStringLiteral("cmdYeniKullanici"));
  ASSERT_TRUE(panel().isVisible());
  // The hidden state of the panel: "1" while a new user is being opened, "2" while a password is
  // being changed.
  EXPECT_EQ(mod(), QStringLiteral("1"));
  EXPECT_EQ(f().focusedName(), QStringLiteral("txtYeniSifre1"));
  EXPECT_EQ(answers().inputs().at(0).request.prompt, QStringLiteral("Yeni Kullanıcı Adı:"));
  sifreleriYaz({}, QStringLiteral("gizli123"), QStringLiteral("gizli123"));
  answers().answer(Answer::Ok);
  f().click(QStringLiteral("cmdTamam"));

  EXPECT_FALSE(panel().isVisible());
  EXPECT_EQ(mesajlar().last(), QStringLiteral("Yeni Kullanıcı Açıldı.\nŞimdi bu kullanıcının haklarını verebilirsiniz."));
  EXPECT_EQ(form_->secilenKullanici(), kVeli);
  // Opening a user writes no rights rows; they first appear with a save.
  EXPECT_TRUE(haklar(kVeli).isEmpty());
  EXPECT_EQ(tablo().countTicked(2) + tablo().countTicked(3), 0);
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), kVeli, QStringLiteral("gizli123")).sonuc,
            Kullanicilar::GirisSonucu::Basarili);

  const int normal = satirNo(QStringLiteral("Normal Maaş"));
  const int baslik = satirNo(QStringLiteral("Hesaplama İşlemleri"));
  const int toplu1 = satirNo(QStringLiteral("Toplu Bilgi İşleme"));
  const int toplu2 = satirNo(QStringLiteral("Toplu Bilgi İşleme"), 1);
  // satirNo gives 0 for a missing caption, so this stops the test before a tick lands on the
  // heading row.
  ASSERT_TRUE(normal && baslik && toplu1 && toplu2);
  isaretle(normal, 2);
  isaretle(normal, 3);
  isaretle(baslik, 2);
  isaretle(toplu1, 2);
  // The other line of the same caption follows.
  EXPECT_TRUE(tablo().isTicked(toplu2, 2));
  EXPECT_TRUE(dugme("cmdKayit").isEnabled());
  // F2 saves like the button, and the button going grey again shows that the changes were taken.
  f().key(Qt::Key_F2);
  EXPECT_FALSE(dugme("cmdKayit").isEnabled());

  // One row per caption; rights only where ticked.
  const QStringList satirlar = haklar(kVeli);
  QStringList basliklar = menuBasliklari();
  // Rights are stored by caption and not by line, so the captions that stand in the menu more than
  // once share one row.
  basliklar.removeDuplicates();
  EXPECT_EQ(satirlar.size(), basliklar.size());
  QStringList verilen;
  // Captions without any right are saved too, as "|0|0", and are left out here to see only what
  // was given.
  for (const QString& s : satirlar)
    if (!s.endsWith(QStringLiteral("|0|0"))) verilen.append(s);
  // The rows follow the order of the menu and not of the ticks: "Toplu Bilgi İşleme" was ticked
  // last and is written first.
  EXPECT_EQ(verilen, (QStringList{QStringLiteral("Toplu Bilgi İşleme|1|0"), QStringLiteral("Hesaplama İşlemleri|1|0"),
                                  QStringLiteral("Normal Maaş|1|1")}));

  // Read back, the grid shows the same ticks, the title line included.
  sec(kNuvex);
  sec(kVeli);
  EXPECT_TRUE(tablo().isTicked(baslik, 2));
  EXPECT_TRUE(tablo().isTicked(normal, 3));
  EXPECT_TRUE(tablo().isTicked(toplu2, 2));
  int verilenSatir = 0;
  for (const QString& b : {QStringLiteral("Normal Maaş"), QStringLiteral("Hesaplama İşlemleri"),
                           QStringLiteral("Toplu Bilgi İşleme")})
    verilenSatir += menuBasliklari().count(b);
  // The grid counts lines while the table counts captions, so a caption found on two lines adds
  // two ticks.
  EXPECT_EQ(tablo().countTicked(2), verilenSatir);
  // No message or prompt came up that the test had not queued an answer for.
  EXPECT_EQ(answers().unexpectedCount(), 0);
}

// Only the administrator saves rights, its own included: a user with the write right is refused
// and the rows stay as they were.
TEST_F(FormKullaniciTest, OthersCannotSaveRightsEvenTheirOwn) {
  kullaniciYaz(kNuvex, kParola);
  kullaniciYaz(kVeli, kParola);
  kullaniciYaz(kAyse, kParola);
  hakYaz(kVeli, QStringLiteral("Kullanıcı Hakları"), true, true);
  hakYaz(kAyse, QStringLiteral("Normal Maaş"), true, false);
  // Taken before the screen opens, as the state that each refused save has to leave untouched.
  const QStringList veliOnce = haklar(kVeli), ayseOnce = haklar(kAyse);

  struct Durum {
    QString secilen;
    bool yazma;
    QString mesaj;
  };
  // The wording depends on whose rights are open: the user's own get the longer text with or
  // without the write right, another user's the shorter one.
  const Durum durumlar[] = {
      {kVeli, true, kYetkiYok},
      {kVeli, false, kYetkiYok},
      {kAyse, true, QStringLiteral("Değişiklik yapma yetkiniz yok.")},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.secilen.toStdString() + (d.yazma ? " write" : " no write"));
    ac(kVeli, d.yazma);
    sec(d.secilen);
    // The grid itself accepts the tick; the refusal comes with the save.
    isaretle(satirNo(QStringLiteral("Maaş Bordrosu")), 2);
    ASSERT_TRUE(dugme("cmdKayit").isEnabled());
    // Messages add up over the rounds, so they are dropped here to count only those of the click
    // below.
    answers().clear();
    answers().answer(Answer::Ok);
    f().click(QStringLiteral("cmdKayit"));
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_EQ(answers().messages().at(0).request.text, d.mesaj);
    // The tick is still unsaved after the refusal, so the button stays usable.
    EXPECT_TRUE(dugme("cmdKayit").isEnabled());
    EXPECT_EQ(haklar(kVeli), veliOnce);
    EXPECT_EQ(haklar(kAyse), ayseOnce);
    // Leaving: the question only with the write right; "No" leaves without saving.
    answers().clear();
    // Without the write right no answer is queued, so a question that came up anyway would show in
    // both counts below.
    if (d.yazma) answers().answer(Answer::No);
    f().click(QStringLiteral("cmdCikis"));
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(answers().messages().size(), d.yazma ? 1u : 0u);
    EXPECT_EQ(answers().unexpectedCount(), 0);
  }
}

TEST_F(FormKullaniciTest, TickAllGivesAndTakesAColumnButOnlyForOneselfOrByTheAdministrator) {
  kullaniciYaz(kNuvex, kParola);
  kullaniciYaz(kVeli, kParola);
  ac(kNuvex);
  sec(kVeli);
  QPushButton& giris = dugme("cmdGirisHaklari");
  EXPECT_EQ(giris.text(), QStringLiteral("Giriş Haklarını Ver"));
  f().click(QStringLiteral("cmdGirisHaklari"));
  EXPECT_EQ(giris.text(), QStringLiteral("Giriş Haklarını Al"));
  // The button's caption names what the next click will do, so it turns from "Ver" to "Al" once
  // the whole column is ticked.
  EXPECT_EQ(tablo().countTicked(2), tablo().maxRows());  // title lines included
  EXPECT_EQ(tablo().countTicked(3), 0);
  EXPECT_TRUE(dugme("cmdKayit").isEnabled());
  f().click(QStringLiteral("cmdGirisHaklari"));
  EXPECT_EQ(giris.text(), QStringLiteral("Giriş Haklarını Ver"));
  EXPECT_EQ(tablo().countTicked(2), 0);
  // A right taken back leaves "0" in the cell, not an empty text.
  EXPECT_EQ(tablo().text(1, 2), QStringLiteral("0"));

  f().click(QStringLiteral("cmdYazmaHaklari"));
  EXPECT_EQ(dugme("cmdYazmaHaklari").text(), QStringLiteral("Değiştirme Haklarını Al"));
  EXPECT_EQ(tablo().countTicked(3), tablo().maxRows());
  // Leaving with unsaved ticks asks; Cancel stays, Yes saves and leaves.
  answers().answer(Answer::Cancel);
  // Esc takes the same way out as the exit button, with the question about unsaved ticks.
  f().key(Qt::Key_Escape);
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Yaptığınız değişiklikler kayıt edilsin mi?"));
  answers().answer(Answer::Yes);
  f().key(Qt::Key_Escape);
  EXPECT_FALSE(form_->isVisible());
  // Only the write column was filled at the end, so each row has to say no entry but writing: the
  // two columns are saved independently.
  for (const QString& s : haklar(kVeli)) EXPECT_TRUE(s.endsWith(QStringLiteral("|0|1"))) << s.toStdString();
  // The loop above would pass on an empty list as well, so this proves that rows were written.
  EXPECT_FALSE(haklar(kVeli).isEmpty());

  answers().clear();
  // The screen is opened with the write right, and that is still not enough for another user's
  // rights.
  ac(kVeli);
  sec(kNuvex);
  answers().answer(Answer::Ok);
  f().click(QStringLiteral("cmdGirisHaklari"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages().at(0).request.text, kYetkiYok);
  EXPECT_EQ(answers().messages().at(0).request.title, QStringLiteral("Mavrolix"));
  EXPECT_EQ(answers().messages().at(0).request.icon, Icon::Warning);
  // Fetched again because `giris` belongs to the earlier form, which ac has replaced.
  EXPECT_EQ(dugme("cmdGirisHaklari").text(), QStringLiteral("Giriş Haklarını Ver"));
}

TEST_F(FormKullaniciTest, ANameInUseIsRefusedWhateverItsLetterCaseOrLength) {
  kullaniciYaz(kNuvex, kParola);
  kullaniciYaz(QStringLiteral("abcdefghijklmnoprstu"), kParola);
  kullaniciYaz(QStringLiteral("Ahmet"), kParola);
  // "AHMET" and " ahmet " differ from the stored name only in case and blanks. The third has 25
  // letters, and its first 20 are the stored name, so the cut has to come before the comparison.
  const QString yazilanlar[] = {QStringLiteral("AHMET"), QStringLiteral(" ahmet "),
                                QStringLiteral("abcdefghijklmnoprstuvyzab"), QStringLiteral("NUVEX")};
  ac(kNuvex);
  for (const QString& yazilan : yazilanlar) {
    SCOPED_TRACE(yazilan.toStdString());
    answers().clear();
    answers().input(yazilan).answer(Answer::Ok);
    f().click(QStringLiteral("cmdYeniKullanici"));
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_EQ(answers().messages().at(0).request.text, QStringLiteral("Bu isimde bir kullanıcı mevcut !"));
    // The name is checked before the password panel opens.
    EXPECT_FALSE(panel().isVisible());
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Kullanici")), 3);
  }
  // A blank name or Cancel ends quietly.
  for (const std::optional<QString>& yanit : {std::optional<QString>(QStringLiteral("   ")), std::optional<QString>()}) {
    answers().clear();
    // An empty optional stands for Cancel in the prompt, three blanks for a name that trims to
    // nothing.
    answers().input(yanit);
    f().click(QStringLiteral("cmdYeniKullanici"));
    EXPECT_TRUE(answers().messages().empty());
    EXPECT_FALSE(panel().isVisible());
  }
}

TEST_F(FormKullaniciTest, ALongNameIsCutToTwentyCharacters) {
  kullaniciYaz(kNuvex, kParola);
  ac(kNuvex);
  answers().input(QStringLiteral("abcdefghijklmnoprstuvyzab"));
  f().click(QStringLiteral("cmdYeniKullanici"));
  sifreleriYaz({}, QStringLiteral("gizli123"), QStringLiteral("gizli123"));
  answers().answer(Answer::Ok);
  f().click(QStringLiteral("cmdTamam"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages().at(0).request.text,
            QStringLiteral("Yeni Kullanıcı Açıldı.\nŞimdi bu kullanıcının haklarını verebilirsiniz."));
  // The last five letters, "vyzab", are cut off, in the list as well as in the table.
  EXPECT_EQ(form_->secilenKullanici(), QStringLiteral("abcdefghijklmnoprstu"));
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Kullanici WHERE kullanici_adi = ?"),
                 {QStringLiteral("abcdefghijklmnoprstu")}),
            1);
}

TEST_F(FormKullaniciTest, ANewUserNeedsTwoEqualPasswordsOfSixCharactersOrMore) {
  kullaniciYaz(kNuvex, kParola);
  struct Durum {
    QString sifre1, sifre2, mesaj;
  };
  // Empty and "abc" both fall under six characters and get the same message. The last pair is long
  // enough with eight and differs only in its final digit, so only the comparison can refuse it.
  const Durum durumlar[] = {
      {QString(""), QString(""), QStringLiteral("Şifre en az 6 karakter olmalıdır.")},
      {QStringLiteral("abc"), QStringLiteral("abc"), QStringLiteral("Şifre en az 6 karakter olmalıdır.")},
      {QStringLiteral("gizli123"), QStringLiteral("gizli124"),
       QStringLiteral("İki Şifre Aynı Değil !\nŞifre Değişiklik İşlemi İptal Edildi.")},
  };
  ac(kNuvex);
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.sifre1.toStdString());
    answers().clear();
    // The answers are used in order of kind: the input goes to the name prompt, Ok to the refusal
    // after "cmdTamam".
    answers().input(kVeli).answer(Answer::Ok);
    f().click(QStringLiteral("cmdYeniKullanici"));
    sifreleriYaz({}, d.sifre1, d.sifre2);
    f().click(QStringLiteral("cmdTamam"));
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_EQ(answers().messages().at(0).request.text, d.mesaj);
    EXPECT_TRUE(panel().isVisible());  // to be typed again
    // The name accepted in the prompt is not stored yet; the user's row is written only with a
    // valid password.
    EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Kullanici")), 1);
    // Closes the panel so that the next round can start from the name prompt again.
    f().click(QStringLiteral("cmdIptal"));
    EXPECT_FALSE(panel().isVisible());
  }
  EXPECT_EQ(liste().count(), 1);
}

TEST_F(FormKullaniciTest, PasswordBoxesShowStarsAndAreEmptiedWhenThePanelCloses) {
  kullaniciYaz(kNuvex, kParola);
  ac(kNuvex);
  f().click(QStringLiteral("cmdSifreDegistir"));
  for (const char* ad : {"txtEskiSifre", "txtYeniSifre1", "txtYeniSifre2"}) {
    auto& kutu = f().get<QLineEdit>(QString::fromLatin1(ad));
    EXPECT_EQ(kutu.echoMode(), QLineEdit::Password);
    // Qt takes the mask character from the widget's style, so the style is asked for it rather
    // than the box's text.
    EXPECT_EQ(kutu.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, &kutu), int(u'*'));
  }
  sifreleriYaz(QStringLiteral("eski"), QStringLiteral("yeni"), QStringLiteral("yeni"));
  // Cancel does not check the passwords, so these short ones bring no message.
  f().click(QStringLiteral("cmdIptal"));
  for (const char* ad : {"txtEskiSifre", "txtYeniSifre1", "txtYeniSifre2"})
    EXPECT_TRUE(f().get<QLineEdit>(QString::fromLatin1(ad)).text().isEmpty());
}

TEST_F(FormKullaniciTest, APasswordChangeAsksForTheOldPassword) {
  kullaniciYaz(kNuvex, kParola);
  kullaniciYaz(kVeli, QStringLiteral("eskiparola"));
  ac(kNuvex);
  sec(kVeli);
  f().click(QStringLiteral("cmdSifreDegistir"));
  ASSERT_TRUE(panel().isVisible());
  EXPECT_EQ(mod(), QStringLiteral("2"));
  EXPECT_EQ(f().focusedName(), QStringLiteral("txtEskiSifre"));
  f().key(Qt::Key_Return);  // Enter moves on
  EXPECT_EQ(f().focusedName(), QStringLiteral("txtYeniSifre1"));

  struct Adim {
    QString eski, yeni1, yeni2, mesaj;
    bool acikKalir;
  };
  // The order matters: the first two steps must leave "eskiparola" in force, because the last one
  // needs it to succeed. Although their messages speak of a cancelled change, the panel stays open
  // after both and closes only on success.
  const Adim adimlar[] = {
      {QStringLiteral("yanlis"), QStringLiteral("yeniparola"), QStringLiteral("yeniparola"),
       QStringLiteral("Geçersiz Şifre. Şifre Değiştirme İşlemi İptal Edildi. "), true},
      {QStringLiteral("eskiparola"), QString(""), QString(""),
       QStringLiteral("Geçersiz Şifre Değişimi. Şifre Değiştirme İşlemi İptal Edildi. "), true},
      {QStringLiteral("eskiparola"), QStringLiteral("yeniparola"), QStringLiteral("yeniparola"),
       QStringLiteral("Şifre Değişikliği Başarıyla Tamamlandı!"), false},
  };
  for (const Adim& a : adimlar) {
    SCOPED_TRACE(a.mesaj.toStdString());
    answers().clear();
    answers().answer(Answer::Ok);
    sifreleriYaz(a.eski, a.yeni1, a.yeni2);
    f().click(QStringLiteral("cmdTamam"));
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_EQ(answers().messages().at(0).request.text, a.mesaj);
    EXPECT_EQ(panel().isVisible(), a.acikKalir);
  }
  answers().clear();
  // The new password has to open the login and the old one must no longer do so; together they
  // show that the stored record was replaced.
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), kVeli, QStringLiteral("yeniparola")).sonuc,
            Kullanicilar::GirisSonucu::Basarili);
  answers().answer(Answer::Ok);  // "Geçersiz Şifre, Tekrar Deneyiniz."
  EXPECT_EQ(Kullanicilar::GirisDenetle(sabit(), kVeli, QStringLiteral("eskiparola")).sonuc,
            Kullanicilar::GirisSonucu::GecersizSifre);
}

TEST_F(FormKullaniciTest, OnlyTheAdministratorOrTheWriteRightChangesAnothersPassword) {
  kullaniciYaz(kNuvex, kParola);
  kullaniciYaz(kVeli, kParola);
  // Opened without the write right, so what is allowed below rests only on the account being the
  // user's own.
  ac(kVeli, false);
  f().click(QStringLiteral("cmdSifreDegistir"));  // its own: allowed
  EXPECT_TRUE(panel().isVisible());
  f().click(QStringLiteral("cmdIptal"));
  sec(kNuvex);
  answers().answer(Answer::Ok);
  f().click(QStringLiteral("cmdSifreDegistir"));
  EXPECT_FALSE(panel().isVisible());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages().at(0).request.text, kYetkiYok);
  // Without the write right no user is opened either; the screen keeps the rights it was opened
  // with, whatever a later menu command sets.
  durum().AktifYazmaHakki = true;
  answers().clear();
  answers().answer(Answer::Ok);
  f().click(QStringLiteral("cmdYeniKullanici"));
  // The refusal comes before the name prompt, so nothing was asked for.
  EXPECT_TRUE(answers().inputs().empty());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages().at(0).request.text, kYetkiYok);
}

TEST_F(FormKullaniciTest, DeleteAsksThenRemovesTheUserAndItsRights) {
  kullaniciYaz(kNuvex, kParola);
  kullaniciYaz(kVeli, kParola);
  hakYaz(kVeli, QStringLiteral("Normal Maaş"), true, true);
  hakYaz(kVeli, QStringLiteral("Maaş Bordrosu"), true, false);
  ac(kNuvex);
  sec(kVeli);

  // "No" goes first, while the user and both rights are still there to be counted.
  answers().answer(Answer::No);
  f().click(QStringLiteral("cmdKullaniciSil"));
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Kullanici")), 2);
  EXPECT_EQ(haklar(kVeli).size(), 2);

  // Drops the question answered with "No", so message 0 below is the one from the second click.
  answers().clear();
  answers().answer(Answer::Yes);
  f().click(QStringLiteral("cmdKullaniciSil"));
  ASSERT_EQ(answers().messages().size(), 1u);
  const auto& soru = answers().messages().at(0).request;
  EXPECT_EQ(soru.text, QStringLiteral(" 'veli' isimli kullanıcıyı silmek istediğinizden emin misiniz?"));
  EXPECT_EQ(soru.title, QStringLiteral("UYARI"));
  // With "No" as the default, a deletion needs a deliberate choice.
  EXPECT_EQ(soru.defaultAnswer, Answer::No);
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Kullanici")), 1);
  EXPECT_TRUE(haklar(kVeli).isEmpty());
  // The form is loaded again with the logged-in user.
  ASSERT_EQ(liste().count(), 1);
  EXPECT_EQ(form_->secilenKullanici(), kNuvex);
}

TEST_F(FormKullaniciTest, TheAdministratorIsNotDeleted) {
  kullaniciYaz(kNuvex, kParola);
  ac(kNuvex);
  answers().answer(Answer::Ok);
  f().click(QStringLiteral("cmdKullaniciSil"));
  // The only message is the refusal: the question about deleting is not even asked.
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages().at(0).request.text, QStringLiteral("Sistem yöneticisi silinemez."));
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Kullanici")), 1);
  EXPECT_EQ(liste().count(), 1);
}

TEST_F(FormKullaniciTest, OthersDeleteNoUser) {
  kullaniciYaz(kNuvex, kParola);
  kullaniciYaz(kVeli, kParola);
  kullaniciYaz(kAyse, kParola);
  ac(kVeli, true);
  // Neither another user nor the own account can be deleted, even with the write right the screen
  // is opened with here.
  for (const QString& secilen : {kAyse, kVeli}) {
    answers().clear();
    sec(secilen);
    answers().answer(Answer::Ok);
    f().click(QStringLiteral("cmdKullaniciSil"));
    ASSERT_EQ(answers().messages().size(), 1u);
    EXPECT_EQ(answers().messages().at(0).request.text, kYetkiYok);
  }
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM Kullanici")), 3);
}

TEST_F(FormKullaniciTest, MenuListPrintsTheGridWithTitlesAsHeadings) {
  kullaniciYaz(kNuvex, kParola);
  kullaniciYaz(kVeli, kParola);
  // "Sabit Bilgiler" is the caption of a title line. It is given a right on purpose, to show that
  // a title prints as a heading all the same.
  hakYaz(kVeli, QStringLiteral("Sabit Bilgiler"), true, true);
  hakYaz(kVeli, QStringLiteral("Sabit Bilgi Girişi"), true, false);
  ac(kNuvex);
  sec(kVeli);
  std::vector<std::pair<QString, bool>> basilan;
  // Stands in for the preview window: it runs the report and collects text and boldness of each
  // printed caption, page by page.
  form_->setOnizleyici([&](rpt::Report& rapor, QWidget* sahip) {
    EXPECT_EQ(sahip, form_.get());
    // The pages exist only after the run, so it has to come before the document is read.
    rapor.run();
    for (int i = 0; i < rapor.document().count(); ++i)
      for (const rpt::TextItem* t : rapor.document().page(i).texts(QStringLiteral("Fld_ProgramAdi")))
        basilan.emplace_back(t->text, t->font.bold);
  });
  f().click(QStringLiteral("cmdMenuListesi"));
  // One caption is printed for each grid line. ASSERT is used because the checks below index into
  // the list.
  ASSERT_EQ(int(basilan.size()), tablo().maxRows());
  // The title prints as a heading although it holds the right; an item without a right prints
  // as a heading too, one with it indented.
  EXPECT_EQ(basilan[0], std::make_pair(QStringLiteral("SABİT BİLGİLER"), true));
  // The leading tab is the indent of an item, and it is not bold as the headings are.
  EXPECT_EQ(basilan[1], std::make_pair(QStringLiteral("\tSabit Bilgi Girişi"), false));
  EXPECT_EQ(basilan[2], std::make_pair(QStringLiteral("GENEL TANIMLAMALAR"), true));
  EXPECT_TRUE(QFile::exists(yol(QStringLiteral("USEMAP.RDF"))));
}

TEST_F(FormKullaniciTest, TheRegisteredScreenKeepsTheRightsItWasOpenedWith) {
  // The registry can build a screen only after its module has entered it by name.
  KullaniciEkranlari::Kaydet();
  ASSERT_TRUE(Ekranlar::Kayitli(QStringLiteral("Form_Kullanici")));
  kullaniciYaz(kNuvex, kParola);
  kullaniciYaz(kVeli, kParola);
  durum().AktifKullanici = kVeli;
  // The rights travel inside the request: entry yes, writing no.
  EkranIstegi istek{QStringLiteral("Form_Kullanici"), {}, {true, false, QStringLiteral("Form_Kullanici")}, nullptr};
  // The registry hands over a new widget without a parent, so the test keeps and deletes it.
  std::unique_ptr<QWidget> ekran(Ekranlar::Uret(istek));
  auto* form = qobject_cast<Form_Kullanici*>(ekran.get());
  ASSERT_NE(form, nullptr);
  // Changed after the screen was built, as a later menu command would do; the refusal of
  // "cmdYeniKullanici" shows that the form does not look at it.
  durum().AktifYazmaHakki = true;
  FormDriver d(form);
  answers().clear();
  // One Ok for each of the two refusals, in the order of the clicks.
  answers().answer(Answer::Ok).answer(Answer::Ok);
  d.click(QStringLiteral("cmdKullaniciSil"));  // only the administrator deletes
  d.click(QStringLiteral("cmdYeniKullanici"));  // the screen was opened without the write right
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages().at(1).request.text, kYetkiYok);
  EXPECT_TRUE(answers().inputs().empty());
}

}  // namespace
