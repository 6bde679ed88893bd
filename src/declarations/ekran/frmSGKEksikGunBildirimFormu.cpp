#include "declarations/ekran/frmSGKEksikGunBildirimFormu.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Dosyalar.h"
#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/DosyaIslemleri.h"
#include "common/ekran/Formlar.h"
#include "declarations/ekran/BildirgeEkranOrtak.h"
#include "declarations/EksikGunFormu.h"
#include "declarations/ekran/BildirgeKomutu.h"
#include "platform/grid/view/GridView.h"
#include "platform/io/Process.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::GridView;
using namespace EksikGun;

namespace {

using BildirgeEkran::kutu;

// A check box that keeps the default width: it stretches with its layout.
QCheckBox* genisIsaret(QWidget* sahip, const QString& ad, const QString& metin, bool isaretli) {
  auto* c = new QCheckBox(metin, sahip);
  c->setObjectName(ad);
  c->setChecked(isaretli);
  return c;
}

}  // namespace

frmSGKEksikGunBildirimFormu::frmSGKEksikGunBildirimFormu(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(kFormAdi);
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  durum().AcilanFormAdi = kFormAdi;

  txtIsyeriAd_ = kutu(this, QStringLiteral("txtIsyeriAd"));
  txtIsyeriSicilNo_ = kutu(this, QStringLiteral("txtIsyeriSicilNo"));
  txtVergiSicilNo_ = kutu(this, QStringLiteral("txtVergiSicilNo"));
  TxtBildirmeNeden_ = kutu(this, QStringLiteral("TxtBildirmeNeden"));
  auto* CmdGoster = mvx::ui::namedButton(this, QStringLiteral("CmdGoster"), QStringLiteral("Bilgi Nedenini Personellere Aktar"));
  CmdGoster->setToolTip(QStringLiteral("Personele Bilgiyi Aktar"));
  txtTarih_ = new mvx::ui::MaskedDateEdit(this);
  txtTarih_->setObjectName(QStringLiteral("txtTarih"));

  auto* fraMaas = new QGroupBox(this);
  fraMaas->setObjectName(QStringLiteral("fraMaas"));
  Chk_Maas_ = genisIsaret(fraMaas, QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş"), true);
  Chk_Kistel_ = genisIsaret(fraMaas, QStringLiteral("Chk_Kistel"), QStringLiteral("Kıstel Maaş"), false);
  chk_EkDers_ = genisIsaret(fraMaas, QStringLiteral("chk_EkDers"), QStringLiteral("Ek Ders"), true);
  auto* maas = new QHBoxLayout(fraMaas);
  for (QCheckBox* c : {Chk_Maas_, Chk_Kistel_, chk_EkDers_}) maas->addWidget(c);
  chk14_15_ = genisIsaret(this, QStringLiteral("chk14_15"),
                     QStringLiteral("İşten giriş/çıkış tarihi önceki ayın 15 ile bu ayın 14'i arası"), false);
  auto* cmdAciklama = mvx::ui::namedButton(this, QStringLiteral("cmdAciklama"), QStringLiteral("Bildirge Açıklaması"));

  auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
  auto* sl = new QHBoxLayout(siralama);
  const struct {
    const char* ad;
    const char16_t* metin;
    int sutun;
  } secenekler[] = {{"Opt_Vergi_No", u"SSK No", EksikGun::Sutun::SicilNo},
                    {"Opt_Adi_Soyadi", u"Adı Soyadı", EksikGun::Sutun::AdSoyad},
                    {"Opt_Soyadi", u"Soyadı Adı", EksikGun::Sutun::SoyadAd},
                    {"Opt_Gorev", u"Görev Yeri", EksikGun::Sutun::GorevYeri},
                    {"Opt_Per_No", u"Personel No", EksikGun::Sutun::No}};
  for (const auto& s : secenekler) {
    auto* o = new QRadioButton(QString::fromUtf16(s.metin), siralama);
    o->setObjectName(QString::fromLatin1(s.ad));
    o->setChecked(s.sutun == EksikGun::Sutun::No);
    sl->addWidget(o);
    const int sutun = s.sutun;
    connect(o, &QRadioButton::clicked, this, [this, sutun] { Sp_Personel_->sheet().sortRows({{sutun}}); });
  }

  Sp_Personel_ = new GridView(this);
  Sp_Personel_->setObjectName(QStringLiteral("Sp_Personel"));
  IzgarayiHazirla(Sp_Personel_->sheet());
  Sp_Personel_->setVisibleRowsHint(14);
  for (int c = EksikGun::Sutun::VergiNo; c <= EksikGun::Sutun::GorevYeri; ++c) Sp_Personel_->sheet().setColHidden(c, true);

  auto* CmdPrint = mvx::ui::namedButton(this, QStringLiteral("CmdPrint"), QStringLiteral("&Liste Al"));
  auto* CmdExit = mvx::ui::namedButton(this, QStringLiteral("CmdExit"), QStringLiteral("Çı&kış (Esc)"));

  auto* ust = new QGridLayout;
  int r = 0;
  const auto satir = [&](const QString& metin, QWidget* w, QWidget* ek = nullptr) {
    auto* e = new QLabel(metin, this);
    e->setBuddy(w);
    ust->addWidget(e, r, 0);
    ust->addWidget(w, r, 1);
    if (ek) ust->addWidget(ek, r, 2);
    ++r;
  };
  satir(QStringLiteral("İşverenin Adı"), txtIsyeriAd_);
  satir(QStringLiteral("İşverenin Sicil no"), txtIsyeriSicilNo_);
  satir(QStringLiteral("İşverenin Vergi no"), txtVergiSicilNo_);
  satir(QStringLiteral("Bilgi Nedeni"), TxtBildirmeNeden_, CmdGoster);
  satir(QStringLiteral("Liste Tarihi"), txtTarih_, cmdAciklama);
  ust->addWidget(fraMaas, r, 0, 1, 2);
  ust->addWidget(chk14_15_, r++, 2);
  ust->addWidget(siralama, r++, 0, 1, 3);
  ust->setColumnStretch(1, 1);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust);
  ana->addWidget(Sp_Personel_, 1);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(CmdPrint);
  dugmeler->addWidget(CmdExit);
  ana->addLayout(dugmeler);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();
  connect(CmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
  connect(CmdGoster, &QPushButton::clicked, this, [this] { CmdGoster_Click(); });
  connect(cmdAciklama, &QPushButton::clicked, this, [this] { cmdAciklama_Click(); });
  for (QCheckBox* c : {Chk_Maas_, Chk_Kistel_, chk_EkDers_, chk14_15_})
    connect(c, &QCheckBox::clicked, this, [this] { Personel_Yukle(); });
  connect(TxtBildirmeNeden_, &QLineEdit::editingFinished, this, [this] {
    if (!BildirmeNedeniYaz(durum().ProgramYolu, durum().AktifKurumNo, TxtBildirmeNeden_->text()))
      mvx::ui::warning(QStringLiteral("%1 dosyası yazılamadı.")
                           .arg(QDir::toNativeSeparators(AyarYolu(durum().ProgramYolu, durum().AktifKurumNo))),
                       QStringLiteral("Uyarı"), this);
  });

  // Set-up.
  mvx::ui::BusyCursor kum;
  if (durum().SadeMenuKullan) {
    Chk_Maas_->setChecked(false);
    chk_EkDers_->setChecked(true);
  }
  txtIsyeriAd_->setText(durum().AktifKurumAdi);
  TxtBildirmeNeden_->setText(BildirmeNedeniOku(durum().ProgramYolu, durum().AktifKurumNo));
  IsyeriBilgileriOku();
  Personel_Yukle();
  txtTarih_->setDate(QDate::currentDate());
  resize(1100, 660);
  genelmodule::CenterForm(this);
}

void frmSGKEksikGunBildirimFormu::IsyeriBilgileriOku() {
  BildirgeKomutu::Calistir(QStringLiteral("Form_SSK_Bilgi_Form:Personel_Yukle"), [&] {
    const Isyeri i = EksikGun::IsyeriBilgileriOku(durum().donem);
    txtIsyeriSicilNo_->setText(i.sicilNo);
    txtVergiSicilNo_->setText(i.vergiNo);
  }, this);
}

void frmSGKEksikGunBildirimFormu::Personel_Yukle() {
  BildirgeKomutu::Calistir(QStringLiteral("Form_SSK_Bilgi_Form:Personel_Yukle"), [&] {
    Kaynaklar k;
    k.maas = Chk_Maas_->isChecked();
    k.kistel = Chk_Kistel_->isChecked();
    k.ekDers = chk_EkDers_->isChecked();
    EksikGun::Personel_Yukle(durum().donem, k, Sp_Personel_->sheet());
  }, this);
}

void frmSGKEksikGunBildirimFormu::CmdGoster_Click() {
  const QString neden = TxtBildirmeNeden_->text().trimmed();
  if (neden.isEmpty()) return;
  if (mvx::ui::showMessage({QStringLiteral("Aşağıdaki personellerin <Eksik Bildirme Nedeni> ne sol taraftaki bilgi "
                                           "aktarılacaktır.\r\nDevam etmek istiyor musunuz?"),
                            QStringLiteral("Uyarı"), mvx::ui::Icon::Warning, mvx::ui::Buttons::YesNo, mvx::ui::Answer::Yes},
                           this) != mvx::ui::Answer::Yes)
    return;
  Sp_Personel_->sheet().setText(-1, EksikGun::Sutun::Neden, neden);
}

void frmSGKEksikGunBildirimFormu::cmdAciklama_Click() {
  genelmodule::KuruluBelgeyiAc(QStringLiteral("EksikGunBildirimi.rtf"), this);
}

void frmSGKEksikGunBildirimFormu::CmdPrint_Click() {
  FormBilgisi b;
  b.isyeriAdi = txtIsyeriAd_->text();
  BildirgeKomutu::Calistir(QStringLiteral("ArEksikGunBildirimFormu"),
                           [&] { b.isyeri = EksikGun::IsyeriBilgileriOku(durum().donem); }, this);
  b.isyeri.sicilNo = txtIsyeriSicilNo_->text().trimmed();
  b.isyeri.vergiNo = txtVergiSicilNo_->text().trimmed();
  b.ay = durum().AktifAy;
  b.yil = durum().donem.yil();
  b.tarih = txtTarih_->date() ? txtTarih_->date()->toString(QStringLiteral("dd.MM.yyyy")) : QString();
  ArEksikGunBildirimFormu form(Sp_Personel_->sheet(), b);
  rpt::ReportViewer::exec(form, this);
}
