/*
 * Runs the dialog that lists the users, shows the selected user's entry and write rights as ticks
 * in a grid, and opens the panel for new users and password changes. Selecting a user leads to
 * HaklariYukle, which fills satirlar_ and esler_ and then the grid; edited ticks live in the grid
 * until kaydet copies them into satirlar_ and stores them. kayitAcik ties the save button and the
 * question on leaving to unsaved ticks. The panel works in two steps: panelAc notes the mode in
 * lblMod_, and tamam reads it to choose between adding a user and changing a password.
 */
#include "shell/kullanici/Form_Kullanici.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "common/durum/Durum.h"
#include "common/ekran/FormProcedures.h"
#include "common/ekran/Formlar.h"
#include "common/ekran/HataKutusu.h"
#include "common/Metinler.h"
#include "platform/db/DbError.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/message/MessageService.h"
#include "reporting/AR_KullanimHaritasi.h"
#include "shell/Kullanicilar.h"
#include "platform/ui/NamedButton.h"

namespace {

namespace ui = mvx::ui;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::Sheet;

// Sheet columns count from 1, with column 0 as the hidden row header and row 0 for the captions.
// The two right columns must stay next to each other, as olustur formats them as one range.
constexpr int kBaslikSutunu = 1;
constexpr int kGirisSutunu = 2;
constexpr int kYazmaSutunu = 3;

// panelAc writes one of these into lblMod_ and tamam compares against it, so the two must stay
// different.
const QString kYeniKullaniciModu = QStringLiteral("1");
const QString kSifreDegistirModu = QStringLiteral("2");

// These captions are also state: tumunuIsaretle compares the button's text with the Al caption to
// decide whether the next click gives or takes.
const QString kGirisVer = QStringLiteral("Giriş Haklarını Ver");
const QString kGirisAl = QStringLiteral("Giriş Haklarını Al");
const QString kYazmaVer = QStringLiteral("Değiştirme Haklarını Ver");
const QString kYazmaAl = QStringLiteral("Değiştirme Haklarını Al");

void mesaj(const QString& metin, QWidget* sahip, const QString& baslik = {}, ui::Icon simge = ui::Icon::None) {
  ui::MessageRequest istek;
  istek.text = metin;
  istek.title = baslik;
  istek.icon = simge;
  ui::showMessage(istek, sahip);
}

// Password boxes show "*" for each character, whatever the platform's style would draw.
class YildizliStil : public QProxyStyle {
 public:
  // Other hints go on to the base style, so the masking character is the one thing that differs.
  int styleHint(StyleHint ipucu, const QStyleOption* secenek, const QWidget* widget,
                QStyleHintReturn* donus) const override {
    if (ipucu == SH_LineEdit_PasswordCharacter) return u'*';
    return QProxyStyle::styleHint(ipucu, secenek, widget, donus);
  }
};

QLabel* etiket(const QString& metin, QWidget* sahip) { return new QLabel(metin, sahip); }

}  // namespace

// The order matters: the widgets come first, then davranis_, then the loading, because formuYukle
// ends in kayitAcik, which uses both cmdKayit_ and davranis_. The user name is trimmed because
// kendisi compares it with a trimmed list text.
Form_Kullanici::Form_Kullanici(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar), aktifKullanici_(durum().AktifKullanici.trimmed()) {
  setObjectName(QStringLiteral("Form_Kullanici"));
  olustur();

  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();  // F2: save while enabled; Esc: exit
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setSaveHandler([this] { return kaydet(); });
  ui::MessageRequest soru = davranis_->saveQuestion();
  soru.text = QStringLiteral("Yaptığınız değişiklikler kayıt edilsin mi?");
  soru.buttons = ui::Buttons::YesNoCancel;
  davranis_->setSaveQuestion(soru);

  setWindowTitle(genelmodule::FormCaption(QStringLiteral("Kullanıcı Hakları")));
  // ProgramEndRequested has a handler of its own ahead of the general one, so a request to end the
  // program is passed on instead of being reported as an error. The other methods here that catch
  // exceptions do the same.
  try {
    formuYukle();
  } catch (const ui::ProgramEndRequested&) {
    throw;
  } catch (const std::exception& hata) {
    Module_Ortak::GenelHata(hata, QStringLiteral("Form_Kullanici:Form_Load"), true);
  }
  genelmodule::CenterForm(this);
}

Form_Kullanici::~Form_Kullanici() = default;

// Builds the widgets and connects the signals last, so that setting captions and formats here
// cannot reach the handlers, which need davranis_ and the loaded lists. The object names matter
// beyond this method: panelAc looks up two of the buttons by name.
void Form_Kullanici::olustur() {
  auto* liste = new QVBoxLayout;
  liste->addWidget(etiket(QStringLiteral("Kullanıcı Adı"), this));
  LstKullanici_ = new QListWidget(this);
  LstKullanici_->setObjectName(QStringLiteral("LstKullanici"));
  liste->addWidget(LstKullanici_);

  auto* izgaraKutusu = new QVBoxLayout;
  izgaraKutusu->addWidget(etiket(QStringLiteral("Programlar ve Kullanıcı Hakları"), this));
  Sp1_ = new mvx::grid::GridView(this);
  Sp1_->setObjectName(QStringLiteral("Sp1"));
  Sheet& s = Sp1_->sheet();
  s.setMaxCols(3);
  s.setTexts(0, kBaslikSutunu,
             {QStringLiteral("Programlar"), QStringLiteral("Giriş Hakkı"), QStringLiteral("Yazma Hakkı")});
  s.setFormat(CellRange::column(kBaslikSutunu), CellFormat::staticText());
  s.setLocked(CellRange::column(kBaslikSutunu), true);
  s.setFormat(CellRange::columns(kGirisSutunu, kYazmaSutunu), CellFormat::check());
  s.setColWidth(kBaslikSutunu, 52);
  s.setColWidth(kGirisSutunu, 11);
  s.setColWidth(kYazmaSutunu, 11);
  s.setColHidden(0, true);
  izgaraKutusu->addWidget(Sp1_, 1);

  auto* ust = new QHBoxLayout;
  ust->addLayout(liste, 1);
  ust->addLayout(izgaraKutusu, 3);

  auto* menuListesi = mvx::ui::namedButton(this, QStringLiteral("cmdMenuListesi"), QStringLiteral("Menü Listesi"));
  cmdGirisHaklari_ = mvx::ui::namedButton(this, QStringLiteral("cmdGirisHaklari"), kGirisVer);
  cmdYazmaHaklari_ = mvx::ui::namedButton(this, QStringLiteral("cmdYazmaHaklari"), kYazmaVer);
  auto* yeni = mvx::ui::namedButton(this, QStringLiteral("cmdYeniKullanici"), QStringLiteral("Yeni Kullanıcı Aç"));
  auto* sifre = mvx::ui::namedButton(this, QStringLiteral("cmdSifreDegistir"), QStringLiteral("Şifre Değiştir"));
  cmdKayit_ = mvx::ui::namedButton(this, QStringLiteral("cmdKayit"), QStringLiteral("K&ayıt (F2)"));
  auto* sil = mvx::ui::namedButton(this, QStringLiteral("cmdKullaniciSil"), QStringLiteral("Kullanıcı Sil"));
  auto* cikis = mvx::ui::namedButton(this, QStringLiteral("cmdCikis"), QStringLiteral("&Çıkış (ESC)"));
  auto* dugmeler = new QHBoxLayout;
  for (QPushButton* d : {menuListesi, cmdGirisHaklari_, cmdYazmaHaklari_, yeni, sifre, cmdKayit_, sil, cikis})
    dugmeler->addWidget(d);

  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust, 1);
  ana->addLayout(dugmeler);

  // The password panel: a small window beside the button that opens it, hidden until a new user
  // or a password change; left by its own buttons (İptal clears the typed passwords).
  FrameSifre_ = new QFrame(this);
  FrameSifre_->setObjectName(QStringLiteral("FrameSifre"));
  // setStyle does not take ownership of a style, so the panel is made its parent; the three boxes
  // share the one object.
  auto* stil = new YildizliStil;
  stil->setParent(FrameSifre_);
  auto sifreKutusu = [&](const QString& ad) {
    auto* k = new QLineEdit(FrameSifre_);
    k->setObjectName(ad);
    k->setEchoMode(QLineEdit::Password);
    k->setStyle(stil);
    return k;
  };
  txtEskiSifre_ = sifreKutusu(QStringLiteral("txtEskiSifre"));
  txtYeniSifre1_ = sifreKutusu(QStringLiteral("txtYeniSifre1"));
  txtYeniSifre2_ = sifreKutusu(QStringLiteral("txtYeniSifre2"));
  auto* tamamDugmesi = mvx::ui::namedButton(FrameSifre_, QStringLiteral("cmdTamam"), QStringLiteral("&Tamam"));
  auto* iptal = mvx::ui::namedButton(FrameSifre_, QStringLiteral("cmdIptal"), QStringLiteral("İ&ptal"));
  lblMod_ = new QLabel(FrameSifre_);
  lblMod_->setObjectName(QStringLiteral("lblMod"));
  lblMod_->hide();
  auto* panel = new QGridLayout(FrameSifre_);
  panel->addWidget(etiket(QStringLiteral("Eski Şifreyi Giriniz"), FrameSifre_), 1, 0);
  panel->addWidget(txtEskiSifre_, 1, 1);
  panel->addWidget(etiket(QStringLiteral("Yeni Şifreyi Giriniz"), FrameSifre_), 2, 0);
  panel->addWidget(txtYeniSifre1_, 2, 1);
  panel->addWidget(etiket(QStringLiteral("Yeni Şifreyi Tekrar Giriniz"), FrameSifre_), 3, 0);
  panel->addWidget(txtYeniSifre2_, 3, 1);
  auto* panelDugmeleri = new QHBoxLayout;
  panelDugmeleri->addWidget(tamamDugmesi);
  panelDugmeleri->addWidget(iptal);
  panel->addLayout(panelDugmeleri, 4, 0, 1, 2);
  mvx::ui::makePanel(FrameSifre_, QStringLiteral("Kullanıcı Şifre"), false);
  FrameSifre_->hide();

  resize(900, 600);

  connect(LstKullanici_, &QListWidget::currentRowChanged, this, [this](int) {
    if (!yukleniyor_) HaklariYukle();
  });
  connect(Sp1_, &mvx::grid::GridView::cellChanged, this, &Form_Kullanici::hakDegisti);
  connect(menuListesi, &QPushButton::clicked, this, &Form_Kullanici::menuListesi);
  connect(cmdGirisHaklari_, &QPushButton::clicked, this, [this] { tumunuIsaretle(kGirisSutunu); });
  connect(cmdYazmaHaklari_, &QPushButton::clicked, this, [this] { tumunuIsaretle(kYazmaSutunu); });
  connect(yeni, &QPushButton::clicked, this, &Form_Kullanici::yeniKullanici);
  connect(sifre, &QPushButton::clicked, this, &Form_Kullanici::sifreDegistir);
  connect(cmdKayit_, &QPushButton::clicked, this, [this] { kaydet(); });
  connect(sil, &QPushButton::clicked, this, &Form_Kullanici::kullaniciSil);
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
  connect(tamamDugmesi, &QPushButton::clicked, this, &Form_Kullanici::tamam);
  connect(iptal, &QPushButton::clicked, this, &Form_Kullanici::panelKapat);
}

// ---- loading -------------------------------------------------------------------------------------

void Form_Kullanici::formuYukle() {
  KullanicilariYukle(aktifKullanici_);
  kayitAcik(false);
}

void Form_Kullanici::KullanicilariYukle(const QString& secilecek) {
  ui::BusyCursor mesgul;
  const QStringList adlar = KullaniciHaklari::KullaniciAdlari(durum().SabitDb);
  {
    // clear, addItems and setCurrentRow can each move the current row; the flag keeps those moves
    // from reloading the grid, and the rights are read once at the end for the final selection.
    yukleniyor_ = true;
    LstKullanici_->clear();
    LstKullanici_->addItems(adlar.isEmpty() ? QStringList{secilecek} : adlar);
    LstKullanici_->setCurrentRow(Genel_Module_1::FindListIndex(LstKullanici_, secilecek));
    yukleniyor_ = false;
  }
  HaklariYukle();
}

void Form_Kullanici::HaklariYukle() {
  ui::BusyCursor mesgul;
  // Both lists are replaced before the grid is touched, so a cell change signalled while it fills
  // is matched against the new user's rows. esler_ runs parallel to satirlar_ and names, for each
  // line, the lines that must show the same tick.
  satirlar_ = KullaniciHaklari::HakIzgarasi(durum().SabitDb, secilenKullanici());
  esler_ = KullaniciHaklari::AyniBaslikliSatirlar(satirlar_);

  Sheet& s = Sp1_->sheet();
  Sp1_->setRedraw(false);
  // The rows are rebuilt from none because the loop below colours group rows but never resets a
  // colour.
  s.setMaxRows(0);
  s.setMaxRows(int(satirlar_.size()));
  const QColor gri(200, 200, 200);
  for (int i = 0; i < satirlar_.size(); ++i) {
    const KullaniciHaklari::IzgaraSatiri& satir = satirlar_[i];
    const int r = i + 1;
    s.setText(r, kBaslikSutunu, satir.baslik);
    s.setText(r, kGirisSutunu, satir.giris ? QStringLiteral("1") : QString());
    s.setText(r, kYazmaSutunu, satir.yazma ? QStringLiteral("1") : QString());
    if (satir.grup) s.setBackColor(CellRange::row(r), gri);
  }
  Sp1_->setRedraw(true);
  // The grid shows what is stored: nothing is left to save.
  kayitAcik(false);
}

QString Form_Kullanici::secilenKullanici() const {
  const QListWidgetItem* oge = LstKullanici_->currentItem();
  return oge ? oge->text().trimmed() : QString();
}

void Form_Kullanici::kayitAcik(bool acik) {
  // The button follows acik alone, so a user without the write right can still press it and is
  // told of the refusal by kaydet.
  cmdKayit_->setEnabled(acik);
  // Leaving asks the save question only while there is something to save and the right to try.
  davranis_->setChanged(acik && haklar_.yazma);
}

bool Form_Kullanici::yonetici() const { return Kullanicilar::YoneticiMi(aktifKullanici_); }

bool Form_Kullanici::kendisi() const { return secilenKullanici() == aktifKullanici_; }

void Form_Kullanici::yetkiYok() {
  mesaj(ui::kWriteRefusalText, this, Module_Ortak::ProgramAdi(), ui::Icon::Warning);
}

// ---- rights grid -------------------------------------------------------------------------------

void Form_Kullanici::hakDegisti(int sutun, int satir) {
  if (sutun != kGirisSutunu && sutun != kYazmaSutunu) return;
  // Row numbers outside the loaded lines are dropped before esler_ is indexed; this includes -1,
  // the number tumunuIsaretle uses to address the whole column.
  if (satir < 1 || satir > esler_.size()) return;
  // A caption is stored once: its other lines show the same tick.
  Sheet& s = Sp1_->sheet();
  const QString deger = s.text(satir, sutun);
  // es counts from 0: if esler_[2] holds 6, a tick in grid row 3 is copied to grid row 7.
  for (int es : esler_[satir - 1]) s.setText(es + 1, sutun, deger);
  kayitAcik(true);
}

void Form_Kullanici::tumunuIsaretle(int sutun) {
  if (!kendisi() && !yonetici()) {
    yetkiYok();
    return;
  }
  QPushButton* d = sutun == kGirisSutunu ? cmdGirisHaklari_ : cmdYazmaHaklari_;
  const QString& ver = sutun == kGirisSutunu ? kGirisVer : kYazmaVer;
  const QString& al = sutun == kGirisSutunu ? kGirisAl : kYazmaAl;
  // A button not yet showing the Al caption gives the right; the caption then flips, so the next
  // click takes it back.
  const bool veriliyor = d->text() != al;
  Sp1_->sheet().setText(-1, sutun, veriliyor ? QStringLiteral("1") : QStringLiteral("0"));
  d->setText(veriliyor ? al : ver);
  // hakDegisti ignores row numbers below 1, so the save is opened here directly.
  kayitAcik(true);
}

bool Form_Kullanici::kaydet() {
  // Two tests with different scope: an administrator passes both, while another user needs the
  // write right and may save only the rights shown under their own name. A user with the write
  // right who has selected somebody else gets past this test and is stopped by the next.
  if (!yonetici() && !haklar_.yazma) {
    yetkiYok();
    return false;
  }
  if (!kendisi() && !yonetici()) {
    mesaj(QStringLiteral("Değişiklik yapma yetkiniz yok."), this);
    return false;
  }
  // satirlar_ does not follow the clicks, so the ticks are collected from the grid here. Grid row
  // i + 1 belongs to entry i, and that order has to hold from loading to saving.
  const Sheet& s = Sp1_->sheet();
  for (int i = 0; i < satirlar_.size(); ++i) {
    satirlar_[i].giris = s.isTicked(i + 1, kGirisSutunu);
    satirlar_[i].yazma = s.isTicked(i + 1, kYazmaSutunu);
  }
  try {
    // A refusal or an error returns false and leaves kayitAcik as it was, so the ticks stay in the
    // grid and the save can be tried again.
    if (!Haklar::HaklariKaydet(durum().SabitDb, aktifKullanici_, secilenKullanici(),
                               KullaniciHaklari::KayitSatirlari(satirlar_)))
      return false;
  } catch (const ui::ProgramEndRequested&) {
    throw;
  } catch (const std::exception& hata) {
    Module_Ortak::GenelHata(hata, QStringLiteral("Form_Kullanici:cmdKayit_Click"), true);
    return false;
  }
  kayitAcik(false);
  return true;
}

// Prints from the grid and not from the database, so ticks that are not saved yet appear too.
void Form_Kullanici::menuListesi() {
  // The usage map prints the grid's captions; the tree titles always print as headings, so the
  // map gets them with an empty entry-right cell.
  const Sheet& s = Sp1_->sheet();
  Sheet baski(s.maxRows(), 2);
  for (int r = 1; r <= s.maxRows(); ++r) {
    baski.setText(r, 1, s.text(r, kBaslikSutunu));
    if (!satirlar_.value(r - 1).grup) baski.setText(r, 2, s.text(r, kGirisSutunu));
  }
  AR_KullanimHaritasi harita(baski, durum().ProgramYolu);
  if (onizleyici_)
    onizleyici_(harita, this);
  else
    rpt::ReportViewer::exec(harita, this);
}

// ---- users and passwords ---------------------------------------------------------------------------

void Form_Kullanici::yeniKullanici() {
  if (!yonetici() && !haklar_.yazma) {
    yetkiYok();
    return;
  }
  const std::optional<QString> yazilan = ui::inputText(QStringLiteral("Yeni Kullanıcı Adı:"), {}, {}, this);
  if (!yazilan || yazilan->trimmed().isEmpty()) return;
  try {
    if (KullaniciHaklari::KullaniciAdiKullanimda(durum().SabitDb, *yazilan)) {
      mesaj(QStringLiteral("Bu isimde bir kullanıcı mevcut !"), this);
      return;
    }
  } catch (const ui::ProgramEndRequested&) {
    throw;
  } catch (const std::exception& hata) {
    Module_Ortak::GenelHata(hata, QStringLiteral("Form_Kullanici:cmdYeniKullanici_Click"), true);
    return;
  }
  // Nothing is stored yet: the name waits in this field until tamam adds the user with the typed
  // passwords.
  yeniKullaniciAdi_ = KullaniciHaklari::YeniKullaniciAdi(*yazilan);
  panelAc(kYeniKullaniciModu);
}

void Form_Kullanici::sifreDegistir() {
  // One of the three is enough: being an administrator, having one's own entry selected, or
  // holding the write right. tamam later passes the same user and right on to
  // Kullanicilar::SifreDegistir, whose result decides what happens to the panel.
  if (!yonetici() && !kendisi() && !haklar_.yazma) {
    yetkiYok();
    return;
  }
  panelAc(kSifreDegistirModu);
}

void Form_Kullanici::panelAc(const QString& mod) {
  lblMod_->setText(mod);
  for (QLineEdit* k : {txtEskiSifre_, txtYeniSifre1_, txtYeniSifre2_}) k->clear();
  // A new user has no old password.
  txtEskiSifre_->setEnabled(mod == kSifreDegistirModu);
  // The panel is placed by the button that opened it, found through the object name given in
  // olustur; renaming a button there breaks this lookup.
  mvx::ui::showPanel(FrameSifre_, findChild<QWidget*>(mod == kYeniKullaniciModu ? QStringLiteral("cmdYeniKullanici")
                                                                               : QStringLiteral("cmdSifreDegistir")));
  (mod == kYeniKullaniciModu ? txtYeniSifre1_ : txtEskiSifre_)->setFocus();
}

void Form_Kullanici::panelKapat() {
  // Typed passwords do not stay in the hidden boxes.
  for (QLineEdit* k : {txtEskiSifre_, txtYeniSifre1_, txtYeniSifre2_}) k->clear();
  FrameSifre_->hide();
}

void Form_Kullanici::tamam() {
  using Kullanicilar::Islem;
  const QString mod = lblMod_->text();
  const auto& db = durum().SabitDb;
  try {
    if (mod == kYeniKullaniciModu) {
      const Islem sonuc = Kullanicilar::KullaniciEkle(db, aktifKullanici_, haklar_.yazma, yeniKullaniciAdi_,
                                                      txtYeniSifre1_->text(), txtYeniSifre2_->text());
      if (sonuc == Islem::Hatali) return;  // the passwords are to be typed again
      // Closed only after KullaniciEkle has been given the texts, since panelKapat clears the
      // boxes. The list below changes for Yapildi alone.
      panelKapat();
      if (sonuc == Islem::Yapildi) {
        // The new user is listed and selected; its grid shows no rights.
        LstKullanici_->addItem(yeniKullaniciAdi_);
        // Moving to the new row fires currentRowChanged, and as yukleniyor_ is false HaklariYukle
        // runs for the new name.
        LstKullanici_->setCurrentRow(LstKullanici_->count() - 1);
      }
    } else if (mod == kSifreDegistirModu) {
      const QString secilen = secilenKullanici();
      // Asked before the change because Hatali alone does not tell a wrong password from a missing
      // user.
      const bool vardi = KullaniciHaklari::KullaniciVar(db, secilen);
      const Islem sonuc = Kullanicilar::SifreDegistir(db, aktifKullanici_, haklar_.yazma, secilen,
                                                      txtEskiSifre_->text(), txtYeniSifre1_->text(),
                                                      txtYeniSifre2_->text());
      // A wrong password keeps the panel open; a missing user, a refusal or success close it.
      if (sonuc != Islem::Hatali || !vardi) panelKapat();
    }
  } catch (const ui::ProgramEndRequested&) {
    throw;
  } catch (const std::exception& hata) {
    QString aciklama = QString::fromUtf8(hata.what());
    int no = 0;
    // A database error supplies its user text and its SQLite code; other exceptions keep their own
    // text and the number 0.
    if (const auto* db = dynamic_cast<const mvx::db::DbError*>(&hata)) {
      aciklama = db->userMessage();
      no = db->sqliteCode();
    }
    mesaj(QStringLiteral("Beklenmeyen bir hata oluştu.(%1-%2)").arg(aciklama).arg(no), this);
    panelKapat();
  }
}

void Form_Kullanici::kullaniciSil() {
  try {
    // After Yapildi the list is read again and the selection goes back to aktifKullanici_. Other
    // results leave the list, the selection and unsaved ticks as they are.
    if (Kullanicilar::KullaniciSil(durum().SabitDb, aktifKullanici_, secilenKullanici()) ==
        Kullanicilar::Islem::Yapildi)
      formuYukle();
  } catch (const ui::ProgramEndRequested&) {
    throw;
  } catch (const std::exception& hata) {
    Module_Ortak::GenelHata(hata, QStringLiteral("Form_Kullanici:cmdKullaniciSil_Click"), true);
  }
}
