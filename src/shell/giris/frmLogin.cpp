#include "shell/giris/frmLogin.h"

#include "shell/giris/KurumListesi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "common/durum/Durum.h"
#include "common/ekran/FormProcedures.h"
#include "common/ekran/Formlar.h"
#include "common/ekran/HataKutusu.h"
#include "common/Metinler.h"
#include "common/ProgramKlasoru.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/VeritabaniAcma.h"
#include "platform/io/FileSystem.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"
#include "schema/VeriKontrolu.h"
#include "common/CalismaDonemi.h"
#include "shell/Kullanicilar.h"

namespace {

constexpr int kIlkYil = 1990;
// Problems (and notes) of the data check listed in its message; the rest are counted.
constexpr int kGosterilenSorun = 15;

QString versiyonDosyasi() { return durum().ProgramYolu + QStringLiteral("/versiyon.ini"); }

void pencereyiYenile() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The version file cannot be used: what is wrong, and what follows from it.
void versiyonDosyasiUyarisi(const QString& neden, QWidget* sahip = nullptr) {
  mvx::ui::warning(neden + u'\n' +
                       QStringLiteral("Programın sürüm bilgisi bu dosyada tutulamıyor; girişte bilgiler her seferinde "
                                      "kontrol edilecek. Dosyayı düzeltmek için bu öğeyi kaldırın: program dosyayı "
                                      "yeniden yazar."),
                   QStringLiteral("UYARI"), sahip);
}

}  // namespace

frmLogin::frmLogin(QWidget* sahip, const QDate& bugun) : QDialog(sahip) {
  setObjectName(QStringLiteral("frmLogin"));
  setWindowTitle(QStringLiteral("Mavrolix Bordro Programına Giriş"));

  const auto etiket = [this](const QString& metin, const QString& ad) {
    auto* l = new QLabel(metin, this);
    l->setObjectName(ad);
    return l;
  };
  txtUserName_ = new QLineEdit(this);
  txtUserName_->setObjectName(QStringLiteral("txtUserName"));
  txtUserName_->setMaxLength(Kullanicilar::kAdUzunlugu);
  txtPassword_ = new QLineEdit(this);
  txtPassword_->setObjectName(QStringLiteral("txtPassword"));
  // No length of its own: a password is refused by its one limit with a message, never cut.
  txtPassword_->setEchoMode(QLineEdit::Password);
  txtPassword_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"

  cmbCalismaAyi_ = new QComboBox(this);
  cmbCalismaAyi_->setObjectName(QStringLiteral("cmbCalismaAyi"));
  for (int ay = 1; ay <= 12; ++ay) cmbCalismaAyi_->addItem(Module_Ortak::AyAdiGetir(ay));
  cmbCalismaYili_ = new QComboBox(this);
  cmbCalismaYili_->setObjectName(QStringLiteral("cmbCalismaYili"));
  // The years run to the one after the clock's, so that next year's January can be prepared.
  const int sonYil = std::max(kIlkYil, bugun.year() + 1);
  for (int yil = kIlkYil; yil <= sonYil; ++yil) cmbCalismaYili_->addItem(QString::number(yil));
  lblCalismaTarihi_ = etiket({}, QStringLiteral("lblCalismaTarihi"));
  lblCalismaTarihi_->setAlignment(Qt::AlignCenter);

  chkVersiyonGuncelle_ = new QCheckBox(QStringLiteral("&Programa girişte bilgileri kontrol et."), this);
  chkVersiyonGuncelle_->setObjectName(QStringLiteral("chkVersiyonGuncelle"));
  cmdOK_ = new QPushButton(QStringLiteral("&Tamam"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdCancel_ = new QPushButton(QStringLiteral("Çı&kış"), this);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  for (QPushButton* b : {cmdOK_, cmdCancel_}) b->setAutoDefault(false);

  auto* alanlar = new QGridLayout;
  alanlar->addWidget(etiket(QStringLiteral(" Kullanıcı Adı "), QStringLiteral("lblUserName")), 0, 0);
  alanlar->addWidget(txtUserName_, 0, 1);
  alanlar->addWidget(etiket(QStringLiteral(" Şifresi "), QStringLiteral("lblPassword")), 1, 0);
  alanlar->addWidget(txtPassword_, 1, 1);
  alanlar->addWidget(etiket(QStringLiteral(" Çalışma Ayı"), QStringLiteral("lblCalismaAyi")), 2, 0);
  alanlar->addWidget(cmbCalismaAyi_, 2, 1);
  alanlar->addWidget(etiket(QStringLiteral(" Çalışma Yılı"), QStringLiteral("lblCalismaYili")), 3, 0);
  alanlar->addWidget(cmbCalismaYili_, 3, 1);
  alanlar->addWidget(lblCalismaTarihi_, 4, 0, 1, 2);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch();
  dugmeler->addWidget(cmdOK_);
  dugmeler->addWidget(cmdCancel_);
  // How the first login works, while the administrator's default password stands.
  lblIlkGiris_ = etiket({}, QStringLiteral("lblIlkGiris"));
  lblIlkGiris_->setWordWrap(true);
  lblIlkGiris_->hide();
  auto* duzen = new QVBoxLayout(this);
  duzen->addWidget(lblIlkGiris_);
  duzen->addLayout(alanlar);
  duzen->addWidget(chkVersiyonGuncelle_);
  duzen->addLayout(dugmeler);

  // The progress of the data check covers the form while it runs.
  fraDosyaKontrol_ = new QFrame(this);
  fraDosyaKontrol_->setObjectName(QStringLiteral("fraDosyaKontrol"));
  fraDosyaKontrol_->setFrameShape(QFrame::Box);
  fraDosyaKontrol_->setAutoFillBackground(true);
  auto* kontrolDuzeni = new QVBoxLayout(fraDosyaKontrol_);
  auto* bekleyin = new QLabel(QStringLiteral("LÜTFEN BEKLEYİNİZ !"), fraDosyaKontrol_);
  bekleyin->setObjectName(QStringLiteral("lblBekleyiniz"));
  auto* kontrol = new QLabel(QStringLiteral("DOSYA YAPILARI KONTROL EDİLİYOR."), fraDosyaKontrol_);
  kontrol->setObjectName(QStringLiteral("lblKontrol"));
  lblOkul_ = new QLabel(fraDosyaKontrol_);
  lblOkul_->setObjectName(QStringLiteral("lblOkul"));
  lblYil_ = new QLabel(fraDosyaKontrol_);
  lblYil_->setObjectName(QStringLiteral("lblYil"));
  for (QLabel* l : {bekleyin, kontrol, lblOkul_, lblYil_}) {
    l->setAlignment(Qt::AlignCenter);
    kontrolDuzeni->addWidget(l);
  }
  fraDosyaKontrol_->hide();

  connect(cmdOK_, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
  connect(cmdCancel_, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);
  connect(cmbCalismaAyi_, &QComboBox::currentIndexChanged, this, [this](int i) {
    ay_ = i + 1;
    donemGoster();
  });
  connect(cmbCalismaYili_, &QComboBox::currentIndexChanged, this, [this](int) {
    yil_ = cmbCalismaYili_->currentText().toInt();
    donemGoster();
  });
  // A month or year the user picks stands: the typed name no longer moves the lists.
  connect(cmbCalismaAyi_, &QComboBox::activated, this, [this] { elleSecildi_ = true; });
  connect(cmbCalismaYili_, &QComboBox::activated, this, [this] { elleSecildi_ = true; });
  connect(txtUserName_, &QLineEdit::editingFinished, this, &frmLogin::donemiOner);

  // Enter and Ctrl+B of the two text boxes are this form's own (eventFilter).
  auto* davranis = new mvx::ui::FormBehavior(this);
  davranis->setKeyMoves(txtUserName_, mvx::ui::KeyMoves::None);
  davranis->setKeyMoves(txtPassword_, mvx::ui::KeyMoves::None);
  davranis->bindKey(QKeyCombination(Qt::Key_Escape), cmdCancel_);
  txtUserName_->installEventFilter(this);
  txtPassword_->installEventFilter(this);

  genelmodule::CenterForm(this);
  if (!genelmodule::OpenSabitDb()) mvx::ui::endProgramNow(1);  // the message named the file
  try {
    Kullanicilar::YoneticiyiHazirla(durum().SabitDb);
    const QString ipucu = Kullanicilar::IlkGirisIpucu(durum().SabitDb);
    lblIlkGiris_->setText(ipucu);
    lblIlkGiris_->setVisible(!ipucu.isEmpty());
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("frmLogin::Form_Load"));
  }
  // A cancel of an institution that a crash interrupted is finished or undone first, so that the
  // institution list and the folders agree before anything reads them.
  const KurumListesi::GunlukSonucu gunluk = KurumListesi::YarimKalanIptaliTamamla(durum().SabitDb, durum().ProgramYolu);
  switch (gunluk.durum) {
    case KurumListesi::GunlukSonucu::Tamamlandi:
      mvx::ui::info(QStringLiteral("Yarım kalmış bir kurum iptali tamamlandı."), QStringLiteral("BİLGİ"), this);
      break;
    case KurumListesi::GunlukSonucu::GeriAlindi:
      mvx::ui::info(QStringLiteral("Yarım kalmış bir kurum iptali geri alındı; kurumlar iptalden önceki gibidir."),
                    QStringLiteral("BİLGİ"), this);
      break;
    case KurumListesi::GunlukSonucu::Hatali:
      mvx::ui::warning(QStringLiteral("Yarım kalmış bir kurum iptali tamamlanamadı.") + gunluk.neden,
                       QStringLiteral("UYARI"), this);
      break;
    default:
      break;
  }

  // After the program started itself anew (a restore), the period it was in; else the period last
  // worked in on this program folder (the user's own once the name is typed, see donemiOner);
  // the clock's month and year when there is none, or its year is not in the list.
  int ay = bugun.month();
  int yil = bugun.year();
  birakilanDonem_ = mvx::common::girisDonemi().has_value();
  std::optional<mvx::common::GirisDonemi> onerilen = mvx::common::girisDonemi();
  if (!onerilen) onerilen = mvx::common::sonCalisilanDonem(durum().ProgramYolu);
  if (onerilen && cmbCalismaYili_->findText(QString::number(onerilen->yil)) >= 0) {
    yil = onerilen->yil;
    if (onerilen->ay >= 1 && onerilen->ay <= 12) ay = onerilen->ay;
  }
  cmbCalismaAyi_->setCurrentIndex(ay - 1);
  cmbCalismaYili_->setCurrentIndex(Genel_Module_1::FindListIndex(cmbCalismaYili_, QString::number(yil)));
  ay_ = cmbCalismaAyi_->currentIndex() + 1;
  yil_ = cmbCalismaYili_->currentText().toInt();
  donemGoster();

  // A version file the program cannot use is named, and the login goes on: the data check is then
  // offered at every login, as for a file of another version.
  const QString dosya = versiyonDosyasi();
  if (const QString sorun = Sema::VersiyonIniSorunu(durum().ProgramYolu); !sorun.isEmpty())
    versiyonDosyasiUyarisi(QStringLiteral("%1 %2.").arg(QDir::toNativeSeparators(dosya), sorun), this);
  else if (!mvx::io::fileExists(dosya) && !Sema::VersiyonIniYaz(durum().ProgramYolu, Sema::ProgramSurumu{}))
    versiyonDosyasiUyarisi(QStringLiteral("%1 yazılamadı.").arg(QDir::toNativeSeparators(dosya)), this);
  if (Sema::VersiyonIniFarkli(durum().ProgramYolu)) {
    chkVersiyonGuncelle_->setChecked(true);
    chkVersiyonGuncelle_->setEnabled(false);
  }
  // The wait after wrong passwords goes on where the last program left it.
  const Kullanicilar::BeklemeKaydi kayit = Kullanicilar::BeklemeOku(durum().ProgramYolu);
  basarisiz_ = kayit.basarisiz;
  beklemeBaslat(Kullanicilar::KalanBekleme(kayit, QDateTime::currentDateTimeUtc()));
}

int frmLogin::AySonGunBul(int aykodu, int yilkodu) { return CalismaDonemi::AySonGunBul(aykodu, yilkodu); }

void frmLogin::donemiOner() {
  if (elleSecildi_ || birakilanDonem_) return;
  const std::optional<mvx::common::GirisDonemi> d =
      mvx::common::kullaniciDonemi(durum().ProgramYolu, txtUserName_->text());
  if (!d || cmbCalismaYili_->findText(QString::number(d->yil)) < 0) return;
  cmbCalismaYili_->setCurrentIndex(cmbCalismaYili_->findText(QString::number(d->yil)));
  cmbCalismaAyi_->setCurrentIndex(d->ay - 1);
}

void frmLogin::donemGoster() {
  lblCalismaTarihi_->setText(QStringLiteral("%1/%2").arg(yil_).arg(Module_Ortak::AyAdiGetir(ay_)));
}

void frmLogin::showEvent(QShowEvent* olay) {
  QDialog::showEvent(olay);
  txtUserName_->setFocus(Qt::ActiveWindowFocusReason);
}

bool frmLogin::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() == QEvent::KeyPress && (nesne == txtUserName_ || nesne == txtPassword_)) {
    const auto* tus = static_cast<QKeyEvent*>(olay);
    const Qt::KeyboardModifiers degistirici = tus->modifiers() & ~Qt::KeypadModifier;
    const bool adKutusu = nesne == txtUserName_;
    if ((tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) && degistirici == Qt::NoModifier) {
      (adKutusu ? static_cast<QWidget*>(txtPassword_) : cmdOK_)->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (tus->key() == Qt::Key_B && degistirici == Qt::ControlModifier) {
      // The administrator's name is typed for the user; a password is never typed for anyone.
      if (adKutusu) {
        txtUserName_->setText(QString::fromLatin1(Kullanicilar::kYonetici));
        txtPassword_->setFocus(Qt::TabFocusReason);
      }
      return true;
    }
  }
  return QDialog::eventFilter(nesne, olay);
}

void frmLogin::cmdOK_Click() {
  if (bekliyor_) return;  // the wait after a wrong password is not over
  donemiOner();  // a name typed without leaving its box
  Kullanicilar::Giris giris;
  try {
    // A year with no data here (a remembered period, a year picked by mistake) is said and asked
    // before an empty year is made.
    const auto yilOnayi = [this] {
      if (!Kullanicilar::YilinVerisiYok(durum().ProgramYolu, yil_)) return true;
      return mvx::ui::askYesNo(Kullanicilar::BosYilSorusu(yil_), QString(), mvx::ui::Answer::No, this);
    };
    giris = Kullanicilar::GirisYap(durum().SabitDb, txtUserName_->text(), txtPassword_->text(), ay_, yil_, yilOnayi);
  } catch (const mvx::ui::ProgramEndRequested&) {
    throw;
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("frmLogin::cmdOK_Click"));
  }
  const auto odakla = [](QLineEdit* kutu) {
    kutu->setFocus(Qt::OtherFocusReason);
    kutu->selectAll();
  };
  switch (giris.sonuc) {
    case Kullanicilar::GirisSonucu::AdBos:
      txtUserName_->setFocus(Qt::OtherFocusReason);
      return;
    case Kullanicilar::GirisSonucu::SifreBos:
      txtPassword_->setFocus(Qt::OtherFocusReason);
      return;
    case Kullanicilar::GirisSonucu::GecersizSifre:
      odakla(txtPassword_);
      basarisizGiris();
      return;
    case Kullanicilar::GirisSonucu::GecersizAd:
      odakla(txtUserName_);
      basarisizGiris();
      return;
    case Kullanicilar::GirisSonucu::YilVazgecildi:
      cmbCalismaYili_->setFocus(Qt::OtherFocusReason);
      return;
    case Kullanicilar::GirisSonucu::Basarili:
      break;
  }

  if (chkVersiyonGuncelle_->isChecked()) {
    mvx::ui::BusyCursor kum;
    // Written first: a check that stops half way is not forced again at the next start. A file the
    // program cannot use was named when the login opened; the check runs all the same.
    if (Sema::VersiyonIniSorunu(durum().ProgramYolu).isEmpty() && !Sema::VersiyonIniYaz(durum().ProgramYolu))
      versiyonDosyasiUyarisi(QStringLiteral("%1 yazılamadı.").arg(QDir::toNativeSeparators(versiyonDosyasi())), this);
    pencereyiYenile();
    VeriKontrolu();
  }
  pencereyiYenile();
  // The period handed over by a new start is offered once: a later login offers the clock's.
  mvx::common::girisDonemiKullanildi();
  Kullanicilar::BeklemeSil(durum().ProgramYolu);
  accept();
}

void frmLogin::basarisizGiris() {
  ++basarisiz_;
  Kullanicilar::BeklemeYaz(durum().ProgramYolu, {basarisiz_, QDateTime::currentDateTimeUtc()});
  beklemeBaslat(Kullanicilar::GirisBeklemesi(basarisiz_));
}

void frmLogin::beklemeBaslat(int bekleme) {
  if (bekleme <= 0) return;
  bekliyor_ = true;
  cmdOK_->setEnabled(false);
  if (!beklemeSaati_) {
    beklemeSaati_ = new QTimer(this);
    beklemeSaati_->setSingleShot(true);
    connect(beklemeSaati_, &QTimer::timeout, this, &frmLogin::BeklemeBitti);
  }
  beklemeSaati_->start(bekleme);  // one wait at a time: a later failure restarts it
}

void frmLogin::BeklemeBitti() {
  if (beklemeSaati_) beklemeSaati_->stop();
  bekliyor_ = false;
  cmdOK_->setEnabled(true);
}

void frmLogin::VeriKontrolu() {
  Durum& d = durum();
  fraDosyaKontrol_->setGeometry(rect());
  fraDosyaKontrol_->raise();
  fraDosyaKontrol_->show();
  pencereyiYenile();

  Sema::VeriKontroluAyarlari ayarlar;
  ayarlar.programYolu = d.ProgramYolu;
  ayarlar.sabitDb = d.SabitDb;
  ayarlar.calismaYili = d.CalismaYili.toInt();
  ayarlar.ilerleme = [this](const QString& okul, const QString& yil) {
    lblOkul_->setText(okul);
    lblYil_->setText(yil);
    pencereyiYenile();
  };
  // A step's question is asked over the frame, with the normal pointer while it waits (and the
  // pointer stays normal: the busy pointer of the login does not come back by itself).
  bool soruldu = false;
  ayarlar.soru = [this, &soruldu](const Sema::KontrolSorusu& soru) {
    soruldu = true;
    mvx::ui::setDefaultArrow();
    const bool evet = mvx::ui::askYesNo(soru.metin, soru.baslik,
                                        soru.varsayilan ? mvx::ui::Answer::Yes : mvx::ui::Answer::No, this);
    mvx::ui::setHourglass();
    return evet;
  };
  Sema::VeriKontroluSonucu sonuc;
  try {
    sonuc = Sema::VeriKontroluYap(ayarlar);
  } catch (const mvx::ui::ProgramEndRequested&) {
    throw;
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("frmLogin::VeriKontrolu"));
  }
  fraDosyaKontrol_->hide();
  if (soruldu) mvx::ui::setDefaultArrow();
  pencereyiYenile();

  const QStringList sorunlar = sonuc.sorunlar();
  const QStringList notlar = sonuc.notlar();
  if (sorunlar.isEmpty() && notlar.isEmpty()) return;
  const auto listele = [](const QStringList& satirlar, const QString& ne) {
    QString metin = satirlar.mid(0, kGosterilenSorun).join(u'\n');
    if (satirlar.size() > kGosterilenSorun)
      metin += QStringLiteral("\n... ve %1 %2 daha.").arg(satirlar.size() - kGosterilenSorun).arg(ne);
    return metin;
  };
  mvx::ui::setDefaultArrow();
  // What the steps want the user to know is a note; only what could not be done is a warning.
  if (sorunlar.isEmpty()) {
    mvx::ui::info(QStringLiteral("Dosya yapılarının kontrolünde şunlara dikkat ediniz:\n\n") +
                      listele(notlar, QStringLiteral("bilgi")),
                  QStringLiteral("BİLGİ"), this);
    return;
  }
  QString metin = QStringLiteral("Dosya yapılarının kontrolünde bazı işlemler yapılamadı:\n\n") +
                  listele(sorunlar, QStringLiteral("sorun"));
  if (!notlar.isEmpty())
    metin += QStringLiteral("\n\nAyrıca şunlara dikkat ediniz:\n\n") + listele(notlar, QStringLiteral("bilgi"));
  metin += QStringLiteral("\n\n\"Programa girişte bilgileri kontrol et.\" seçeneği ile kontrolü yeniden çalıştırabilirsiniz.");
  mvx::ui::warning(metin, QStringLiteral("UYARI"), this);
}

void frmLogin::cmdCancel_Click() {
  mvx::ui::MessageRequest soru;
  soru.text = QStringLiteral("Programdan Çıkmak İstiyor musunuz?");
  soru.icon = mvx::ui::Icon::Question;
  soru.buttons = mvx::ui::Buttons::YesNo;
  soru.defaultAnswer = mvx::ui::Answer::No;
  if (mvx::ui::showMessage(soru, this) != mvx::ui::Answer::Yes) return;
  genelmodule::CloseBordroDb();
  genelmodule::CloseSabitDb();
  mvx::ui::endProgramNow(0);
}

void frmLogin::reject() { cmdCancel_Click(); }
